/*
 * Tests Units and its IconSizes: sizes taken from the application font, durations, wheel scroll
 * lines, icon rounding and the deprecated members with their reports. Most tests change
 * process-wide state, such as the application font or the style hints, then compare the values
 * read back and the signal counts of spies. init() keeps that state and cleanup() puts it back
 * around every test run. Reports depend on earlier reads in the same process, so their test starts
 * children that run child() with the reads to make as arguments.
 */
#include "quilloratest.h"
#include "units_p.h"

#include <Quillora/units.h>

#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QThread>

using namespace Quillora;

namespace
{
// Deprecated members report through a process-wide once-a-second record, so what a read
// prints depends on every earlier read in the process. This test reads them with the
// reports switched off; the reports themselves are checked in fresh child processes.
class QuietDeprecations
{
public:
    // setFilterRules() replaces the rules of an earlier call instead of adding to them, so keep to
    // one guard at a time: the end of an inner guard would switch the reports on again for the
    // outer one.
    QuietDeprecations()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qn.quillora.warning=false"));
    }
    ~QuietDeprecations()
    {
        QLoggingCategory::setFilterRules(QString());
    }
};

// The rows of deprecationReports_data() expect these texts word for word, so a change of wording
// in the library has to be made here too.
const char deprecatedWheelScrollLines[] = "Units.wheelScrollLines is deprecated (since 5.86): Use Qt.styleHints.wheelScrollLines instead";
const char deprecatedDevicePixelRatio[] = "Units.devicePixelRatio is deprecated (since 5.86): This returns 1 when using Qt HiDPI scaling.";
const char deprecatedFontMetrics[] = "Units.fontMetrics is deprecated (since 5.86): Create your own FontMetrics object instead.";

// Child: reads the deprecated members named in the arguments in order, from native code or
// ("qml:" prefix) from a QML expression; "wait" sleeps a little over a second.
int child(const QStringList &args)
{
    // The units are declared before the engine and so destroyed after it. The context property
    // holds a plain pointer without taking ownership, and the object behind it has to outlive the
    // engine.
    Units units;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("units"), &units);
    for (const QString &arg : args) {
        if (arg == QLatin1String("wait")) {
            QThread::msleep(1100);
        } else if (arg.startsWith(QLatin1String("qml:"))) {
            // The prefix is four characters long, so "qml:fontMetrics" leaves "fontMetrics" and
            // the expression becomes "units.fontMetrics".
            QQmlExpression expression(engine.rootContext(), nullptr, QStringLiteral("units.") + arg.mid(4));
            expression.evaluate();
            if (expression.hasError()) {
                // A failing expression and an unknown argument end with exit codes of their own, 3
                // and 2. The parent requires 0, so a mistyped member in a data row fails the test
                // instead of just printing nothing.
                return 3;
            }
        } else if (arg == QLatin1String("wheelScrollLines")) {
            // The returned value does not matter here; the read itself is what triggers a report.
            units.wheelScrollLines();
        } else if (arg == QLatin1String("devicePixelRatio")) {
            units.devicePixelRatio();
        } else if (arg == QLatin1String("fontMetrics")) {
            units.fontMetrics();
        } else {
            return 2;
        }
    }
    return 0;
}

