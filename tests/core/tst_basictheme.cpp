/*
 * Checks the colours, fonts and icons that the attached theme object gives to items when the style
 * brings no theme, and how a style's theme file changes them. Simple cases run in this process on
 * a fresh root item per test. Cases that depend on the environment's style or a plug-in path call
 * child() in a separate process, which prints "key: value" lines that the tests read back and
 * compare. ThemeControl is the link between child() and the theme file's bindings: changing one of
 * its colours must reach themes that already exist.
 */
#include "quilloratest.h"

#include <Quillora/basicthemedefinition.h>
#include <Quillora/platformtheme.h>
#include <Quillora/quillorapluginfactory.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedPointer>

using namespace Quillora;

namespace
{
// Creates the attached theme on first use and returns the same object for that item afterwards.
// QML finds attached types through their registration, so PlatformTheme must be registered before
// the first call, by importing the module or by hand.
PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

// Spells a colour the way the expected values are written: opaque ones as #rrggbb, others alpha
// first, so #31363b with alpha 0x99 becomes #9931363b. An invalid colour gets a word of its own
// because QColor::name() would give #000000 for it, the same as black.
QString hex(const QColor &color)
{
    if (!color.isValid()) {
        return QStringLiteral("invalid");
    }
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// What a style's theme file can reach: two colours to bind to and a log to write to.
class ThemeControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QColor viewBackground MEMBER viewBackground NOTIFY viewBackgroundChanged)

public:
    // Entries are later joined with '|' into one output line and split again by the test, so an
    // entry must not contain that character.
    Q_INVOKABLE void record(const QString &entry)
    {
        log << entry;
    }

    // Assigning the member from C++ does not notify by itself; without the signal, bindings in the
    // theme file would keep the old colour. It is emitted even when the colour is the same.
    void setText(const QColor &color)
    {
        text = color;
        Q_EMIT textChanged();
    }

    void setViewBackground(const QColor &color)
    {
        viewBackground = color;
        Q_EMIT viewBackgroundChanged();
    }

    QColor text = QColor(QStringLiteral("#aa0000"));
    // Differs from the built-in view background #fcfcfc, so the output shows whether a theme took
    // its colour from the theme file or from the defaults.
    QColor viewBackground = QColor(QStringLiteral("#f0e0d0"));
    QStringList log;

Q_SIGNALS:
    void textChanged();
    void viewBackgroundChanged();
};

