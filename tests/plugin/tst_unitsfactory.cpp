#include "quilloratest.h"

#include <Quillora/units.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

using namespace Quillora;

namespace
{
const QString pluginsDir = QStringLiteral(QUILLORA_TEST_STYLEPLUGINS_DIR);

// Child: prepends the test style plug-in directory DIR ("none" for no directory) to the
// library paths, then creates ENGINES engines one after the other. Each loads two documents
// that use Units and prints one line: whose units QML sees, who owns them, whether both
// documents saw the same object, and whether they died with their engine.
int child(const QStringList &args)
{
    if (args.value(0) != QLatin1String("none")) {
        QCoreApplication::addLibraryPath(pluginsDir + QLatin1Char('/') + args.value(0));
    }
    const int engines = args.value(1).toInt();
    const int defaultGridUnit = Units().gridUnit();
    QTextStream out(stdout);
    for (int i = 0; i < engines; ++i) {
        auto engine = new QQmlEngine;
        engine->addImportPath(QuilloraTest::qmlImportDir());
        QList<QPointer<QObject>> seen;
        int gridUnit = 0;
        for (int document = 0; document < 2; ++document) {
            QQmlComponent component(engine);
            component.setData(
                "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
                "QtObject { property QtObject units: Units; property int gridUnit: Units.gridUnit }",
                QUrl());
            QScopedPointer<QObject> root(component.create());
            if (!root) {
                return 3;
            }
            seen << root->property("units").value<QObject *>();
            gridUnit = root->property("gridUnit").toInt();
        }
        auto units = qobject_cast<Units *>(seen.first());
        if (!units) {
            return 4;
        }
        out << (gridUnit == 42 ? "style" : gridUnit == defaultGridUnit ? "default" : "unknown");
        out << (units->parent() == engine ? " engine" : " other");
        out << (seen.first() == seen.last() ? " once" : " twice");
        delete engine;
        out << (seen.first() ? " kept" : " destroyed") << '\n';
    }
    return 0;
}

} // namespace

class tst_UnitsFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleton_data()
    {
        QTest::addColumn<QString>("style"); // null: no Qt Quick Controls style
        QTest::addColumn<QString>("pluginDir");
        QTest::addColumn<QString>("units"); // what each engine prints
        QTest::addColumn<QString>("warning"); // once per engine; empty for none

        const QString noPlugin = QStringLiteral("Failed to find a Quillora platform plugin");
        QTest::newRow("no style") << QString() << "good"
                                  << "default engine once destroyed" << noPlugin;
        QTest::newRow("style without plug-in") << "teststyle"
                                               << "none"
                                               << "default engine once destroyed" << noPlugin;
        QTest::newRow("style makes units") << "teststyle"
                                           << "good"
                                           << "style engine once destroyed" << QString();
        QTest::newRow("first interface version")
            << "v1style"
            << "v1style"
            << "default engine once destroyed"
            << "The style does not provide a C++ Units implementation. QML Units implementations are no longer supported.";
        QTest::newRow("style makes no units") << "nullunits"
                                              << "nullunits"
                                              << "default engine once destroyed"
                                              << "The style returned a nullptr Units*, falling back to defaults";
    }

    // The style plug-in search is once per process, so every row runs in a fresh one.
    void singleton()
    {
        QFETCH(QString, style);
        QFETCH(QString, pluginDir);
        QFETCH(QString, units);
        QFETCH(QString, warning);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!style.isNull()) {
            env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), style);
        }
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QuilloraTest::messagePattern);

        const QuilloraTest::ChildResult result = QuilloraTest::runChild({pluginDir, QStringLiteral("2")}, env);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, units + QLatin1Char('\n') + units + QLatin1Char('\n'));
        const QStringList expected = warning.isEmpty() ? QStringList() : QStringList{warning, warning};
        QCOMPARE(QuilloraTest::quilloraMessages(result.errors), expected);
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_UnitsFactory, child)

#include "tst_unitsfactory.moc"
