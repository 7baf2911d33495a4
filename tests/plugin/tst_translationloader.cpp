/*
 * Checks which translation catalogues the plug-in installs for a locale, in which order and on
 * which thread, and that a language change without a new locale loads nothing again. The locale
 * comes from the environment, so each case runs in a child process: the test lays out .qm files in
 * a temporary directory and run() sets the variables. child() then loads the plug-in, waits until
 * a LanguageChangeWatcher appears under the application object, and prints "key: value" lines.
 * values() collects those lines in order for comparison.
 */
#include "quilloratest.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

namespace
{
// The source text looked up in each catalogue. Its translation tells the catalogues apart, and %1
// stays as it is because nothing fills it in.
const char *const probe = "The %1 windowing system";

// Searches by class name, as the type itself is not declared here. Null means that the watcher
// does not exist yet, which child() takes as loading still going on.
QObject *languageWatcher()
{
    const QList<QObject *> children = QCoreApplication::instance()->children();
    for (QObject *child : children) {
        if (qstrcmp(child->metaObject()->className(), "LanguageChangeWatcher") == 0) {
            return child;
        }
    }
    return nullptr;
}

// One line per installed catalogue, in installation order: its language directory and how
// it translates the probe string.
QStringList catalogues()
{
    QStringList lines;
    // Children are listed in the order in which they were added. A translator without the
    // application as parent is left out.
    const QList<QTranslator *> translators
        = QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators) {
        // Counted from the right, the path ends in language, LC_MESSAGES and file name, so section
        // -3 of ".../share/locale/de/LC_MESSAGES/libquillora2plugin_qt.qm" is "de". Each
        // translator is asked directly, because the application's translate() would give only the
        // first match. A fixture line such as "de %1 [de]" is thus the directory "de" and the
        // translation "%1 [de]".
        lines << translator->filePath().section(QLatin1Char('/'), -3, -3) + QLatin1Char(' ') + translator->translate("Settings", probe);
    }
    return lines;
}

// With no catalogue installed the loop has nothing to check and the watcher alone decides; without
// a watcher the answer is no.
bool onApplicationThread()
{
    QThread *thread = QCoreApplication::instance()->thread();
    const QList<QTranslator *> translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    for (const QTranslator *translator : translators) {
        if (translator->thread() != thread) {
            return false;
        }
    }
    return languageWatcher() && languageWatcher()->thread() == thread;
}

// Child: child MODE ASSETS [languagechange]
//   MODE "qml" imports the module into a QML engine, which loads the plug-in in its loader
//   thread; "library" loads the plug-in library directly on the main thread.
//   ASSETS, if not "-", is searched for "assets:/" files before the module's own directory.
// Prints the installed catalogues once loading has finished, then the Settings information.
int child(const QStringList &args)
{
    const QString mode = args.value(0);
    const QString assets = args.value(1);
    // Has to happen before the plug-in is loaded, as its search for catalogues starts then.
    if (assets != QLatin1String("-")) {
        QDir::addSearchPath(QStringLiteral("assets"), assets);
    }

    QQmlEngine engine;
    engine.addImportPath(QuilloraTest::qmlImportDir());
    QScopedPointer<QObject> object;
    // This only names the library; nothing is loaded until load() is called, which happens in
    // "library" mode alone.
    QLibrary library(QuilloraTest::qmlImportDir() + QStringLiteral("/org/vesk/quillora.2/libquilloraplugin.so"));
    if (mode == QLatin1String("qml")) {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.vesk.quillora 2.0\nQtObject {}", QUrl());
        object.reset(component.create());
        if (!object) {
            return 3;
        }
    } else if (!library.load()) {
        return 3;
    }
    // Runs the event loop while waiting, so that work handed over from the loader thread can be
    // done on this one. It ends as soon as the watcher exists, or after 20 seconds with exit code
    // 4; code 3 means that loading itself failed.
    if (!QTest::qWaitFor(
            []() {
                return languageWatcher() != nullptr;
            },
            20000)) {
        return 4;
    }

    QTextStream out(stdout);
    for (const QString &line : catalogues()) {
        out << "catalogue: " << line << '\n';
    }
    out << "application thread: " << (onApplicationThread() ? "yes" : "no") << '\n';
    if (mode == QLatin1String("qml")) {
        const int settingsType = qmlTypeId("org.vesk.quillora", 2, 0, "Settings");
        QObject *settings = engine.singletonInstance<QObject *>(settingsType);
        // The lines are joined with "|" to fit the one-line output that values() can read.
        out << "information: " << (settings ? settings->property("information").toStringList().join(QLatin1Char('|')) : QStringLiteral("-"))
            << '\n';
    }

    if (args.contains(QLatin1String("languagechange"))) {
        // The locale name stays the same: the change must not load anything again.
        QEvent change(QEvent::LanguageChange);
        // Sent and posted, the event arrives once at once and once through the queue. Removing the
        // extra translator below makes Qt send another.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
        // Has no parent, so catalogues() does not list it.
        QTranslator extra;
        QCoreApplication::installTranslator(&extra);
        // These passes give queued work the chance to run, so that a repeated load would show in
        // the lists printed afterwards.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&extra);
        QCoreApplication::processEvents();
        for (const QString &line : catalogues()) {
            out << "after change: " << line << '\n';
        }
        const QList<QObject *> children = QCoreApplication::instance()->children();
        out << "watchers: " << std::count_if(children.begin(), children.end(), [](QObject *child) {
            return qstrcmp(child->metaObject()->className(), "LanguageChangeWatcher") == 0;
        }) << '\n';
    }
    out.flush();
    return 0;
}

