/*
 * Loads the QML module into real engines and checks the values, change signals and ownership of
 * Settings, InputMethod and two helper singletons. Facts read once per process, such as scroll
 * lines, style and menu bar, are tested in a child process: the test prepares an environment,
 * child() prints "key: value" lines, and childValue() picks one out for comparison. The in-process
 * tests share one engine, one Settings object and the process-wide tablet state, so a test that
 * turns tablet mode off turns it on again before it ends. A module must be imported through
 * create() before singleton() can look its types up.
 */
#include "quilloratest.h"

#include "tabletmodewatcher_p.h"

#include <Quillora/tabletmodewatcher.h>
#include <Quillora/virtualkeyboardwatcher.h>

#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Quillora;

namespace
{
// Compiles QML text from memory and instantiates it in the engine's root context. The component
// dies on return, but the object lives on and belongs to the caller, hence the scoped pointers
// around the calls. On failure the result is null and the QML errors are printed as a warning, so
// the log shows why a later QVERIFY(object) failed.
QObject *create(QQmlEngine *engine, const QByteArray &qml)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl());
    QObject *object = component.create();
    if (!object) {
        qWarning() << component.errors();
    }
    return object;
}

// Without a parent the caller owns the engine and must delete it; initTestCase() passes the test
// object as parent instead. The import path has to be set before QML is compiled, or the module
// under test is not found there.
QQmlEngine *newEngine(QObject *parent = nullptr)
{
    auto engine = new QQmlEngine(parent);
    engine->addImportPath(QuilloraTest::qmlImportDir());
    return engine;
}

// Gives the instance that belongs to this engine, creating it if the engine has none yet. The
// major version is fixed at 2. The type id exists only once the module is registered in this
// process, so a create() with the matching import has to come first.
QObject *singleton(QQmlEngine *engine, const char *uri, int minor, const char *name)
{
    return engine->singletonInstance<QObject *>(qmlTypeId(uri, 2, minor, name));
}

// Goes through the watcher's private class to act as the platform would. The watcher is one object
// for the process, so the value stays in force for later tests until it is set back.
void setTablet(bool tablet)
{
    TabletModeWatcherPrivate::get(TabletModeWatcher::self())->setIsTablet(tablet);
}

// Child: prints what Settings reports for the configuration of this process.
int child(const QStringList &)
{
    // Declared before the object, so that the object and its bindings are destroyed first and the
    // engine last.
    QScopedPointer<QQmlEngine> engine(newEngine());
    QScopedPointer<QObject> object(
        create(engine.data(),
               "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
               "QtObject { property int lines: Settings.mouseWheelScrollLines; property string style: Settings.style;"
               " property bool menuBar: Settings.hasPlatformMenuBar }"));
    // A nonzero exit code makes the parent's exitCode check fail, and that check prints the error
    // output with the QML errors in it.
    if (!object) {
        return 3;
    }
    QTextStream out(stdout);
    out << "lines: " << object->property("lines").toInt() << '\n';
    out << "style: " << object->property("style").toString() << '\n';
    out << "menu bar: " << (object->property("menuBar").toBool() ? "yes" : "no") << '\n';
    // The test platform theme counts its menu bars; the one made for the question is deleted later.
    QCoreApplication *app = QCoreApplication::instance();
    // Both counts are dynamic properties of the application. Where nothing has set them, the
    // invalid variant turns into 0.
    out << "menu bars made: " << app->property("menuBarsMade").toInt() << '\n';
    // No event loop runs here, so a deleteLater() would stay pending. Delivering the deferred
    // deletions by hand has to come before the second count is read, or a menu bar already given
    // up would still count as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    out << "menu bars alive: " << app->property("menuBarsAlive").toInt() << '\n';
    return 0;
}

// Finds the first line that begins with the key, a colon and a space. For the key "lines", "lines:
// 7" gives "7", since the five letters and two separators are cut off. The separator keeps "menu
// bar" from matching "menu bars made: 1". A missing key gives a text such as "<no lines>", which
// then shows up in the failed comparison.
QString childValue(const QuilloraTest::ChildResult &result, const QString &key)
{
    const QStringList lines = result.output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1String(": "))) {
            return line.mid(key.size() + 2);
        }
    }
    return QStringLiteral("<no %1>").arg(key);
}