// Starts from the current application font, so only the size differs between the fonts of a test.
// Setting a pixel size also makes pointSize() return -1, which devicePixelRatioOfApplicationFont()
// relies on.
QFont fontWithPixelSize(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

// One spy per signal of the units that follow the font, plus the icon sizes' sizeForLabels.
struct FontSpies {
    // Counting starts with construction, so a test creates the spies after its setup and before
    // the change it wants to observe. Earlier signals are not included.
    explicit FontSpies(Units *units)
        : gridUnit(units, &Units::gridUnitChanged)
        , smallSpacing(units, &Units::smallSpacingChanged)
        , mediumSpacing(units, &Units::mediumSpacingChanged)
        , largeSpacing(units, &Units::largeSpacingChanged)
        , sizeForLabels(units->iconSizes(), &IconSizes::sizeForLabelsChanged)
    {
    }
    // The order is grid unit, small, medium and large spacing, then the label size, so {1, 1, 1,
    // 1, 1} means that each signal came exactly once.
    QList<int> counts() const
    {
        return {gridUnit.count(), smallSpacing.count(), mediumSpacing.count(), largeSpacing.count(), sizeForLabels.count()};
    }
    QSignalSpy gridUnit;
    QSignalSpy smallSpacing;
    QSignalSpy mediumSpacing;
    QSignalSpy largeSpacing;
    QSignalSpy sizeForLabels;
};

// All overloads list the grid unit first, then the small, medium and large spacing. The lists are
// compared element by element, and customSizesStopFollowing() also finds the written value by its
// position, so the order has to stay the same everywhere.
QList<int> fontUnitsOf(const Units &units)
{
    return {units.gridUnit(), units.smallSpacing(), units.mediumSpacing(), units.largeSpacing()};
}

QList<int> fontUnitsOf(const FontUnits &units)
{
    return {units.gridUnit, units.smallSpacing, units.mediumSpacing, units.largeSpacing};
}

// Expected sizes are computed from the measured line height, since the height of a font with a
// given pixel size depends on the fonts installed. The calculation itself is checked with fixed
// numbers in fontUnits().
QList<int> fontUnitsOfFont(const QFont &font)
{
    return fontUnitsOf(fontUnitsForLineHeight(QFontMetricsF(font).height()));
}

// Gives one line per property: name, type, then "write", "constant" and "notify" with the signal
// name as they apply, always in this order. A writable property with a signal reads "gridUnit int
// write notify gridUnitChanged".
QString describe(const QMetaProperty &property)
{
    QString text = QString::fromLatin1(property.name()) + QLatin1Char(' ') + QString::fromLatin1(property.typeName());
    if (property.isWritable()) {
        text += QLatin1String(" write");
    }
    if (property.isConstant()) {
        text += QLatin1String(" constant");
    }
    if (property.hasNotifySignal()) {
        text += QLatin1String(" notify ") + QString::fromLatin1(property.notifySignal().name());
    }
    return text;
}

QStringList ownProperties(const QMetaObject &metaObject)
{
    QStringList properties;
    // Starting at the offset leaves out inherited properties such as objectName of QObject, so the
    // list holds only what the class itself declares.
    for (int i = metaObject.propertyOffset(); i < metaObject.propertyCount(); ++i) {
        properties << describe(metaObject.property(i));
    }
    return properties;
}

QStringList ownSignals(const QMetaObject &metaObject)
{
    QStringList names;
    for (int i = metaObject.methodOffset(); i < metaObject.methodCount(); ++i) {
        const QMetaMethod method = metaObject.method(i);
        // The meta-object lists slots and invokable methods along with the signals, so these have
        // to be filtered out.
        if (method.methodType() == QMetaMethod::Signal) {
            names << QString::fromLatin1(method.methodSignature());
        }
    }
    return names;
}
} // namespace

class tst_Units : public QObject
{
    Q_OBJECT

private:
    // Both members are taken anew before each test function and each data row, so they hold the
    // state from just before the current run.
    QFont m_applicationFont;
    int m_wheelScrollLines = 0;

private Q_SLOTS:
    void init()
    {
        m_applicationFont = QGuiApplication::font();
        m_wheelScrollLines = QGuiApplication::styleHints()->wheelScrollLines();
    }

    // Runs after a failed comparison too, although that leaves the test function early. Restoring
    // here rather than at the end of each test keeps a failure from changing the font or the
    // scroll lines for the tests that follow.
    void cleanup()
    {
        QGuiApplication::setFont(m_applicationFont);
        QGuiApplication::styleHints()->setWheelScrollLines(m_wheelScrollLines);
    }

