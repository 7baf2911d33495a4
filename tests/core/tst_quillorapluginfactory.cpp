/*
 * Checks which style plug-in a program ends up with, given its library paths and the style named
 * in the environment. Each data row runs in a process of its own, because the factory keeps its
 * first answer, even an empty one, for the life of the process. The child prints one line per
 * search, and the parent compares those lines with the row and then reads the child's debug log to
 * see which plug-in files were really opened, in order.
 */
#include "quilloratest.h"

#include <Quillora/quillorapluginfactory.h>

#include <QCoreApplication>
#include <QDir>

using namespace Quillora;

namespace
{
const QString pluginsDir = QStringLiteral(QUILLORA_TEST_STYLEPLUGINS_DIR);

// Child: sets the library paths to the given directories (relative to the test plug-in
// directory), calls findPlugin() and prints what it found; "then DIR..." sets new paths and
// calls it again.
int child(const QStringList &args)
{
    QTextStream out(stdout);
    QStringList paths;
    // Captures paths by reference, so each call searches the directories collected since the last
    // "then".
    auto search = [&]() {
        QCoreApplication::setLibraryPaths(paths);
        QuilloraPluginFactory *factory = QuilloraPluginFactory::findPlugin();
        out << (factory ? QString::fromLatin1(factory->metaObject()->className()) : QStringLiteral("none"));
        // A null factory casts to null, so a failed search prints "none -".
        out << ' ' << (qobject_cast<QuilloraPluginFactoryV2 *>(factory) ? "v2" : "-");
        // Asks a second time to show that the answer is stable; with nothing found both calls give
        // null, which also prints "same".
        out << ' ' << (factory == QuilloraPluginFactory::findPlugin() ? "same" : "different") << '\n';
        out.flush();
    };
    for (const QString &arg : args) {
        if (arg == QLatin1String("then")) {
            search();
            paths.clear();
        } else {
            paths << pluginsDir + QLatin1Char('/') + arg;
        }
    }
    // Covers the directories after the last "then": "empty then good" searches empty, clears the
    // list, searches good, and so prints two lines.
    search();
    return 0;
}

// Picks the opened files out of the log in load order. The text between the first pair of quotes
// is the path, and only its file name is kept, so the rows don't depend on the build directory.
QStringList loadedFiles(const QString &errors)
{
    QStringList files;
    const QStringList lines = errors.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int at = line.indexOf(QLatin1String("Loading style plugin from \""));
        if (at >= 0) {
            files << QFileInfo(line.mid(at).section(QLatin1Char('"'), 1, 1)).fileName();
        }
    }
    return files;
}
} // namespace

class tst_QuilloraPluginFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findPlugin_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("loaded");

        const QString good = QStringLiteral("libplugins_qn5_quillora_teststyle.so");
        const QString noInterface = QStringLiteral("libplugins_qn5_quillora_teststyle_nointerface.so");
        QTest::newRow("found") << "teststyle" << QStringList{"good"} << "TestStylePlugin v2 same\n" << QStringList{good};
        // Both files match the style name, so the first is opened, found to lack the interface and
        // passed over.
        QTest::newRow("no interface skipped") << "teststyle" << QStringList{"nointerface", "good"} << "TestStylePlugin v2 same\n"
                                              << QStringList{noInterface, good};
        // The search stops at the first usable plug-in, so the second directory's file is never
        // opened.
        QTest::newRow("first directory wins") << "teststyle" << QStringList{"good", "nointerface"} << "TestStylePlugin v2 same\n"
                                              << QStringList{good};
        QTest::newRow("only without interface") << "teststyle" << QStringList{"nointerface"} << "none - same\n" << QStringList{noInterface};
        // The name is compared with the file name before loading, hence the empty list of loaded
        // files.
        QTest::newRow("style name not contained") << "Material" << QStringList{"nointerface", "good"} << "none - same\n" << QStringList();
        QTest::newRow("style name is case-sensitive") << "TestStyle" << QStringList{"good"} << "none - same\n" << QStringList();
        QTest::newRow("no style") << QString() << QStringList{"good"} << "none - same\n" << QStringList();
        // The first search finds nothing and that result sticks: good is not even looked at
        // afterwards.
        QTest::newRow("searched once") << "teststyle" << QStringList{"empty", "then", "good"} << "none - same\nnone - same\n"
                                       << QStringList();
        QTest::newRow("result kept") << "teststyle" << QStringList{"good", "then", "empty"}
                                     << "TestStylePlugin v2 same\nTestStylePlugin v2 same\n"
                                     << QStringList{good};
    }

    void findPlugin()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, paths);
        QFETCH(QString, expected);
        QFETCH(QStringList, loaded);

        QDir().mkpath(pluginsDir + QStringLiteral("/empty"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        // Null leaves the variable unset, which is a different case from setting it to an empty
        // string.
        if (!style.isNull()) {
            env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), style);
        }
        // loadedFiles() depends on these debug messages; without the rule its list could come back
        // empty.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qn.quillora.debug=true"));

        const QuilloraTest::ChildResult result = QuilloraTest::runChild(paths, env);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, expected);
        QCOMPARE(loadedFiles(result.errors), loaded);
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_QuilloraPluginFactory, child)

#include "tst_quillorapluginfactory.moc"