// The steps a transientTouch() row can list. The synthesized kinds differ from their plain
// counterparts only in the event source that feed() gives them.
enum Input { Touch, MousePress, SynthesizedPress, MouseMove, SynthesizedMove, MouseRelease, Wheel };

// Hands one event straight to the filter's eventFilter(), as if it had been sent to the
// application. This works whether or not the filter is installed, and other filters and receivers
// do not see the event. The filter's return value is not looked at.
void feed(QObject *filter, Input input)
{
    QObject *app = QCoreApplication::instance();
    const QPointF at(5, 5);
    switch (input) {
    case Touch: {
        // The event carries no touch points; its type alone has to be enough for the filter.
        QTouchEvent event(QEvent::TouchBegin);
        filter->eventFilter(app, &event);
        break;
    }
    case MousePress:
    case SynthesizedPress:
    case MouseMove:
    case SynthesizedMove:
    case MouseRelease: {
        // Both moves become MouseMove, the release becomes MouseButtonRelease, and the two presses
        // are what remains. SynthesizedPress, for example, ends up as a MouseButtonPress whose
        // source is MouseEventSynthesizedByQt.
        const QEvent::Type type = input == MouseMove || input == SynthesizedMove ? QEvent::MouseMove
            : input == MouseRelease                                              ? QEvent::MouseButtonRelease
                                                                                 : QEvent::MouseButtonPress;
        const Qt::MouseEventSource source
            = input == SynthesizedPress || input == SynthesizedMove ? Qt::MouseEventSynthesizedByQt : Qt::MouseEventNotSynthesized;
        QMouseEvent event(type, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, source);
        filter->eventFilter(app, &event);
        break;
    }
    case Wheel: {
        // An angle delta of 120 is one notch of an ordinary mouse wheel; the pixel delta stays
        // empty, as for a plain mouse.
        QWheelEvent event(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        filter->eventFilter(app, &event);
        break;
    }
    }
}
} // namespace

// Needed for a QList<Input> test column and its QFETCH. The macro specializes a template of Qt's,
// so it has to stand outside the unnamed namespace, after the enum.
Q_DECLARE_METATYPE(QList<Input>)