    // Style plug-ins are built against this layout; QML sees the same names and types.
    void publishedInterface()
    {
        // The lists are compared in order, and the meta-object numbers properties and signals as
        // they are declared. Moving a declaration therefore fails this test just as renaming,
        // adding or removing one does.
        QCOMPARE(ownProperties(Units::staticMetaObject),
                 QStringList({
                     "gridUnit int write notify gridUnitChanged",
                     "iconSizes Quillora::IconSizes* constant",
                     "smallSpacing int write notify smallSpacingChanged",
                     "mediumSpacing int write notify mediumSpacingChanged",
                     "largeSpacing int write notify largeSpacingChanged",
                     "devicePixelRatio double notify devicePixelRatioChanged",
                     "veryLongDuration int write notify veryLongDurationChanged",
                     "longDuration int write notify longDurationChanged",
                     "shortDuration int write notify shortDurationChanged",
                     "veryShortDuration int write notify veryShortDurationChanged",
                     "humanMoment int write notify humanMomentChanged",
                     "toolTipDelay int write notify toolTipDelayChanged",
                     "wheelScrollLines int notify wheelScrollLinesChanged",
                     "fontMetrics QObject* constant",
                     "maximumInteger int constant",
                 }));
        QCOMPARE(ownSignals(Units::staticMetaObject),
                 QStringList({"gridUnitChanged()", "smallSpacingChanged()", "mediumSpacingChanged()", "largeSpacingChanged()",
                              "devicePixelRatioChanged()", "veryLongDurationChanged()", "longDurationChanged()", "shortDurationChanged()",
                              "veryShortDurationChanged()", "humanMomentChanged()", "toolTipDelayChanged()", "wheelScrollLinesChanged()"}));

        QCOMPARE(ownProperties(IconSizes::staticMetaObject),
                 QStringList({
                     "sizeForLabels int notify sizeForLabelsChanged",
                     "small int notify smallChanged",
                     "smallMedium int notify smallMediumChanged",
                     "medium int notify mediumChanged",
                     "large int notify largeChanged",
                     "huge int notify hugeChanged",
                     "enormous int notify enormousChanged",
                 }));
        // The lookup needs the normalized signature, without spaces or parameter names, and gives
        // -1 when there is no such method.
        QVERIFY(IconSizes::staticMetaObject.indexOfMethod("roundedIconSize(int)") >= 0);
    }

    void fontUnits_data()
    {
        // The rows fit these steps: the grid unit is the line height without its fraction, the
        // small spacing a quarter of that in whole numbers, the large spacing twice the small one,
        // and the medium spacing one and a half times the small one, rounded half up. For 18.7
        // this gives 18, then 18 / 4 = 4, 4 * 2 = 8 and 4 * 1.5 = 6.
        QTest::addColumn<qreal>("lineHeight");
        QTest::addColumn<QList<int>>("expected"); // gridUnit, small, medium, large spacing

        QTest::newRow("too small for spacings") << 3.9 << QList<int>{3, 0, 0, 0};
        QTest::newRow("smallest spacing") << 4.0 << QList<int>{4, 1, 2, 2};
        QTest::newRow("fraction dropped, not rounded") << 7.99 << QList<int>{7, 1, 2, 2};
        // Here the small spacing is 12 / 4 = 3, so the medium one is 3 * 1.5 = 4.5 and becomes 5.
        QTest::newRow("medium rounds half up from 4.5") << 12.0 << QList<int>{12, 3, 5, 6};
        QTest::newRow("just below the next step") << 15.99 << QList<int>{15, 3, 5, 6};
        QTest::newRow("typical") << 18.7 << QList<int>{18, 4, 6, 8};
        QTest::newRow("medium rounds half up from 7.5") << 22.5 << QList<int>{22, 5, 8, 10};
        QTest::newRow("large font") << 48.0 << QList<int>{48, 12, 18, 24};
        QTest::newRow("no height") << 0.0 << QList<int>{0, 0, 0, 0};
    }

    void fontUnits()
    {
        QFETCH(qreal, lineHeight);
        QFETCH(QList<int>, expected);
        QCOMPARE(fontUnitsOf(fontUnitsForLineHeight(lineHeight)), expected);
    }

    // A new units object and every later font change take the sizes from the application font.
    void followsApplicationFont()
    {
        const QFont small = fontWithPixelSize(10);
        const QFont large = fontWithPixelSize(40);
        // The font has to be in place before the units are created, because the next comparison
        // checks the sizes they start with.
        QGuiApplication::setFont(small);
        Units units;
        QCOMPARE(fontUnitsOf(units), fontUnitsOfFont(small));
        const int smallLabels = units.iconSizes()->sizeForLabels();
        QCOMPARE(smallLabels, units.iconSizes()->roundedIconSize(units.gridUnit()));

        FontSpies spies(&units);
        QGuiApplication::setFont(large);
        // The counts are read straight after setFont(), without running an event loop, so the
        // update has to arrive during that call. One font change must give one signal per size,
        // not several.
        QCOMPARE(spies.counts(), QList<int>({1, 1, 1, 1, 1}));
        QCOMPARE(fontUnitsOf(units), fontUnitsOfFont(large));
        // The comparison above takes its expected values from the library's own calculation, so
        // this fixed lower bound confirms separately that the size really grew with the font.
        QVERIFY(units.gridUnit() >= 40);
        QCOMPARE(units.iconSizes()->sizeForLabels(), units.iconSizes()->roundedIconSize(units.gridUnit()));
        // A grid unit of 40 or more rounds to an icon size of at least 32, well above the one for
        // the 10 pixel font.
        QVERIFY(units.iconSizes()->sizeForLabels() > smallLabels);
    }

