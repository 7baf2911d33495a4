#ifndef QUILLORA_TESTS_QUILLORATEST_H
#define QUILLORA_TESTS_QUILLORATEST_H

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

class QQmlEngine;

/**
 * Helpers shared by the C++ tests.
 *
 * Much of the framework keeps process-wide state that is filled once (the style chain, the
 * style plug-in search, module registration). Tests of such state run the test binary again
 * as a child process, one fresh process per case: `QUILLORA_TEST_MAIN_WITH_CHILD` routes a
 * command line starting with "--child" to a function of the test instead of QtTest.
 */
namespace QuilloraTest
{
/// Picks the offscreen platform, rendering in software, when no display is reachable and none was chosen.
void choosePlatform();

/// The build tree's QML import directory, which holds org/vesk/quillora.2.
QString qmlImportDir();

/**
 * Points @p engine at the build tree's module and creates its Units singleton. The suite runs
 * without a style plug-in, which the singleton reports once per engine with a warning; that
 * one expected message is dropped here so that it cannot fail a test.
 */
void prepareEngine(QQmlEngine *engine);

struct ChildResult {
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
};

/// The "qn.quillora" warnings that a child printed, in order. The child must run in an
/// environment with QT_MESSAGE_PATTERN set to messagePattern; a message of another severity
/// on that category keeps its tag, so that it cannot pass for a warning.
QStringList quilloraMessages(const QString &errors);
extern const QString messagePattern;

/// The value of the line "key: value" among @p lines, or "<no key>".
QString lineValue(const QStringList &lines, const QString &key);

/**
 * Announces a message that the current test function expects: like QTest::ignoreMessage, and
 * also known to the suite's message handler, which fails the test function on any warning or
 * critical message that was not announced. Use these instead of QTest::ignoreMessage.
 */
void ignoreMessage(QtMsgType type, const char *message);
void ignoreMessage(QtMsgType type, const QRegularExpression &pattern);

/**
 * Runs the test object like QTest::qExec, with the suite's message handler installed after
 * QtTest's own: an unannounced warning or critical message fails the running test function
 * (or, outside one or on another thread, the whole run).
 */
int exec(QObject *testObject, int argc, char **argv);

/// Runs this binary again with "--child" followed by @p arguments in @p environment.
ChildResult runChild(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
} // namespace QuilloraTest

#define QUILLORA_TEST_MAIN_IMPL(TestObject, childFunction) \
    int main(int argc, char **argv) \
    { \
        QuilloraTest::choosePlatform(); \
        QGuiApplication app(argc, argv); \
        if (argc > 1 && qstrcmp(argv[1], "--child") == 0) { \
            return childFunction(app.arguments().mid(2)); \
        } \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QuilloraTest::exec(&tc, argc, argv); \
    }

namespace QuilloraTest
{
inline int noChild(const QStringList &)
{
    return 2;
}
} // namespace QuilloraTest

#define QUILLORA_TEST_MAIN(TestObject) QUILLORA_TEST_MAIN_IMPL(TestObject, QuilloraTest::noChild)
#define QUILLORA_TEST_MAIN_WITH_CHILD(TestObject, childFunction) QUILLORA_TEST_MAIN_IMPL(TestObject, childFunction)

#endif