class tst_Singletons : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object as its parent, so it outlives each single test.
    QQmlEngine *m_engine = nullptr;
    // Borrowed, not owned: the tests must not delete it. sharedBetweenEngines() checks that
    // engines do not delete it either.
    QObject *m_settings = nullptr;

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so they can use both
    // members without checking them.
    void initTestCase()
    {
        m_engine = newEngine(this);
        // The empty object is only there for its import, which loads the plug-in and registers the
        // types for the lookup that follows.
        QScopedPointer<QObject> object(create(m_engine, "import QtQml 2.15\nimport org.vesk.quillora 2.0\nQtObject {}"));
        QVERIFY(object);
        m_settings = singleton(m_engine, "org.vesk.quillora", 0, "Settings");
        QVERIFY(m_settings);
    }

    // One row per property, so that a failure names the property at fault and the others are still
    // checked.
    void settingsDefaults_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("tabletMode") << QByteArray("tabletMode");
        QTest::newRow("tabletModeAvailable") << QByteArray("tabletModeAvailable");
        QTest::newRow("isMobile") << QByteArray("isMobile");
        QTest::newRow("hasTransientTouchInput") << QByteArray("hasTransientTouchInput");
    }

    // A tablet-only system: every touch property is on from the start.
    void settingsDefaults()
    {
        QFETCH(QByteArray, property);
        // A property that does not exist would give an invalid variant, which differs from true,
        // so a misspelled or removed name fails too. The test relies on running before those that
        // switch tablet mode; slots run in the order of their declaration.
        QCOMPARE(m_settings->property(property.constData()), QVariant(true));
    }

    void information()
    {
        const QStringList lines = m_settings->property("information").toStringList();
        // The order of the lines counts. The platform name and qVersion() come from the running
        // process, while the framework version and the Qt version built against are literals that
        // must be changed together with the build.
        QCOMPARE(lines,
                 QStringList({QStringLiteral("Vesk Frameworks 5.111.0"),
                              QStringLiteral("The %1 windowing system").arg(QGuiApplication::platformName()),
                              QStringLiteral("Qt %1 (built against 5.15.10)").arg(QString::fromLatin1(qVersion()))}));
    }

    void applicationWindowIcon()
    {
        // With no window icon set, the property is an invalid variant and not an empty QIcon.
        QVERIFY(!m_settings->property("applicationWindowIcon").isValid());

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        const QIcon icon(pixmap);
        QGuiApplication::setWindowIcon(icon);
        const QVariant value = m_settings->property("applicationWindowIcon");
        // The icon is taken away before the comparisons, because a failed QCOMPARE returns at once
        // and would leave it set for later tests.
        QGuiApplication::setWindowIcon(QIcon());
        QCOMPARE(value.userType(), qMetaTypeId<QIcon>());
        // Equal cache keys mean that both icons share the same data, so there is no need to
        // compare pixels.
        QCOMPARE(value.value<QIcon>().cacheKey(), icon.cacheKey());
    }

    // One object serves every engine, and no engine takes it down with it.
    void sharedBetweenEngines()
    {
        // Declared outside the block and guarded, so that it turns null if the second engine
        // deletes the object at the end of the block.
        QPointer<QObject> fromSecond;
        {
            // Qt ties a QObject singleton to the first engine's context; a second engine alive
            // at the same time says so, and uses the object all the same.
            QuilloraTest::ignoreMessage(QtWarningMsg, "QQmlEngine::setContextForObject(): Object already has a QQmlContext");
            QScopedPointer<QQmlEngine> second(newEngine());
            QScopedPointer<QObject> object(create(second.data(),
                                                  "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
                                                  "QtObject { property bool mobile: Settings.isMobile }"));
            QVERIFY(object);
            QCOMPARE(object->property("mobile"), QVariant(true));
            fromSecond = singleton(second.data(), "org.vesk.quillora", 0, "Settings");
        }
        QVERIFY(fromSecond);
        QCOMPARE(fromSecond.data(), m_settings);
        QCOMPARE(m_settings->property("isMobile"), QVariant(true));
        // These two facts are why the object survives: without a parent, no parent's destructor
        // deletes it, and with C++ ownership a dying engine leaves it alone.
        QVERIFY(!m_settings->parent());
        QCOMPARE(QQmlEngine::objectOwnership(m_settings), QQmlEngine::CppOwnership);
    }

    // Relies on tablet mode being on at the start and on no touch having been seen. Each switch is
    // checked twice, on the Settings object itself and through QML bindings, which follow only if
    // the change signals are emitted. The spies add up: one signal after switching off, two after
    // switching back on.
    void tabletModeChange()
    {
        QScopedPointer<QObject> object(
            create(m_engine,
                   "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
                   "QtObject { property bool tablet: Settings.tabletMode; property bool touch: Settings.hasTransientTouchInput }"));
        QVERIFY(object);
        // Settings is known here only as a QObject, so the signals are named as strings.
        QSignalSpy tabletSpy(m_settings, SIGNAL(tabletModeChanged()));
        QSignalSpy touchSpy(m_settings, SIGNAL(hasTransientTouchInputChanged()));
        QSignalSpy availableSpy(m_settings, SIGNAL(tabletModeAvailableChanged()));

        setTablet(false);
        QCOMPARE(m_settings->property("tabletMode"), QVariant(false));
        QCOMPARE(tabletSpy.count(), 1);
        QCOMPARE(object->property("tablet"), QVariant(false));
        // No touch seen: with tablet mode gone, neither is touch input.
        QCOMPARE(object->property("touch"), QVariant(false));
        QCOMPARE(touchSpy.count(), 1);

        setTablet(true);
        QCOMPARE(tabletSpy.count(), 2);
        QCOMPARE(object->property("tablet"), QVariant(true));
        QCOMPARE(object->property("touch"), QVariant(true));
        QCOMPARE(touchSpy.count(), 2);
        // Leaving tablet mode does not make it unavailable, so two switches leave this count at
        // zero.
        QCOMPARE(availableSpy.count(), 0);
    }

    // The "emitted" column counts changes of the property and not inputs. A touch turns it on and
    // a later mouse press turns it off, which makes 2; a second touch changes nothing, so "touch
    // twice" stays at 1.
    void transientTouch_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QList<Input>>("inputs");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("emitted");

        QTest::newRow("touch") << false << QList<Input>{Touch} << true << 1;
        QTest::newRow("touch twice") << false << QList<Input>{Touch, Touch} << true << 1;
        QTest::newRow("touch, mouse press") << false << QList<Input>{Touch, MousePress} << false << 2;
        QTest::newRow("touch, mouse move") << false << QList<Input>{Touch, MouseMove} << false << 2;
        QTest::newRow("touch, wheel") << false << QList<Input>{Touch, Wheel} << false << 2;
        // Qt makes mouse events out of touches; those are still touch input.
        QTest::newRow("touch, synthesized press") << false << QList<Input>{Touch, SynthesizedPress} << true << 1;
        QTest::newRow("touch, synthesized move") << false << QList<Input>{Touch, SynthesizedMove} << true << 1;
        QTest::newRow("touch, release") << false << QList<Input>{Touch, MouseRelease} << true << 1;
        QTest::newRow("mouse only") << false << QList<Input>{MousePress, Wheel} << false << 0;
        // Tablet mode alone keeps the property on, so neither the touch nor the press changes it
        // and nothing is emitted.
        QTest::newRow("tablet mode: touch, mouse") << true << QList<Input>{Touch, MousePress} << true << 0;
    }

    // The filter is not installed on a tablet-only system; it is fed directly here.
    void transientTouch()
    {
        QFETCH(bool, tablet);
        QFETCH(QList<Input>, inputs);
        QFETCH(bool, touch);
        QFETCH(int, emitted);

        feed(m_settings, MousePress); // start from mouse input
        setTablet(tablet);
        // Made after the starting state is set. Going from tablet mode to false switches the
        // property off, and that signal would otherwise be added to the row's count.
        QSignalSpy spy(m_settings, SIGNAL(hasTransientTouchInputChanged()));
        for (Input input : qAsConst(inputs)) {
            feed(m_settings, input);
        }
        // Result and count are saved before the state is put back, since switching tablet mode on
        // can emit once more. The comparisons come last because a failing one returns at once and
        // would leave tablet mode off for the next row.
        const bool result = m_settings->property("hasTransientTouchInput").toBool();
        const int count = spy.count();
        feed(m_settings, MousePress);
        setTablet(true);
        QCOMPARE(result, touch);
        QCOMPARE(count, emitted);
    }

    void touchFilterNotInstalled()
    {
        feed(m_settings, MousePress);
        setTablet(false);
        QTouchEvent event(QEvent::TouchBegin);
        // Takes the normal way through the application's event filters, unlike feed(). With tablet
        // mode off and mouse input last, an installed filter would turn the property on, as in the
        // "touch" row above. sendEvent() returns after delivery, so the value can be read right
        // away.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        const bool touch = m_settings->property("hasTransientTouchInput").toBool();
        setTablet(true);
        QCOMPARE(touch, false);
    }

    // A missing file, group or key gives the default of 3, while a value that is there but is not
    // a positive number gives 1.
    void scrollLines_data()
    {
        QTest::addColumn<QStringList>("where"); // the configuration directories with the file
        QTest::addColumn<QByteArray>("content"); // of the user's file; a system copy says 5
        QTest::addColumn<int>("lines");

        const QStringList user{"user"};
        QTest::newRow("no file") << QStringList() << QByteArray() << 3;
        QTest::newRow("seven") << user << QByteArray("[Vesk]\nWheelScrollLines=7\n") << 7;
        QTest::newRow("zero is raised to one") << user << QByteArray("[Vesk]\nWheelScrollLines=0\n") << 1;
        QTest::newRow("negative is raised to one") << user << QByteArray("[Vesk]\nWheelScrollLines=-4\n") << 1;
        QTest::newRow("not a number") << user << QByteArray("[Vesk]\nWheelScrollLines=many\n") << 1;
        QTest::newRow("no key") << user << QByteArray("[Vesk]\nOther=7\n") << 3;
        QTest::newRow("other group") << user << QByteArray("[Other]\nWheelScrollLines=7\n") << 3;
        // Only the user's configuration directory is read.
        QTest::newRow("system copy only") << QStringList{"system"} << QByteArray() << 3;
        QTest::newRow("user and system copies") << QStringList{"user", "system"} << QByteArray("[Vesk]\nWheelScrollLines=7\n") << 7;
    }

    // Read once per process: each case runs in a child with its own configuration directories.
    void scrollLines()
    {
        QFETCH(QStringList, where);
        QFETCH(QByteArray, content);
        QFETCH(int, lines);

        QTemporaryDir config;
        // Both directories are made even when a row puts no file into them, so the child never
        // falls back on the configuration of the person running the test.
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("user")) && QDir(config.path()).mkdir(QStringLiteral("system")));
        for (const QString &directory : qAsConst(where)) {
            QFile file(config.filePath(directory + QStringLiteral("/veskglobals")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The system copy has a value that no row expects, so a result of 5 would show that it
            // was read. The file is closed at the end of each round, which writes its data out
            // before the child starts.
            file.write(directory == QLatin1String("system") ? QByteArray("[Vesk]\nWheelScrollLines=5\n") : content);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.filePath(QStringLiteral("user")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("system")));
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({}, env);
        // On failure the child's own error output becomes the message.
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(childValue(result, QStringLiteral("lines")), QString::number(lines));
    }

    void style_data()
    {
        QTest::addColumn<QString>("controlsStyle");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("style");

        QTest::newRow("default") << QString() << QString() << "Material";
        QTest::newRow("forced style") << "Custom"
                                      << "1"
                                      << "Custom";
    }

    void style()
    {
        QFETCH(QString, controlsStyle);
        QFETCH(QString, force);
        QFETCH(QString, style);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removed first, so that settings of the surrounding environment do not leak into the
        // "default" row.
        env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        env.remove(QStringLiteral("QUILLORA_FORCE_STYLE"));
        // The two variables are set together or not at all; the default row leaves both unset.
        if (!controlsStyle.isEmpty()) {
            env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), controlsStyle);
            env.insert(QStringLiteral("QUILLORA_FORCE_STYLE"), force);
        }
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({}, env);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(childValue(result, QStringLiteral("style")), style);
    }

    void platformMenuBar_data()
    {
        QTest::addColumn<QString>("platformTheme");
        QTest::addColumn<QString>("menuBar");
        // Kept as text, because it is compared with what the child printed.
        QTest::addColumn<QString>("made");

        QTest::newRow("the platform makes a menu bar") << "quillora-menubar"
                                                       << "yes"
                                                       << "1";
        QTest::newRow("the platform makes none") << "quillora-nomenubar"
                                                 << "no"
                                                 << "0";
    }

    // The platform theme is asked once, in a child that runs with a test platform theme.
    void platformMenuBar()
    {
        QFETCH(QString, platformTheme);
        QFETCH(QString, menuBar);
        QFETCH(QString, made);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets Qt find the test theme's plug-in; the next variable then selects the theme by name.
        // Both must be in the environment before the child starts, since Qt picks the theme while
        // the application object is being built.
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUILLORA_TEST_QPA_PLUGINS_DIR));
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), platformTheme);
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({}, env);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(childValue(result, QStringLiteral("menu bar")), menuBar);
        QCOMPARE(childValue(result, QStringLiteral("menu bars made")), made);
        // Asking makes one, and it is released.
        QCOMPARE(childValue(result, QStringLiteral("menu bars alive")), QStringLiteral("0"));
    }

    void inputMethodWrite_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("enabled") << QByteArray("enabled");
        QTest::newRow("active") << QByteArray("active");
    }

    // QML's writes stay with the engine's object; the watcher reports the platform only.
    void inputMethodWrite()
    {
        QFETCH(QByteArray, property);

        // The property name is spliced into the source, so one test serves both rows. For
        // "enabled" it gives a binding to InputMethod.enabled and a write(v) that assigns v to
        // InputMethod.enabled.
        QScopedPointer<QObject> object(create(m_engine,
                                              "import QtQml 2.15\nimport org.vesk.quillora 2.19\n"
                                              "QtObject {\n"
                                              "    property bool value: InputMethod."
                                                  + property
                                                  + "\n"
                                                    "    function write(v) { InputMethod."
                                                  + property
                                                  + " = v }\n"
                                                    "}"));
        QVERIFY(object);
        QObject *inputMethod = singleton(m_engine, "org.vesk.quillora", 19, "InputMethod");
        QVERIFY(inputMethod);
        // The notify signal is looked up from the property, so the spy needs no signal name of its
        // own in the test data.
        const QMetaProperty metaProperty
            = inputMethod->metaObject()->property(inputMethod->metaObject()->indexOfProperty(property.constData()));
        QSignalSpy spy(inputMethod, metaProperty.notifySignal());
        VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();

        // Functions written in QML take their arguments as QVariant. A true return only says that
        // the call was made, so the effect is checked separately.
        QVERIFY(QMetaObject::invokeMethod(object.data(), "write", Q_ARG(QVariant, true)));
        QCOMPARE(object->property("value"), QVariant(true));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(watcher->property(property.constData()), QVariant(false));
        // Writing the same value again must not notify, so the count stays at 1.
        QVERIFY(QMetaObject::invokeMethod(object.data(), "write", Q_ARG(QVariant, true)));
        QCOMPARE(spy.count(), 1);

        // A later platform change overrides what QML wrote.
        QVERIFY(watcher->setProperty(property.constData(), true));
        // The watcher was already false, so going through true first makes this a real change that
        // it can pass on. It also leaves the watcher as the next test expects it.
        QVERIFY(watcher->setProperty(property.constData(), false));
        QCOMPARE(object->property("value"), QVariant(false));
    }

    // The watcher's state reaches every engine's object, each of which the engine owns.
    void inputMethodPerEngine()
    {
        QScopedPointer<QQmlEngine> second(newEngine());
        QScopedPointer<QObject> object(create(second.data(),
                                              "import QtQml 2.15\nimport org.vesk.quillora 2.19\n"
                                              "QtObject { property bool active: InputMethod.active }"));
        QVERIFY(object);
        QObject *first = singleton(m_engine, "org.vesk.quillora", 19, "InputMethod");
        // Guarded, so that the last check can see the object die with its engine.
        QPointer<QObject> other = singleton(second.data(), "org.vesk.quillora", 19, "InputMethod");
        QVERIFY(first && other && first != other);
        QCOMPARE(QQmlEngine::objectOwnership(other), QQmlEngine::JavaScriptOwnership);

        QSignalSpy spy(other.data(), SIGNAL(activeChanged()));
        // One change in the shared watcher has to reach the objects of both engines; it is set
        // back below for later tests.
        VirtualKeyboardWatcher::self()->setActive(true);
        QCOMPARE(first->property("active"), QVariant(true));
        QCOMPARE(object->property("active"), QVariant(true));
        QCOMPARE(spy.count(), 1);
        VirtualKeyboardWatcher::self()->setActive(false);
        QCOMPARE(object->property("active"), QVariant(false));

        // The object goes before the engine that its binding runs in.
        object.reset();
        second.reset();
        QVERIFY(!other);
    }

    void helperSingletons_data()
    {
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("name");

        QTest::newRow("DisplayHint") << QByteArray("org.vesk.quillora") << 14 << QByteArray("DisplayHint");
        // This type has a module name of its own, yet the test imports only org.vesk.quillora;
        // that import has to register both.
        QTest::newRow("CopyHelperPrivate") << QByteArray("org.vesk.quillora.private") << 6 << QByteArray("CopyHelperPrivate");
    }

    // Helper singletons belong to their engine and go with it.
    void helperSingletons()
    {
        QFETCH(QByteArray, uri);
        QFETCH(int, minor);
        QFETCH(QByteArray, name);

        QScopedPointer<QQmlEngine> engine(newEngine());
        QScopedPointer<QObject> object(create(engine.data(), "import QtQml 2.15\nimport org.vesk.quillora 2.20\nQtObject {}"));
        QVERIFY(object);
        QPointer<QObject> helper = singleton(engine.data(), uri.constData(), minor, name.constData());
        QVERIFY(helper);
        // The engine as parent is what deletes the helper with it, in contrast to Settings, which
        // has no parent.
        QCOMPARE(helper->parent(), engine.data());
        QCOMPARE(QString::fromLatin1(helper->metaObject()->className()), QString::fromLatin1(name));
        object.reset();
        engine.reset();
        QVERIFY(!helper);
    }
};

// Makes child() available to the process that runChild() starts, so this one program holds both
// the tests and their child.
QUILLORA_TEST_MAIN_WITH_CHILD(tst_Singletons, child)

#include "tst_singletons.moc"