    // Underlining changes the font but not its line height: the sizes are announced anyway.
    void fontChangeAnnouncedWithSameSizes()
    {
        QGuiApplication::setFont(fontWithPixelSize(16));
        Units units;
        const QList<int> before = fontUnitsOf(units);
        const int labels = units.iconSizes()->sizeForLabels();
        FontSpies spies(&units);
        // These two members do not depend on the font. Their spies make sure that a font change
        // announces only the sizes that follow it.
        QSignalSpy longDuration(&units, &Units::longDurationChanged);
        QSignalSpy small(units.iconSizes(), &IconSizes::smallChanged);

        QFont underlined = QGuiApplication::font();
        underlined.setUnderline(true);
        QGuiApplication::setFont(underlined);

        QCOMPARE(spies.counts(), QList<int>({1, 1, 1, 1, 1}));
        QCOMPARE(fontUnitsOf(units), before);
        QCOMPARE(units.iconSizes()->sizeForLabels(), labels);
        QCOMPARE(longDuration.count(), 0);
        QCOMPARE(small.count(), 0);
    }

    void customSizesStopFollowing_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("fromQml");

        // Each size is written once through its meta-property and once by a QML assignment, which
        // makes eight rows, as both ways have to stop the following.
        const char *properties[] = {"gridUnit", "smallSpacing", "mediumSpacing", "largeSpacing"};
        for (const char *property : properties) {
            QTest::addRow("%s native", property) << QString::fromLatin1(property) << false;
            QTest::addRow("%s from QML", property) << QString::fromLatin1(property) << true;
        }
    }

    // Writing any one of the four sizes freezes all four, not only the one written.
    void customSizesStopFollowing()
    {
        QFETCH(QString, property);
        QFETCH(bool, fromQml);

        QGuiApplication::setFont(fontWithPixelSize(10));
        Units units;
        QList<int> expected = fontUnitsOf(units);
        const int labels = units.iconSizes()->sizeForLabels();
        // Adding 77 to the grid unit, the largest of the four sizes, gives a number that differs
        // from all of them. A write of an equal value would be ignored, and then neither the
        // signal nor the freeze could be seen.
        const int written = expected.at(0) + 77;
        // Has to match the order of fontUnitsOf(), because the position found here is used as an
        // index into the expected list.
        static const QStringList order = {"gridUnit", "smallSpacing", "mediumSpacing", "largeSpacing"};
        // Only the written entry changes. In particular, a new grid unit does not recalculate the
        // spacings, which keep the values taken from the 10 pixel font.
        expected[order.indexOf(property)] = written;

        const QMetaProperty metaProperty = units.metaObject()->property(units.metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy writtenSpy(&units, metaProperty.notifySignal());
        if (fromQml) {
            // The engine lives only for this block. The units are on the stack and stay with the
            // test, since a context property does not take them over.
            QQmlEngine engine;
            engine.rootContext()->setContextProperty(QStringLiteral("units"), &units);
            QQmlExpression expression(engine.rootContext(), nullptr, QStringLiteral("units.%1 = %2").arg(property).arg(written));
            expression.evaluate();
            QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        } else {
            QVERIFY(metaProperty.write(&units, written));
        }
        QCOMPARE(writtenSpy.count(), 1);
        QCOMPARE(fontUnitsOf(units), expected);

        // Created after the write, so the signal of the write itself is not counted and every
        // count below has to be zero.
        FontSpies spies(&units);
        QGuiApplication::setFont(fontWithPixelSize(40));
        QCOMPARE(fontUnitsOf(units), expected);
        QCOMPARE(spies.counts(), QList<int>({0, 0, 0, 0, 0}));
        // The icon size for labels still follows the font, although silently.
        QVERIFY(units.iconSizes()->sizeForLabels() > labels);
    }

    void equalWritesChangeNothing_data()
    {
        QTest::addColumn<QString>("property");
        // The durations do not follow the font, so for their rows the final check only shows that
        // such a write leaves the four sizes following it.
        const char *properties[] = {"gridUnit",     "smallSpacing",  "mediumSpacing",     "largeSpacing", "veryLongDuration",
                                    "longDuration", "shortDuration", "veryShortDuration", "humanMoment",  "toolTipDelay"};
        for (const char *property : properties) {
            QTest::newRow(property) << QString::fromLatin1(property);
        }
    }

    void equalWritesChangeNothing()
    {
        QFETCH(QString, property);

        QGuiApplication::setFont(fontWithPixelSize(10));
        Units units;
        const QMetaProperty metaProperty = units.metaObject()->property(units.metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy spy(&units, metaProperty.notifySignal());
        // Writing back the value just read still has to succeed: an equal value is accepted and
        // then has no effect, neither a signal nor an end to the following.
        QVERIFY(metaProperty.write(&units, metaProperty.read(&units)));
        QCOMPARE(spy.count(), 0);

        // Still following the font.
        QGuiApplication::setFont(fontWithPixelSize(40));
        // For the size properties this is the important check: an equal write that counted as a
        // custom size would leave the values of the 10 pixel font in place.
        QCOMPARE(fontUnitsOf(units), fontUnitsOfFont(fontWithPixelSize(40)));
    }

    void durations_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("initial");

        QTest::newRow("veryLongDuration") << "veryLongDuration" << 400;
        QTest::newRow("longDuration") << "longDuration" << 200;
        QTest::newRow("shortDuration") << "shortDuration" << 100;
        QTest::newRow("veryShortDuration") << "veryShortDuration" << 50;
        QTest::newRow("humanMoment") << "humanMoment" << 2000;
        QTest::newRow("toolTipDelay") << "toolTipDelay" << 700;
    }

    // Durations are independent of the font, and writing them leaves the sizes following it.
    void durations()
    {
        QFETCH(QString, property);
        QFETCH(int, initial);

        QGuiApplication::setFont(fontWithPixelSize(10));
        Units units;
        const QMetaProperty metaProperty = units.metaObject()->property(units.metaObject()->indexOfProperty(qPrintable(property)));
        QCOMPARE(metaProperty.read(&units).toInt(), initial);

        QSignalSpy spy(&units, metaProperty.notifySignal());
        // 1234 differs from every initial value in the rows, so the write is a real change and has
        // to give exactly one signal.
        QVERIFY(metaProperty.write(&units, 1234));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(metaProperty.read(&units).toInt(), 1234);

        FontSpies spies(&units);
        QGuiApplication::setFont(fontWithPixelSize(40));
        QCOMPARE(metaProperty.read(&units).toInt(), 1234);
        // One signal each shows that the sizes were not frozen, unlike after a write to one of the
        // sizes themselves.
        QCOMPARE(spies.counts(), QList<int>({1, 1, 1, 1, 1}));
        QCOMPARE(fontUnitsOf(units), fontUnitsOfFont(fontWithPixelSize(40)));
    }

    void wheelScrollLines_data()
    {
        // Steps: "platform N" changes the platform value, "repeat" re-announces the platform's
        // current value, "native N" calls setWheelScrollLines(N).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("values"); // after each step
        QTest::addColumn<QList<int>>("emitted"); // total wheelScrollLinesChanged after each step

        // Signal counts are running totals, not counts per step: two platform changes give 1 and
        // then 2.
        QTest::newRow("follows the platform") << QStringList{"platform 7", "platform 9"} << QList<int>{7, 9} << QList<int>{1, 2};
        QTest::newRow("platform repeating itself") << QStringList{"platform 7", "repeat"} << QList<int>{7, 7} << QList<int>{1, 1};
        // The native 5 is the only change seen from outside. Both platform changes after it leave
        // the value at 5 and the total at 1.
        QTest::newRow("native value wins for good")
            << QStringList{"native 5", "platform 7", "platform 9"} << QList<int>{5, 5, 5} << QList<int>{1, 1, 1};
        QTest::newRow("native after platform") << QStringList{"platform 7", "native 2", "platform 8"} << QList<int>{7, 2, 2}
                                               << QList<int>{1, 2, 2};
        // The units already report 7 from the platform, so the native 7 changes nothing and is not
        // kept as an override. The platform's 8 therefore still comes through, as the second
        // signal.
        QTest::newRow("equal native value is no override")
            << QStringList{"platform 7", "native 7", "platform 8"} << QList<int>{7, 7, 8} << QList<int>{1, 1, 2};
        QTest::newRow("native changes stay native")
            << QStringList{"native 5", "native 6", "native 6"} << QList<int>{5, 6, 6} << QList<int>{1, 2, 2};
    }

    void wheelScrollLines()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, emitted);

        QStyleHints *hints = QGuiApplication::styleHints();
        // A known start value, used as the first step of none of the rows, so that the first step
        // is always a real change whatever the platform's own setting was.
        hints->setWheelScrollLines(3);
        QuietDeprecations quiet;
        Units units;
        QCOMPARE(units.wheelScrollLines(), 3);
        QSignalSpy spy(&units, &Units::wheelScrollLinesChanged);
        for (int i = 0; i < steps.size(); ++i) {
            // "platform 7" splits into a name and a number, while "repeat" has only one part. The
            // second part may therefore be read only in the two branches whose steps carry a
            // number.
            const QStringList step = steps.at(i).split(QLatin1Char(' '));
            if (step.at(0) == QLatin1String("platform")) {
                hints->setWheelScrollLines(step.at(1).toInt());
            } else if (step.at(0) == QLatin1String("repeat")) {
                // Setting the same number again would not make the style hints emit anything, so
                // the signal is sent by hand to show that the units compare the value before
                // passing it on.
                Q_EMIT hints->wheelScrollLinesChanged(hints->wheelScrollLines());
            } else {
                units.setWheelScrollLines(step.at(1).toInt());
            }
            QCOMPARE(units.wheelScrollLines(), values.at(i));
            // The value is read through the meta-object as well, the way QML gets it, and has to
            // agree with the getter.
            QCOMPARE(units.property("wheelScrollLines").toInt(), values.at(i));
            QCOMPARE(spy.count(), emitted.at(i));
        }
    }

    void wheelScrollLinesReadOnlyForQml()
    {
        QuietDeprecations quiet;
        Units units;
        units.setWheelScrollLines(4);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("units"), &units);
        // The property has no write accessor, so the assignment has to fail with an error and
        // leave the native 4 as it is. setWheelScrollLines() is open to native code only.
        QQmlExpression expression(engine.rootContext(), nullptr, QStringLiteral("units.wheelScrollLines = 9"));
        expression.evaluate();
        QVERIFY(expression.hasError());
        QCOMPARE(units.wheelScrollLines(), 4);
    }

    void roundedIconSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");

        // From 16 up to 63 the size goes down to the nearest of 16, 22, 32 and 48, so 21 gives 16
        // and 47 gives 32. Below 16, negative numbers included, and from 64 on it comes back
        // unchanged. The rows sit on both sides of each step, where a wrong comparison would show.
        const int rows[][2] = {{-5, -5}, {0, 0},   {15, 15}, {16, 16}, {21, 16}, {22, 22}, {31, 22},
                               {32, 32}, {47, 32}, {48, 48}, {63, 48}, {64, 64}, {65, 65}, {200, 200}};
        for (const auto &row : rows) {
            QTest::addRow("%d", row[0]) << row[0] << row[1];
        }
    }

    void roundedIconSize()
    {
        QFETCH(int, size);
        QFETCH(int, expected);
        Units units;
        QCOMPARE(units.iconSizes()->roundedIconSize(size), expected);
    }

    void fixedIconSizes_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("size");

        QTest::newRow("small") << "small" << 16;
        QTest::newRow("smallMedium") << "smallMedium" << 22;
        QTest::newRow("medium") << "medium" << 32;
        QTest::newRow("large") << "large" << 48;
        QTest::newRow("huge") << "huge" << 64;
        QTest::newRow("enormous") << "enormous" << 128;
    }

    void fixedIconSizes()
    {
        QFETCH(QString, property);
        QFETCH(int, size);

        Units units;
        IconSizes *sizes = units.iconSizes();
        // The icon sizes are a child of the units and are deleted with them, so the pointer is
        // valid only as long as the units are.
        QCOMPARE(sizes->parent(), &units);
        QCOMPARE(sizes->property(qPrintable(property)).toInt(), size);
        // The grid unit is written and then the font changed, the two things that affect other
        // sizes. The fixed ones must answer to neither.
        units.setGridUnit(units.gridUnit() + 5);
        QGuiApplication::setFont(fontWithPixelSize(40));
        QCOMPARE(sizes->property(qPrintable(property)).toInt(), size);
    }

    void constants()
    {
        Units units;
        // The largest value of a signed 32-bit int.
        QCOMPARE(units.maximumInteger(), 2147483647);
        QCOMPARE(units.property("maximumInteger").toInt(), 2147483647);
        // The property has to hand out the same object as the getter, not a second set of icon
        // sizes.
        QCOMPARE(units.property("iconSizes").value<IconSizes *>(), units.iconSizes());
    }

    void devicePixelRatio_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<double>("expected");

        // QFont returns -1 for the kind of size that was not set, so these first two rows are what
        // a real font gives. No ratio can be formed from them, and the result is 1.
        QTest::newRow("font in points") << -1 << 10 << 1.0;
        QTest::newRow("font in pixels") << 16 << -1 << 1.0;
        // The rows with two sizes fit the pixel size divided by 4/3 of the point size, but at
        // least 1: 40 / (10 * 4/3) = 3 and 20 / (12 * 4/3) = 1.25, while 10 / 16 = 0.625 is raised
        // to 1.
        QTest::newRow("ratio of three") << 40 << 10 << 3.0;
        QTest::newRow("ratio above one") << 20 << 12 << 1.25;
        QTest::newRow("ratio below one") << 10 << 12 << 1.0;
        // Dividing these sizes would be 0 / 0, which is not a number; the result has to be 1 all
        // the same.
        QTest::newRow("not a number") << 0 << 0 << 1.0;
    }

    void devicePixelRatio()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, pointSize);
        QFETCH(double, expected);
        QCOMPARE(devicePixelRatioForFontSizes(pixelSize, pointSize), expected);
    }

    // A QFont knows either its pixel or its point size, never both.
    void devicePixelRatioOfApplicationFont()
    {
        QuietDeprecations quiet;
        Units units;
        QFont font;
        font.setPointSize(20);
        QGuiApplication::setFont(font);
        // The sizes are 20 points with -1 pixels here and 40 pixels with -1 points below, so both
        // reads expect 1, like the first two rows of devicePixelRatio_data().
        QCOMPARE(units.devicePixelRatio(), 1.0);
        QGuiApplication::setFont(fontWithPixelSize(40));
        QCOMPARE(units.property("devicePixelRatio").toDouble(), 1.0);
    }

    void fontMetrics()
    {
        QQmlEngine engine;
        engine.addImportPath(QuilloraTest::qmlImportDir());
        QQmlComponent component(&engine);
        // The root object keeps the singleton in a property, which lets the test reach from C++
        // the same object that QML uses.
        component.setData("import QtQml 2.15\nimport org.vesk.quillora 2.0\nQtObject { property QtObject units: Units }", QUrl());
        // No style plug-in in this process: the module's singleton is the default units.
        QuilloraTest::ignoreMessage(QtWarningMsg, "Failed to find a Quillora platform plugin");
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto singleton = qobject_cast<Units *>(root->property("units").value<QObject *>());
        QVERIFY(singleton);

        QuietDeprecations quiet;
        // A guarded pointer turns null when its object is deleted, so the later comparisons cannot
        // succeed with a stale address.
        QPointer<QObject> metrics = singleton->fontMetrics();
        QVERIFY(metrics);
        // Checked by class name, because QQuickFontMetrics is a private class of Qt Quick.
        QVERIFY(metrics->inherits("QQuickFontMetrics"));
        QCOMPARE(qmlEngine(metrics), &engine);
        // A second read has to return the object made by the first one, through the getter as well
        // as through the property.
        QCOMPARE(singleton->fontMetrics(), metrics.data());
        QCOMPARE(singleton->property("fontMetrics").value<QObject *>(), metrics.data());

        // This warning is expected although the deprecation reports are switched off at this
        // point, so the guard does not cover it.
        QuilloraTest::ignoreMessage(QtWarningMsg,
                                    "Units.fontMetrics.roundedIconSize is deprecated, use Units.iconSizes.roundedIconSize instead.");
        QVariant rounded;
        // invokeMethod() looks for a method with matching argument types, so the number and the
        // result both have to be passed as QVariant. The answer for 21 is 16, the same as from
        // IconSizes.
        QVERIFY(QMetaObject::invokeMethod(metrics, "roundedIconSize", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, 21)));
        QCOMPARE(rounded.toInt(), 16);

        // A units object of its own gets its own object, in the engine it belongs to.
        auto units = new Units;
        // Units created from C++ belong to no engine until they get a context, and without an
        // engine fontMetrics() returns null, as fontMetricsWithoutEngine() checks.
        QQmlEngine::setContextForObject(units, engine.rootContext());
        QPointer<QObject> ownMetrics = units->fontMetrics();
        QVERIFY(ownMetrics);
        QVERIFY(ownMetrics != metrics);
        // The units are on the heap so that they can be deleted here, before the engine. The
        // guarded pointer then shows that the metrics object went with them.
        delete units;
        QVERIFY(!ownMetrics);
    }

    void fontMetricsWithoutEngine()
    {
        QuietDeprecations quiet;
        Units units;
        QCOMPARE(units.fontMetrics(), nullptr);
    }

    void deprecationReports_data()
    {
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("wheelScrollLines") << QStringList{"wheelScrollLines"} << QStringList{deprecatedWheelScrollLines};
        QTest::newRow("devicePixelRatio") << QStringList{"devicePixelRatio"} << QStringList{deprecatedDevicePixelRatio};
        QTest::newRow("fontMetrics") << QStringList{"fontMetrics"} << QStringList{deprecatedFontMetrics};
        QTest::newRow("read from QML") << QStringList{"qml:wheelScrollLines", "qml:fontMetrics"}
                                       << QStringList{deprecatedWheelScrollLines, deprecatedFontMetrics};
        // The last read repeats the first within the same second and so prints nothing, although
        // reads of two other members came between them.
        QTest::newRow("each member on its own")
            << QStringList{"wheelScrollLines", "devicePixelRatio", "fontMetrics", "wheelScrollLines"}
            << QStringList{deprecatedWheelScrollLines, deprecatedDevicePixelRatio, deprecatedFontMetrics};
        // The first read prints the message, and the next four, the QML one included, are only
        // counted. After the wait the next read prints the message again, followed by the count of
        // 4. One more read is counted, and the read after the second wait prints the message and
        // the count of 1.
        QTest::newRow("repeats counted") << QStringList{"wheelScrollLines", "wheelScrollLines", "qml:wheelScrollLines",
                                                        "wheelScrollLines", "wheelScrollLines", "wait",
                                                        "wheelScrollLines", "wheelScrollLines", "wait",
                                                        "wheelScrollLines"}
                                         << QStringList{deprecatedWheelScrollLines, deprecatedWheelScrollLines,
                                                        "Previous message repeats 4 times.", deprecatedWheelScrollLines,
                                                        "Previous message repeats 1 times."};
        // Nothing was held back between the two reads, so the second report comes without a line
        // about repeats.
        QTest::newRow("nothing to count") << QStringList{"fontMetrics", "wait", "fontMetrics"}
                                          << QStringList{deprecatedFontMetrics, deprecatedFontMetrics};
        // Only the wheel scroll lines were read twice before the wait, so only their second report
        // is followed by a count. The very last read is held back, and its count is not printed
        // because the child ends first.
        QTest::newRow("counted per member") << QStringList{"devicePixelRatio", "wheelScrollLines", "wheelScrollLines", "wait",
                                                           "devicePixelRatio", "wheelScrollLines", "wheelScrollLines"}
                                            << QStringList{deprecatedDevicePixelRatio, deprecatedWheelScrollLines,
                                                           deprecatedDevicePixelRatio, deprecatedWheelScrollLines,
                                                           "Previous message repeats 1 times."};
    }

    // The record lives for the whole process: each row runs in a fresh one.
    void deprecationReports()
    {
        QFETCH(QStringList, reads);
        QFETCH(QStringList, messages);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Gives the child's messages the form that quilloraMessages() is meant to read, whatever
        // pattern is set in the tester's own environment.
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QuilloraTest::messagePattern);
        // Rules inherited from the environment could switch off the very warnings this test waits
        // for.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        const QuilloraTest::ChildResult result = QuilloraTest::runChild(reads, env);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(QuilloraTest::quilloraMessages(result.errors), messages);
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_Units, child)

#include "tst_units.moc"
