/*
 * Supports test programs in three ways: it prepares the platform and the QML engine, turns
 * unannounced warnings into failures, and runs the test program again as a child whose output can
 * be searched. exec() puts guardHandler() in front of QtTest's message handler; ignoreMessage()
 * fills the list of expectations that this handler consumes. Messages can arrive from other
 * threads, so a mutex guards the list and an atomic flag carries failures that no test function
 * can be blamed for.
 */
#include "quilloratest.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QThread>

#include <cstdio>

#include <atomic>

namespace QuilloraTest
{

// Call this before the application object exists, since Qt reads these variables while starting
// up. Values that are already set are kept.
void choosePlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Offscreen has no OpenGL: render Qt Quick in software there.
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
    }
}

QString qmlImportDir()
{
    return QStringLiteral(QUILLORA_BUILD_QML_DIR);
}

namespace
{
QtMessageHandler previousHandler = nullptr;

// Drops one warning by its exact text and passes everything else on. It is installed only while
// prepareEngine() loads the module.
void dropMissingStylePlugin(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("Failed to find a Quillora platform plugin")) {
        return;
    }
    previousHandler(type, context, message);
}
} // namespace

void prepareEngine(QQmlEngine *engine)
{
    engine->addImportPath(qmlImportDir());
    previousHandler = qInstallMessageHandler(dropMissingStylePlugin);
    QQmlComponent component(engine);
    component.setData(
        "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
        "QtObject { readonly property int unit: Units.gridUnit }",
        QUrl());
    // Creating the object loads the module, so the filtered warning falls while the filter is in
    // place. The object itself is not needed afterwards.
    QScopedPointer<QObject> object(component.create());
    // Restored before the check, so that a load failure is reported through the normal handler.
    qInstallMessageHandler(previousHandler);
    if (!object) {
        qWarning() << "cannot load the module:" << component.errorString();
    }
}

namespace
{
// What the running test function announced, and where an unannounced message was seen.
struct Expectation {
    QtMsgType type;
    QString text;
    // An empty pattern means that text must match exactly.
    QRegularExpression pattern;
    QByteArray function;
    QByteArray dataTag;
};

QMutex expectationsMutex;
QList<Expectation> expectations;
QtMessageHandler qtTestHandler = nullptr;
std::atomic<bool> unexpectedOutsideTest{false};

QByteArray currentFunction()
{
    // Outside a test function QtTest returns null, which becomes an empty array and still compares
    // well.
    return QByteArray(QTest::currentTestFunction());
}

QByteArray currentDataTag()
{
    return QByteArray(QTest::currentDataTag());
}

void addExpectation(Expectation expectation)
{
    // The function and data tag limit the announcement to the row that made it.
    expectation.function = currentFunction();
    expectation.dataTag = currentDataTag();
    QMutexLocker locker(&expectationsMutex);
    expectations.append(std::move(expectation));
}

// Consumes the first expectation of the running test function that matches; announcements
// of earlier functions or data rows have expired, as QtTest's own list does.
bool consumeExpectation(QtMsgType type, const QString &message)
{
    const QByteArray function = currentFunction();
    const QByteArray dataTag = currentDataTag();
    QMutexLocker locker(&expectationsMutex);
    for (auto it = expectations.begin(); it != expectations.end();) {
        if (it->function != function || it->dataTag != dataTag) {
            // erase() returns the next element, so the loop advances only when it keeps an entry.
            it = expectations.erase(it);
            continue;
        }
        const bool matches
            = it->type == type && (it->pattern.pattern().isEmpty() ? it->text == message : it->pattern.match(message).hasMatch());
        if (matches) {
            expectations.erase(it);
            return true;
        }
        ++it;
    }
    return false;
}

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !consumeExpectation(type, message)) {
        // Only a message on the application's thread during a test function can fail that
        // function; others set the flag that exec() checks.
        const bool onTestThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (onTestThread && QTest::currentTestFunction()) {
            qtTestHandler(type, context, message);
            const QByteArray failure = "Unexpected " + QByteArray(type == QtWarningMsg ? "warning" : "critical message")
                + " (announce it with QuilloraTest::ignoreMessage): " + message.toUtf8();
            QTest::qFail(failure.constData(), context.file ? context.file : "unknown", context.line);
            // The message was already passed on above; going further would print it twice.
            return;
        }
        unexpectedOutsideTest = true;
    }
    qtTestHandler(type, context, message);
}
} // namespace

void ignoreMessage(QtMsgType type, const char *message)
{
    addExpectation({type, QString::fromUtf8(message), {}, {}, {}});
    // Registered with QtTest as well, which swallows the announced message and fails the test if
    // it never comes.
    QTest::ignoreMessage(type, message);
}

void ignoreMessage(QtMsgType type, const QRegularExpression &pattern)
{
    addExpectation({type, {}, pattern, {}, {}});
    QTest::ignoreMessage(type, pattern);
}

int exec(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    // QtTest installs its handler in qInit; ours goes in front of it.
    qtTestHandler = qInstallMessageHandler(guardHandler);
    int failures = QTest::qRun();
    // QtTest's handler goes back in before qCleanup() takes QtTest down.
    qInstallMessageHandler(qtTestHandler);
    QTest::qCleanup();
    if (unexpectedOutsideTest && failures == 0) {
        std::fprintf(stderr, "FAIL: an unannounced warning was printed outside a test function\n");
        failures = 1;
    }
    return failures;
}

const QString messagePattern = QStringLiteral("%{type} %{category}: %{message}");

// Relies on the layout of messagePattern: "warning qn.quillora: no icon" yields "no icon", while
// other lines that mention the category are kept whole.
QStringList quilloraMessages(const QString &errors)
{
    QStringList messages;
    const QString warningPrefix = QStringLiteral("warning qn.quillora: ");
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(warningPrefix)) {
            messages << line.mid(warningPrefix.size());
        } else if (line.contains(QLatin1String("qn.quillora"))) {
            messages << line;
        }
    }
    return messages;
}

// For key "size", the line "size: 4" yields "4". A missing key yields "<no size>", which is easy
// to read in a failed comparison.
QString lineValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1String(": "))) {
            return line.mid(key.size() + 2);
        }
    }
    return QStringLiteral("<no %1>").arg(key);
}

ChildResult runChild(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    ChildResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // kill() does not wait, so this lets the process end before its object is destroyed.
        process.waitForFinished();
        result.errors = QStringLiteral("child process did not finish");
        return result;
    }
    // A crashed child has no meaningful exit code and is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace QuilloraTest
