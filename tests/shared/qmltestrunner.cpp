#include "quilloratest.h"

#include <QProcess>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQuickTest>

#include <cstdio>

// Runs the QML test files given with -input against the module in the build tree.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuilloraTest::prepareEngine(engine);
    }
};

namespace
{
const char childVariable[] = "QUILLORA_QMLTEST_CHILD";

// QtTest prints every message that a test did not announce with ignoreWarning() as a QWARN,
// QSYSTEM (a critical message) or QFATAL line. The runner runs the tests in a child, passes its
// output through and fails on a line that matches the suite's failure pattern (the one ctest
// applies, from tests/CMakeLists.txt), so that a test file run directly fails as under ctest.
int runGuarded(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QRegularExpression failure(QString::fromUtf8(QUILLORA_TEST_FAILURE_PATTERN));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    if (!child.waitForStarted()) {
        std::fprintf(stderr, "cannot start the QML test runner\n");
        return 1;
    }
    bool unexpected = false;
    QByteArray pending;
    const auto scan = [&](bool flush) {
        pending += child.readAll();
        int end;
        while ((end = pending.indexOf('\n')) >= 0 || (flush && !pending.isEmpty())) {
            const QByteArray line = end >= 0 ? pending.left(end + 1) : pending;
            pending.remove(0, line.size());
            if (failure.match(QString::fromUtf8(line)).hasMatch()) {
                unexpected = true;
            }
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
        std::fflush(stdout);
    };
    while (!child.waitForFinished(100)) {
        scan(false);
    }
    scan(true);
    if (child.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stdout, "FAIL: the QML test runner crashed\n");
        return 1;
    }
    if (unexpected && child.exitCode() == 0) {
        std::fprintf(stdout, "FAIL: a test printed a warning it did not announce with ignoreWarning()\n");
        return 1;
    }
    return child.exitCode();
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet(childVariable)) {
        return runGuarded(argc, argv);
    }
    QuilloraTest::choosePlatform();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quillora", nullptr, &setup);
}

#include "qmltestrunner.moc"