// Returns the rest of each matching line, in output order and with duplicates. No match gives an
// empty list, which is what the "C locale" row expects.
QStringList values(const QString &output, const QString &key)
{
    QStringList result;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1String(": "))) {
            result << line.mid(key.size() + 2);
        }
    }
    return result;
}
} // namespace

class tst_TranslationLoader : public QObject
{
    Q_OBJECT

private:
    // Shared by the children and kept until the test object is destroyed. It gives them a private
    // runtime directory, independent of the one in the surrounding session.
    QTemporaryDir m_runtimeDir;

    // Lays out the fixture catalogues of @p languages as an asset directory.
    bool makeAssets(const QTemporaryDir &dir, const QStringList &languages)
    {
        // "de" becomes share/locale/de/LC_MESSAGES/libquillora2plugin_qt.qm below the directory.
        // QFile::copy() does not overwrite, so a language may be listed only once per directory.
        // An empty list succeeds and leaves no catalogues.
        for (const QString &language : languages) {
            const QString target = dir.path() + QStringLiteral("/share/locale/") + language + QStringLiteral("/LC_MESSAGES");
            if (!QDir().mkpath(target)
                || !QFile::copy(QStringLiteral(QUILLORA_TEST_FIXTURES_DIR "/") + language + QStringLiteral(".qm"),
                                target + QStringLiteral("/libquillora2plugin_qt.qm"))) {
                return false;
            }
        }
        return true;
    }

    // LC_ALL outranks the other locale variables, and LANG is set to match. LANGUAGE is removed
    // because it can name other languages for the user interface than the locale does.
    QuilloraTest::ChildResult run(const QStringList &args, const QString &locale)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), locale);
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
        return QuilloraTest::runChild(args, env);
    }