// Child: loads the module with the style of the environment, gives four items themes in a
// known order (root: Window; view and view2: View, own records; comp: Complementary, own
// record) and prints their colours as "key: value" lines, before and after the theme file's
// colours change.
int child(const QStringList &args)
{
    QTextStream out(stdout);
    // value(0) gives an empty string when there are no arguments, so a bare call falls through to
    // the theme file part.
    if (args.value(0) == QLatin1String("plugin")) {
        // Has to come before findPlugin(), which can only find plug-ins in directories known by
        // then.
        QCoreApplication::addLibraryPath(QStringLiteral(QUILLORA_TEST_STYLEPLUGINS_DIR "/good"));
        QQuickItem item;
        out << "factory: " << (QuilloraPluginFactory::findPlugin() ? "found" : "none") << '\n';
        // No QML is loaded in this branch, so nothing else registers the type that themeOf() looks
        // up.
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
        out << "theme: " << themeOf(&item)->metaObject()->className() << '\n';
        return 0;
    }

    // Outlives the engine: the theme file's bindings read it until the end.
    ThemeControl control;
    QQmlEngine engine;
    engine.addImportPath(QuilloraTest::qmlImportDir());
    // Set before any theme is made, so that a theme file can already resolve the name themeControl
    // when it is loaded.
    engine.rootContext()->setContextProperty(QStringLiteral("themeControl"), &control);
    QQmlComponent component(&engine);
    // The import registers the module's types. The items do not mention Theme, so their themes
    // come into being only through the themeOf() calls below, in the order of those calls.
    component.setData(
        "import QtQuick 2.15\nimport org.vesk.quillora 2.16\n"
        "Item { objectName: \"root\"\n"
        "    Item { objectName: \"view\" }\n"
        "    Item { objectName: \"view2\" }\n"
        "    Item { objectName: \"comp\" }\n"
        "}",
        QUrl(QStringLiteral("qrc:/tst_basictheme_child.qml")));
    QScopedPointer<QObject> root(component.create());
    if (!root) {
        // An own exit code for QML that failed to load, for instance when the module is not found;
        // the tests expect 0 and stop there.
        return 3;
    }
    const QList<QQuickItem *> items = root->findChildren<QQuickItem *>();
    PlatformTheme *rootTheme = themeOf(root.data());
    QList<PlatformTheme *> themes{rootTheme};
    for (const char *name : {"view", "view2", "comp"}) {
        QQuickItem *item = root->findChild<QQuickItem *>(QString::fromLatin1(name));
        PlatformTheme *theme = themeOf(item);
        // view and view2 get the same set on purpose: a change must reach both, not just the first
        // theme that uses it.
        theme->setColorSet(qstrcmp(name, "comp") == 0 ? PlatformTheme::Complementary : PlatformTheme::View);
        theme->setInherit(false);
        themes << theme;
    }
    // The indexes follow the order of creation: 0 root, 1 view, 2 view2, 3 comp. The getters are
    // called anew on each run, so the second run shows the colours after the change.
    const auto print = [&](const QString &prefix) {
        out << prefix << "root.text: " << hex(themes.at(0)->textColor()) << '\n';
        out << prefix << "root.background: " << hex(themes.at(0)->backgroundColor()) << '\n';
        out << prefix << "view.background: " << hex(themes.at(1)->backgroundColor()) << '\n';
        out << prefix << "view2.background: " << hex(themes.at(2)->backgroundColor()) << '\n';
        out << prefix << "comp.background: " << hex(themes.at(3)->backgroundColor()) << '\n';
    };
    print(QString());

    // The base implementation: the named icon of the current theme (the module's own here),
    // whatever the colour; the name alone is enough from QML.
    QIcon plain;
    // Called by name with the colour left out, as QML would do it. If no such one-argument form
    // could be invoked, plain would stay null and "missing" would be printed.
    QMetaObject::invokeMethod(rootTheme, "iconFromTheme", Q_RETURN_ARG(QIcon, plain), Q_ARG(QString, QStringLiteral("go-next")));
    const QIcon coloured = rootTheme->iconFromTheme(QStringLiteral("go-next"), QColor(QStringLiteral("#ff0000")));
    out << "icon: " << (plain.isNull() ? "missing" : plain.name()) << '\n';
    out << "coloured icon: " << (coloured.isNull() ? "missing" : coloured.name()) << '\n';
    // Two null icons would also give equal images, so "yes" means something only together with the
    // two names printed above.
    out << "same pixels: " << (plain.pixmap(16).toImage() == coloured.pixmap(16).toImage() ? "yes" : "no") << '\n';
    out << "unknown icon: " << (rootTheme->iconFromTheme(QStringLiteral("no-such-icon-here")).isNull() ? "null" : "found") << '\n';

    // Drops what was recorded while the themes were set up, so the log line holds only what the
    // change below causes.
    control.log.clear();
    // Any other argument, such as "change background", takes the second branch.
    if (args.value(0) == QLatin1String("change text")) {
        control.setText(QColor(QStringLiteral("#bb0000")));
    } else {
        control.setViewBackground(QColor(QStringLiteral("#0a0b0c")));
    }
    // No event loop runs between the change and this output, so an update that was merely queued
    // would still show the old colours here.
    print(QStringLiteral("after "));
    out << "log: " << control.log.join(QLatin1Char('|')) << '\n';
    return 0;
}

// Starts from the caller's environment but drops the style and logging settings, which could
// otherwise pick another style or alter the messages compared. An empty style leaves the variable
// unset rather than set to an empty value.
QProcessEnvironment environment(const QString &style)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    env.remove(QStringLiteral("QUILLORA_FORCE_STYLE"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!style.isEmpty()) {
        env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), style);
    }
    return env;
}