private Q_SLOTS:
    // The "installed" column uses the format of catalogues(), in installation order. Of the names
    // tried for a locale only the first one found is installed: for de_AT that is de_AT, then
    // de-AT, then de.
    void catalogueChoice_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("installed");

        // Through the QML engine, which loads the plug-in in its loader thread.
        QTest::newRow("de_AT, only de") << "qml"
                                        << "de_AT.UTF-8" << QStringList{"de"} << QStringList{"de %1 [de]"};
        QTest::newRow("de_AT, de-AT before de") << "qml"
                                                << "de_AT.UTF-8" << QStringList{"de", "de-AT"} << QStringList{"de-AT %1 [de-AT]"};
        QTest::newRow("de_AT, exact name first") << "qml"
                                                 << "de_AT.UTF-8" << QStringList{"de", "de-AT", "de_AT"} << QStringList{"de_AT %1 [de_AT]"};
        // Qt asks the translator installed last first, so putting "en" in front makes it the
        // fallback for texts that the German catalogue lacks.
        QTest::newRow("de_AT, en always first") << "qml"
                                                << "de_AT.UTF-8" << QStringList{"de", "en"} << QStringList{"en %1 [en]", "de %1 [de]"};
        QTest::newRow("en_US, en then en_US") << "qml"
                                              << "en_US.UTF-8" << QStringList{"en", "en_US"}
                                              << QStringList{"en %1 [en]", "en_US %1 [en_US]"};
        // Only the exact name "en" skips the fallbacks; "en" counts again as the fallback.
        QTest::newRow("en_US, only en") << "qml"
                                        << "en_US.UTF-8" << QStringList{"en"} << QStringList{"en %1 [en]", "en %1 [en]"};
        // Nothing matches Portuguese, so only the "en" that goes first is installed, and "de" is
        // left alone.
        QTest::newRow("pt_BR, other languages only") << "qml"
                                                     << "pt_BR.UTF-8" << QStringList{"de", "en"} << QStringList{"en %1 [en]"};
        QTest::newRow("pt_BR, its BCP 47 name pt") << "qml"
                                                   << "pt_BR.UTF-8" << QStringList{"pt", "de"} << QStringList{"pt %1 [pt]"};
        // The module's own German catalogue, when the application has none.
        QTest::newRow("de_AT, module catalogue") << "qml"
                                                 << "de_AT.UTF-8" << QStringList{} << QStringList{"de Das Fenstersystem %1"};
        QTest::newRow("application catalogue wins") << "qml"
                                                    << "de_DE.UTF-8" << QStringList{"de"} << QStringList{"de %1 [de]"};
        // No catalogue is expected, but the watcher still has to appear, or the child would end
        // with code 4.
        QTest::newRow("C locale") << "qml"
                                  << "C.UTF-8" << QStringList{"de"} << QStringList{};

        // Loaded on the application's thread: no hop needed.
        QTest::newRow("library, de_AT") << "library"
                                        << "de_AT.UTF-8" << QStringList{"de", "en"} << QStringList{"en %1 [en]", "de %1 [de]"};
        QTest::newRow("library, module catalogue") << "library"
                                                   << "de_CH.UTF-8" << QStringList{} << QStringList{"de Das Fenstersystem %1"};
    }

    void catalogueChoice()
    {
        QFETCH(QString, mode);
        QFETCH(QString, locale);
        QFETCH(QStringList, present);
        QFETCH(QStringList, installed);

        QTemporaryDir assets;
        QVERIFY(makeAssets(assets, present));
        const QuilloraTest::ChildResult result = run({mode, assets.path()}, locale);
        QVERIFY2(result.exitCode == 0, qPrintable(QString::number(result.exitCode) + QLatin1Char(' ') + result.errors));
        // Compares order and number as well, so a catalogue installed twice by mistake fails.
        QCOMPARE(values(result.output, QStringLiteral("catalogue")), installed);
        QCOMPARE(values(result.output, QStringLiteral("application thread")), QStringList{"yes"});
        // A run that prints any warning or error fails, even if its catalogues are right.
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors));
    }

    // The shipped German catalogue covers every line of the Settings information.
    void germanInformation()
    {
        // "-" leaves the asset search path unset, so the German texts can only come from the
        // module's own catalogue.
        const QuilloraTest::ChildResult result = run({QStringLiteral("qml"), QStringLiteral("-")}, QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(values(result.output, QStringLiteral("information")),
                 QStringList{QStringLiteral("Vesk-Frameworks 5.111.0|Das Fenstersystem %1|Qt %2 (erstellt mit 5.15.10)")
                                 .arg(QGuiApplication::platformName(), QString::fromLatin1(qVersion()))});
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors));
    }

    void languageChangeWithoutNewLocale()
    {
        QTemporaryDir assets;
        QVERIFY(makeAssets(assets, {QStringLiteral("en"), QStringLiteral("de")}));
        const QuilloraTest::ChildResult result
            = run({QStringLiteral("qml"), assets.path(), QStringLiteral("languagechange")}, QStringLiteral("de_AT.UTF-8"));
        QCOMPARE(result.exitCode, 0);
        // The same list is expected before and after the events. A second load would show as
        // repeated entries, and a second watcher as a count above 1.
        const QStringList installed{"en %1 [en]", "de %1 [de]"};
        QCOMPARE(values(result.output, QStringLiteral("catalogue")), installed);
        QCOMPARE(values(result.output, QStringLiteral("after change")), installed);
        QCOMPARE(values(result.output, QStringLiteral("watchers")), QStringList{"1"});
        QVERIFY2(result.errors.isEmpty(), qPrintable(result.errors));
    }
};

// Joins the tests and child() in one program, which run() starts again with the mode and asset
// arguments.
QUILLORA_TEST_MAIN_WITH_CHILD(tst_TranslationLoader, child)

#include "tst_translationloader.moc"