// The child's messages, without the platform's note about its runtime directory.
QStringList messages(const QString &errors)
{
    QStringList lines;
    // Skipping empty parts keeps the final line break from adding an empty message at the end of
    // the list.
    const QStringList all = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : all) {
        if (!line.startsWith(QLatin1String("QStandardPaths:"))) {
            lines << line;
        }
    }
    return lines;
}

// Part of an expected warning that is compared as a whole, so it must match the location the child
// reports for its theme files.
const QString styleUrl = QStringLiteral("qrc:/android_rcc_bundle/qml/org/vesk/quillora.2/styles/");
} // namespace

class tst_BasicTheme : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test and each data row, so a colour set or group chosen in one does not
    // carry over to the next.
    QQuickItem *m_root = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Before the first theme: the built-in definition takes its fonts from here.
        QFont font = QGuiApplication::font();
        font.setPointSizeF(11);
        QGuiApplication::setFont(font);
        // This process imports no QML module, so the type is registered by hand for themeOf(),
        // under a URI of the tests' own.
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
    }

    void init()
    {
        m_root = new QQuickItem;
    }

    void cleanup()
    {
        delete m_root;
    }

    void basicThemeWithoutStylePlugin()
    {
        // Compares the exact class name as text; a qobject_cast would also accept a subclass.
        QCOMPARE(themeOf(m_root)->metaObject()->className(), "Quillora::BasicTheme");
    }

    void colorSets_data()
    {
        QTest::addColumn<int>("colorSet");
        QTest::addColumn<QStringList>("colours"); // text, background, alternate background, hover, focus

        QTest::newRow("View") << int(PlatformTheme::View) << QStringList{"#31363b", "#fcfcfc", "#eff0f1", "#2196f3", "#2196f3"};
        QTest::newRow("Window") << int(PlatformTheme::Window) << QStringList{"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"};
        QTest::newRow("Button") << int(PlatformTheme::Button) << QStringList{"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"};
        QTest::newRow("Selection") << int(PlatformTheme::Selection) << QStringList{"#eff0fa", "#2196f3", "#1d99f3", "#2196f3", "#2196f3"};
        QTest::newRow("Tooltip") << int(PlatformTheme::Tooltip) << QStringList{"#eff0f1", "#31363b", "#4d4d4d", "#2196f3", "#2196f3"};
        QTest::newRow("Complementary") << int(PlatformTheme::Complementary)
                                       << QStringList{"#eff0f1", "#31363b", "#3b4045", "#2196f3", "#2196f3"};
        QTest::newRow("Header uses the window colours")
            << int(PlatformTheme::Header) << QStringList{"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"};
        // ColorSetCount is the number of sets and not a set itself. The theme still stores and
        // returns it, but falls back to the window colours.
        QTest::newRow("count value uses the window colours")
            << int(PlatformTheme::ColorSetCount) << QStringList{"#31363b", "#eff0f1", "#bdc3c7", "#2196f3", "#2196f3"};
    }

    void colorSets()
    {
        QFETCH(int, colorSet);
        QFETCH(QStringList, colours);

        PlatformTheme *theme = themeOf(m_root);
        theme->setColorSet(PlatformTheme::ColorSet(colorSet));
        QCOMPARE(int(theme->colorSet()), colorSet);
        // The outer parentheses keep the commas of the braced list from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QStringList{hex(theme->textColor()), hex(theme->backgroundColor()), hex(theme->alternateBackgroundColor()),
                              hex(theme->hoverColor()), hex(theme->focusColor())}),
                 colours);
        // The common colours do not depend on the set.
        QCOMPARE(hex(theme->negativeTextColor()), QStringLiteral("#da4453"));
        QCOMPARE(hex(theme->highlightedTextColor()), QStringLiteral("#eff0fa"));
    }

    // In HSV terms, the expected colours of Inactive have half the saturation at the same value,
    // and those of Disabled also have the value scaled to about 0.8. For the negative colour
    // #da4453 the highest channel is 218 and the lowest 68, a spread of 150. Inactive keeps 218
    // and halves the spread to 75, giving #da8f96; Disabled lowers 218 to 174 with a spread of 60,
    // giving #ae7278. Both groups yield opaque colours, so textColor and disabledTextColor, which
    // differ only in alpha, become equal.
    void colorGroups_data()
    {
        QTest::addColumn<int>("colorGroup");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("expected");

        QTest::newRow("active keeps the colour") << int(PlatformTheme::Active) << QByteArray("textColor") << "#31363b";
        QTest::newRow("active keeps the alpha") << int(PlatformTheme::Active) << QByteArray("disabledTextColor") << "#9931363b";
        QTest::newRow("disabled text") << int(PlatformTheme::Disabled) << QByteArray("textColor") << "#2b2d2f";
        QTest::newRow("disabled drops the alpha") << int(PlatformTheme::Disabled) << QByteArray("disabledTextColor") << "#2b2d2f";
        QTest::newRow("disabled highlight") << int(PlatformTheme::Disabled) << QByteArray("highlightColor") << "#6e9dc2";
        QTest::newRow("disabled negative") << int(PlatformTheme::Disabled) << QByteArray("negativeTextColor") << "#ae7278";
        QTest::newRow("inactive text") << int(PlatformTheme::Inactive) << QByteArray("textColor") << "#36383b";
        QTest::newRow("inactive drops the alpha") << int(PlatformTheme::Inactive) << QByteArray("disabledTextColor") << "#36383b";
        QTest::newRow("inactive background") << int(PlatformTheme::Inactive) << QByteArray("backgroundColor") << "#f0f0f1";
        QTest::newRow("inactive negative") << int(PlatformTheme::Inactive) << QByteArray("negativeTextColor") << "#da8f96";
    }

    void colorGroups()
    {
        QFETCH(int, colorGroup);
        QFETCH(QByteArray, property);
        QFETCH(QString, expected);

        PlatformTheme *theme = themeOf(m_root);
        theme->setColorGroup(PlatformTheme::ColorGroup(colorGroup));
        // A property name the theme does not have yields an empty variant and so "invalid", which
        // makes a misspelt row fail.
        QCOMPARE(hex(theme->property(property.constData()).value<QColor>()), expected);
        // And back: the definition's colour, unchanged.
        theme->setColorGroup(PlatformTheme::Normal);
        QCOMPARE(hex(theme->textColor()), QStringLiteral("#31363b"));
    }

    void invalidColorGroupIsIgnored()
    {
        PlatformTheme *theme = themeOf(m_root);
        // Starts from a group other than the default, so keeping the old group can be told apart
        // from falling back to Normal.
        theme->setColorGroup(PlatformTheme::Inactive);
        // The expected message has to be announced before the call that causes it.
        QuilloraTest::ignoreMessage(QtWarningMsg, "Invalid value 7 for Theme.colorGroup ignored.");
        theme->setColorGroup(PlatformTheme::ColorGroup(7));
        QCOMPARE(theme->colorGroup(), PlatformTheme::Inactive);
        // The palette holds the group as well, and the rejected value must not reach it either.
        QCOMPARE(theme->palette().currentColorGroup(), QPalette::Inactive);
    }

    void fonts()
    {
        PlatformTheme *theme = themeOf(m_root);
        // The 11 is the size initTestCase() gave the application font, which differs from the
        // small font's 9 expected below.
        QCOMPARE(theme->defaultFont().pointSizeF(), 11.0);
        QCOMPARE(theme->smallFont().pointSizeF(), 9.0);
        QCOMPARE(theme->smallFont().family(), theme->defaultFont().family());
    }

    void definitionDefaults()
    {
        BasicThemeDefinition definition;
        const QMetaObject *mo = definition.metaObject();
        // Table order is property order; a sample of each group, with the alpha-first form.
        const QList<QPair<int, QPair<const char *, const char *>>> rows{
            {0, {"textColor", "#31363b"}},
            {1, {"disabledTextColor", "#9931363b"}},
            {20, {"buttonTextColor", "#31363b"}},
            {32, {"selectionAlternateBackgroundColor", "#1d99f3"}},
            {37, {"tooltipAlternateBackgroundColor", "#4d4d4d"}},
            {49, {"headerFocusColor", "#93cee9"}},
        };
        for (const auto &row : rows) {
            // Row numbers count from the definition's own first property; propertyOffset() skips
            // those inherited from QObject. A property inserted in the middle shifts the later
            // ones and fails the name check.
            const QMetaProperty property = mo->property(mo->propertyOffset() + row.first);
            QCOMPARE(property.name(), row.second.first);
            QCOMPARE(hex(property.read(&definition).value<QColor>()), QString::fromLatin1(row.second.second));
        }
        QCOMPARE(mo->property(mo->propertyOffset() + 50).name(), "defaultFont");
        QCOMPARE(mo->property(mo->propertyOffset() + 51).name(), "smallFont");
        // Indexes 0 to 51 make 52 properties; the total also catches one added at the end, which
        // the rows above would miss.
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 52);
    }

    void definitionWritesNotifyOnChange()
    {
        BasicThemeDefinition definition;
        int changes = 0;
        connect(&definition, &BasicThemeDefinition::changed, this, [&changes] {
            ++changes;
        });
        // Writes the value the property already has: the write succeeds but must not announce a
        // change.
        QVERIFY(definition.setProperty("viewBackgroundColor", QColor("#fcfcfc")));
        QCOMPARE(changes, 0);
        QVERIFY(definition.setProperty("viewBackgroundColor", QColor("#010203")));
        QCOMPARE(changes, 1);
        // Changes a copy of the current font, so bold is the only difference that can trigger the
        // signal.
        QFont font = definition.smallFont;
        font.setBold(true);
        QVERIFY(definition.setProperty("smallFont", font));
        QCOMPARE(changes, 2);
    }

    // The plug-in can be found and still return null from makePlatformTheme(), as TestStylePlugin
    // does; the item must then get the basic theme and not be left without one. Running in a child
    // keeps the added library path and the style out of this process.
    void stylePluginWithoutTheme()
    {
        const QuilloraTest::ChildResult result
            = QuilloraTest::runChild({QStringLiteral("plugin")}, environment(QStringLiteral("teststyle")));
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("factory")), QStringLiteral("found"));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("theme")), QStringLiteral("Quillora::BasicTheme"));
    }

    // One fresh process per style: the definition loads once per process.
    void themeFiles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<QStringList>("before"); // root text, root background, view, view2, comp background
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("log");

        // The built-in colours for the four items: root uses the Window set, view and view2 the
        // View set, comp the Complementary set.
        const QStringList defaults{"#31363b", "#eff0f1", "#fcfcfc", "#fcfcfc", "#31363b"};
        // With nothing bound to ThemeControl, the change has no effect. The note about the missing
        // file is a debug message and does not show up without a logging rule.
        QTest::newRow("no theme file") << QString() << "change background" << QStringList{} << defaults << defaults << QStringList{};
        // The file's view background follows ThemeControl, from #f0e0d0 to #0a0b0c, while root and
        // comp keep their colours. The log after the change names just the two View themes.
        QTest::newRow("pragma line removed, definition edits re-apply")
            << "PragmaStyle"
            << "change background" << QStringList{} << QStringList{"#102030", "#eff0f1", "#f0e0d0", "#f0e0d0", "#31363b"}
            << QStringList{"#102030", "#eff0f1", "#0a0b0c", "#0a0b0c", "#31363b"} << QStringList{"sync view", "sync view2"};
        // One faulty assignment discards the whole file: two warnings, then the defaults both
        // before and after the change.
        QTest::newRow("broken file")
            << "BrokenStyle"
            << "change background"
            << QStringList{"qn.quillora: " + styleUrl
                               + "BrokenStyle/Theme.qml:6:5: Cannot assign to non-existent property \"noSuchProperty\"",
                           "qn.quillora: Invalid Theme file, using default Basic theme."}
            << defaults << defaults << QStringList{};
        // The defaults stay until the root's first signal; the text change then syncs all four
        // themes, five log entries each, in order of creation. That is why the view backgrounds
        // turn to #f0e0d0 although only the text was changed. The background of comp ends up
        // invalid, which the log writes as #000000 and hex() as "invalid".
        QTest::newRow("foreign root, synced on its signals")
            << "ForeignStyle"
            << "change text"
            << QStringList{"qn.quillora: Warning: Theme implementations should use Quillora.BasicThemeDefinition for its root item"}
            << defaults << QStringList{"#bb0000", "#eff0f1", "#f0e0d0", "#f0e0d0", "invalid"}
            << QStringList{"colorSet root 1",          "text root #bb0000",       "background root #eff0f1", "primary root #2196f3",
                           "accent root #2196f3",      "colorSet view 0",         "text view #31363b",       "background view #f0e0d0",
                           "primary view #2196f3",     "accent view #2196f3",     "colorSet view2 0",        "text view2 #31363b",
                           "background view2 #f0e0d0", "primary view2 #2196f3",   "accent view2 #2196f3",    "colorSet comp 5",
                           "text comp #eff0f1",        "background comp #000000", "primary comp #2196f3",    "accent comp #2196f3"};
    }

    void themeFiles()
    {
        QFETCH(QString, style);
        QFETCH(QString, change);
        QFETCH(QStringList, expectedMessages);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, log);

        const QuilloraTest::ChildResult result = QuilloraTest::runChild({change}, environment(style));
        QCOMPARE(result.exitCode, 0);
        // Compares the full list, so an additional warning fails the row as much as a missing one.
        QCOMPARE(messages(result.errors), expectedMessages);
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        const QStringList keys{"root.text", "root.background", "view.background", "view2.background", "comp.background"};
        QStringList seenBefore;
        QStringList seenAfter;
        for (const QString &key : keys) {
            seenBefore << QuilloraTest::lineValue(lines, key);
            seenAfter << QuilloraTest::lineValue(lines, QStringLiteral("after ") + key);
        }
        QCOMPARE(seenBefore, before);
        QCOMPARE(seenAfter, after);
        // An empty log line would split into one empty string; skipping empty parts turns it into
        // the empty list the rows expect.
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("log")).split(QLatin1Char('|'), Qt::SkipEmptyParts), log);
    }

    void iconFromTheme()
    {
        // The argument only selects which colour changes at the end; the icon lines are printed
        // before that and do not depend on it.
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({QStringLiteral("change background")}, environment(QString()));
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("icon")), QStringLiteral("go-next"));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("coloured icon")), QStringLiteral("go-next"));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("same pixels")), QStringLiteral("yes"));
        QCOMPARE(QuilloraTest::lineValue(lines, QStringLiteral("unknown icon")), QStringLiteral("null"));
    }

    void missingFileIsADebugMessage()
    {
        QProcessEnvironment env = environment(QString());
        // Added after environment() has removed the variable, so this rule is the only one the
        // child sees.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qn.quillora.debug=true"));
        const QuilloraTest::ChildResult result = QuilloraTest::runChild({QStringLiteral("change background")}, env);
        QCOMPARE(result.exitCode, 0);
        // Looks for the one line instead of comparing the list, since the rule may let other debug
        // messages of the category through.
        QVERIFY2(messages(result.errors).contains(QStringLiteral("qn.quillora: No Theme file found, using default Basic theme")),
                 qPrintable(result.errors));
    }
};

// Names child() as the function that serves the runChild() calls above; the strings passed there
// arrive as its args.
QUILLORA_TEST_MAIN_WITH_CHILD(tst_BasicTheme, child)

#include "tst_basictheme.moc"
