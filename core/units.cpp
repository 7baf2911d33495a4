#include "units.h"

#include "loggingcategory_p.h"
#include "units_p.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStyleHints>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace Quillora
{

namespace
{
qint64 monotonicNanoseconds()
{
    using namespace std::chrono;
    // The steady clock never runs backwards, so a change of the system time cannot upset the
    // intervals measured with it.
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// Deprecated members are read in bindings, often many times a second: report each member at
// most once a second and say how many reports were swallowed in between.
void reportDeprecation(const QString &name, QLatin1String since, QLatin1String message)
{
    // Member name -> (time of the last printed report, reports suppressed since then).
    static QHash<QString, std::pair<qint64, int>> record;

    auto it = record.find(name);
    if (it == record.end()) {
        it = record.insert(name, {0, 0});
    }
    const qint64 now = monotonicNanoseconds();
    // Reads at 0, 0.3, 0.6 and 1.2 seconds after a printed report show the effect: the middle two
    // are only counted, and the last prints again with a count of 2. The count appears only with
    // the next printed report, so repeats after the final one stay unmentioned.
    if (now - it->first > 999999999) {
        qCWarning(QuilloraLog).nospace().noquote() << name << " is deprecated (since " << since << "): " << message;
        if (it->second > 0) {
            qCWarning(QuilloraLog) << "Previous message repeats" << it->second << "times.";
        }
        *it = {now, 0};
    } else {
        ++it->second;
    }
}

// Built at run time by fontMetrics(). The added function keeps old QML callers working by
// forwarding to the icon sizes.
const char fontMetricsDocument[]
    = "import QtQuick 2.14\n"
      "import org.vesk.quillora 2.0\n"
      "FontMetrics {\n"
      "    function roundedIconSize(size) {\n"
      "        console.warn(\"Units.fontMetrics.roundedIconSize is deprecated, use Units.iconSizes.roundedIconSize instead.\");\n"
      "        return Units.iconSizes.roundedIconSize(size)\n"
      "    }\n"
      "}\n";
} // namespace

// Everything derives from the truncated grid unit, so rounding carries through. A line height of
// 22.6 gives a grid unit of 22, small spacing 5 (22 / 4), medium 8 (7.5 rounded away from zero)
// and large 10, not the 11 that half the grid unit would be.
FontUnits fontUnitsForLineHeight(qreal lineHeight)
{
    FontUnits units;
    units.gridUnit = int(lineHeight);
    units.smallSpacing = units.gridUnit / 4;
    units.mediumSpacing = int(std::lround(units.smallSpacing * 1.5));
    units.largeSpacing = units.smallSpacing * 2;
    return units;
}

// The factor 0.75 is points per pixel at 96 dpi: 32 pixels for 12 points gives 24 / 12 = 2, while
// 16 pixels gives 1. A QFont reports -1 for the size it was not specified in, and the answer is
// then 1.
double devicePixelRatioForFontSizes(int pixelSize, int pointSize)
{
    if (pixelSize == -1 || pointSize == -1) {
        return 1.0;
    }
    const double ratio = double(pixelSize) * 0.75 / double(pointSize);
    // Reached when both sizes are 0, since 0 / 0 has no value.
    if (std::isnan(ratio)) {
        return 1.0;
    }
    return std::max(1.0, ratio);
}

// Member order matters: fontUnits is initialised from fontMetrics, so fontMetrics must stay
// declared before it. IconSizes receives the owner while the owner's d pointer is still unset, so
// its constructor must not call back into anything that reads d.
class Units::Private
{
public:
    explicit Private(Units *q)
        : fontMetrics(QGuiApplication::font())
        , fontUnits(fontUnitsForLineHeight(fontMetrics.height()))
        , wheelScrollLines(QGuiApplication::styleHints()->wheelScrollLines())
        , iconSizes(new IconSizes(q))
    {
    }

    ~Private()
    {
        // The QPointer is null if the object was never created or is already gone, and deleting
        // null does nothing.
        delete fontMetricsObject;
    }

    QFontMetricsF fontMetrics;
    FontUnits fontUnits;
    int veryLongDuration = 400;
    int longDuration = 200;
    int shortDuration = 100;
    int veryShortDuration = 50;
    int humanMoment = 2000;
    int toolTipDelay = 700;
    int wheelScrollLines;
    IconSizes *const iconSizes;
    QPointer<QObject> fontMetricsObject;
    // One flag covers the grid unit and all three spacings: changing any one of them stops the
    // font from updating the other three as well.
    bool customUnitsSet = false;
    bool customWheelScrollLinesSet = false;
};

Units::Units(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, [this](int lines) {
        if (d->customWheelScrollLinesSet || lines == d->wheelScrollLines) {
            return;
        }
        d->wheelScrollLines = lines;
        Q_EMIT wheelScrollLinesChanged();
    });

    // Skipped when there is no application object or it is not a GUI one, as only QGuiApplication
    // has the signal.
    if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::fontChanged, this, [this](const QFont &font) {
            // Renewed before the flag is checked, because fontLineHeight() reads these metrics
            // even when the units are custom.
            d->fontMetrics = QFontMetricsF(font);
            if (d->customUnitsSet) {
                return;
            }
            // All four values are replaced before the first signal, so a handler never sees a mix
            // of old and new sizes.
            d->fontUnits = fontUnitsForLineHeight(d->fontMetrics.height());
            // Announced even when a value stayed the same: a new font may change how a
            // component looks at an unchanged size.
            Q_EMIT gridUnitChanged();
            Q_EMIT smallSpacingChanged();
            Q_EMIT mediumSpacingChanged();
            Q_EMIT largeSpacingChanged();
            Q_EMIT d->iconSizes->sizeForLabelsChanged();
        });
    }
}

Units::~Units() = default;

int Units::gridUnit() const
{
    return d->fontUnits.gridUnit;
}

// Leaves the spacings alone: going from 18 to 30 keeps a small spacing of 4. A caller wanting them
// in proportion must set each one.
void Units::setGridUnit(int size)
{
    if (d->fontUnits.gridUnit == size) {
        return;
    }
    d->fontUnits.gridUnit = size;
    d->customUnitsSet = true;
    Q_EMIT gridUnitChanged();
}

IconSizes *Units::iconSizes() const
{
    return d->iconSizes;
}

int Units::smallSpacing() const
{
    return d->fontUnits.smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    if (d->fontUnits.smallSpacing == size) {
        return;
    }
    d->fontUnits.smallSpacing = size;
    d->customUnitsSet = true;
    Q_EMIT smallSpacingChanged();
}

int Units::mediumSpacing() const
{
    return d->fontUnits.mediumSpacing;
}

void Units::setMediumSpacing(int size)
{
    if (d->fontUnits.mediumSpacing == size) {
        return;
    }
    d->fontUnits.mediumSpacing = size;
    d->customUnitsSet = true;
    Q_EMIT mediumSpacingChanged();
}

int Units::largeSpacing() const
{
    return d->fontUnits.largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    if (d->fontUnits.largeSpacing == size) {
        return;
    }
    d->fontUnits.largeSpacing = size;
    d->customUnitsSet = true;
    Q_EMIT largeSpacingChanged();
}

double Units::devicePixelRatio() const
{
    reportDeprecation(QStringLiteral("Units.devicePixelRatio"), QLatin1String("5.86"),
                      QLatin1String("This returns 1 when using Qt HiDPI scaling."));
    // Read from the application on each call, so it is independent of custom units.
    const QFont font = QGuiApplication::font();
    return devicePixelRatioForFontSizes(font.pixelSize(), font.pointSize());
}

int Units::veryLongDuration() const
{
    return d->veryLongDuration;
}

// The duration setters need no flag, since nothing but a write changes these values. Returning
// early on an equal value spares bindings a needless re-evaluation.
void Units::setVeryLongDuration(int duration)
{
    if (d->veryLongDuration == duration) {
        return;
    }
    d->veryLongDuration = duration;
    Q_EMIT veryLongDurationChanged();
}

int Units::longDuration() const
{
    return d->longDuration;
}

void Units::setLongDuration(int duration)
{
    if (d->longDuration == duration) {
        return;
    }
    d->longDuration = duration;
    Q_EMIT longDurationChanged();
}

int Units::shortDuration() const
{
    return d->shortDuration;
}

void Units::setShortDuration(int duration)
{
    if (d->shortDuration == duration) {
        return;
    }
    d->shortDuration = duration;
    Q_EMIT shortDurationChanged();
}

int Units::veryShortDuration() const
{
    return d->veryShortDuration;
}

void Units::setVeryShortDuration(int duration)
{
    if (d->veryShortDuration == duration) {
        return;
    }
    d->veryShortDuration = duration;
    Q_EMIT veryShortDurationChanged();
}

int Units::humanMoment() const
{
    return d->humanMoment;
}

void Units::setHumanMoment(int duration)
{
    if (d->humanMoment == duration) {
        return;
    }
    d->humanMoment = duration;
    Q_EMIT humanMomentChanged();
}

int Units::toolTipDelay() const
{
    return d->toolTipDelay;
}

void Units::setToolTipDelay(int delay)
{
    if (d->toolTipDelay == delay) {
        return;
    }
    d->toolTipDelay = delay;
    Q_EMIT toolTipDelayChanged();
}

int Units::wheelScrollLines() const
{
    reportDeprecation(QStringLiteral("Units.wheelScrollLines"), QLatin1String("5.86"),
                      QLatin1String("Use Qt.styleHints.wheelScrollLines instead"));
    // Code in this class reads the field directly, as this getter would log a deprecation warning.
    return d->wheelScrollLines;
}

void Units::setWheelScrollLines(int lines)
{
    if (d->wheelScrollLines == lines) {
        return;
    }
    d->wheelScrollLines = lines;
    d->customWheelScrollLinesSet = true;
    Q_EMIT wheelScrollLinesChanged();
}

QObject *Units::fontMetrics() const
{
    reportDeprecation(QStringLiteral("Units.fontMetrics"), QLatin1String("5.86"),
                      QLatin1String("Create your own FontMetrics object instead."));
    // Tried again while there is none: a units object may only get its engine after a
    // first native read.
    if (!d->fontMetricsObject) {
        // Null until the object is associated with a QML engine.
        if (QQmlEngine *engine = qmlEngine(this)) {
            QQmlComponent component(engine);
            component.setData(QByteArray(fontMetricsDocument), QUrl(QStringLiteral("units")));
            // If the document does not compile or creation fails, the pointer stays null and the
            // next read tries again.
            if (component.isReady()) {
                d->fontMetricsObject = component.create();
                if (d->fontMetricsObject) {
                    // Ours to delete, never the garbage collector's.
                    QQmlEngine::setObjectOwnership(d->fontMetricsObject, QQmlEngine::CppOwnership);
                }
            }
        }
    }
    return d->fontMetricsObject;
}

int Units::maximumInteger() const
{
    return std::numeric_limits<int>::max();
}

qreal Units::fontLineHeight() const
{
    // Unrounded and unaffected by setGridUnit(): with a line height of 18.6 and a custom grid unit
    // of 30, this still returns 18.6.
    return d->fontMetrics.height();
}

} // namespace Quillora

/*!
    \qmltype Units
    \instantiates Quillora::Units
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-theme
    \since org.vesk.quillora 2.0
    \brief The sizes, spacings and durations that the components share.

    A singleton. The grid unit is the line height of the application font, and the spacings
    derive from it, so that a layout sized in units follows the user's font size; they keep
    following the font until one of them is written. Durations are for animations: use them
    rather than numbers of one's own, so that the whole interface moves at one pace.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Rectangle {
        implicitWidth: Q.Units.gridUnit * 10
        implicitHeight: Q.Units.gridUnit * 2 + Q.Units.largeSpacing
        Behavior on opacity { NumberAnimation { duration: Q.Units.shortDuration } }
        Q.Icon {
            anchors.centerIn: parent
            width: Q.Units.iconSizes.smallMedium
            height: width
            source: "document-open"
        }
    }
    \endqml

    A style plug-in may supply its own units object; the defaults below are this one's.
*/

/*!
    \qmlproperty int Units::gridUnit
    The basic unit of length of the components: the line height of the application font, in
    logical pixels. It follows font changes until it is written.
*/

/*!
    \qmlproperty IconSizes Units::iconSizes
    \readonly
    The standard icon sizes:
    \table
    \header \li Property \li Size
    \row \li \c iconSizes.small \li 16
    \row \li \c iconSizes.smallMedium \li 22
    \row \li \c iconSizes.medium \li 32
    \row \li \c iconSizes.large \li 48
    \row \li \c iconSizes.huge \li 64
    \row \li \c iconSizes.enormous \li 128
    \row \li \c iconSizes.sizeForLabels \li the size of these nearest below the font's line
         height, to sit beside a line of text
    \endtable
    \c{iconSizes.roundedIconSize(size)} rounds a size from 16 to 63 down to the nearest
    standard size (16, 22, 32 or 48) and returns others unchanged.
*/

/*!
    \qmlproperty int Units::smallSpacing
    The space between closely related items: a quarter of \l gridUnit unless written.
*/

/*!
    \qmlproperty int Units::mediumSpacing
    One and a half times \l smallSpacing (rounded) unless written.
*/

/*!
    \qmlproperty int Units::largeSpacing
    The space between groups of items: twice \l smallSpacing unless written.
*/

/*!
    \qmlproperty real Units::devicePixelRatio
    \readonly
    \deprecated
    1 whenever Qt's own high-DPI scaling is in use, which it always is in Qt 5.15 applications
    that enable it; otherwise the ratio of the font's pixel size to its point size.
*/

/*!
    \qmlproperty int Units::veryLongDuration
    The duration of long, deliberate animations, in milliseconds: 400 by default.
*/

/*!
    \qmlproperty int Units::longDuration
    The duration of most animations that move or open something, in milliseconds: 200 by
    default.
*/

/*!
    \qmlproperty int Units::shortDuration
    The duration of small transitions, such as a hover highlight, in milliseconds: 100 by
    default.
*/

/*!
    \qmlproperty int Units::veryShortDuration
    The duration of the quickest feedback, in milliseconds: 50 by default.
*/

/*!
    \qmlproperty int Units::humanMoment
    The time a person takes to notice and read a short message, in milliseconds: 2000 by
    default. Use it for transient notices and for how long to wait before acting on a pause.
*/

/*!
    \qmlproperty int Units::toolTipDelay
    How long the pointer rests on an item before its tool tip shows, in milliseconds: 700 by
    default.
*/

/*!
    \qmlproperty int Units::wheelScrollLines
    \readonly
    \deprecated
    The number of lines one wheel notch scrolls, as the platform sets it. Use
    \c Qt.styleHints.wheelScrollLines instead.
*/

/*!
    \qmlproperty QtObject Units::fontMetrics
    \readonly
    \deprecated
    A \l [QML] {QtQuick::FontMetrics}{FontMetrics} object of the application font, made on first
    use. Its \c roundedIconSize() warns and forwards to \c{iconSizes.roundedIconSize()}.
*/

/*!
    \qmlproperty int Units::maximumInteger
    \readonly
    The largest value an \c int property can hold, for code that needs "no limit".
*/

/*!
    \class Quillora::Units
    \inmodule QN5Quillora2
    \inheaderfile Quillora/units.h
    \brief The object behind the QML singleton \l [QML] Units.

    The grid unit and the spacings follow the application font until any of them is written;
    \c wheelScrollLines follows the platform until setWheelScrollLines() is called. A style
    plug-in may supply its own instance.
*/

/*!
    \fn Quillora::Units::Units(QObject *parent)

    Constructs the units with the given \a parent. The grid unit and the spacings are taken
    from the line height of the application font and follow it when it changes;
    wheelScrollLines is the platform's value and follows it too.
*/

/*!
    \fn Quillora::Units::~Units()

    Destroys the units, and the font metrics object if fontMetrics made one.
*/

/*!
    \property Quillora::Units::gridUnit
    \brief the basic unit of length of the components, in logical pixels.

    The line height of the application font by default. Writing it, or any of the spacings,
    stops the grid unit and the spacings from following font changes.
*/

/*!
    \property Quillora::Units::iconSizes
    \brief the standard icon sizes.

    The object is a child of the units and lives as long as they do.
*/

/*!
    \property Quillora::Units::smallSpacing
    \brief the space between closely related items.

    A quarter of the font's line height (rounded down) by default. Writing it stops the grid
    unit and the spacings from following font changes.
*/

/*!
    \property Quillora::Units::mediumSpacing
    \brief the space between items of a group.

    One and a half times the default smallSpacing, rounded, by default. Writing it stops the
    grid unit and the spacings from following font changes.
*/

/*!
    \property Quillora::Units::largeSpacing
    \brief the space between groups of items.

    Twice the default smallSpacing by default. Writing it stops the grid unit and the
    spacings from following font changes.
*/

/*!
    \property Quillora::Units::devicePixelRatio
    \brief the ratio of the application font's pixel size to its point size.
    \deprecated

    1 when the font has no pixel size or no point size, and never less than 1; with Qt's own
    high-DPI scaling it is 1. Each read logs a deprecation warning, at most once a second.
*/

/*!
    \property Quillora::Units::veryLongDuration
    \brief the duration of long, deliberate animations, in milliseconds.

    400 by default.
*/

/*!
    \property Quillora::Units::longDuration
    \brief the duration of most animations that move or open something, in milliseconds.

    200 by default.
*/

/*!
    \property Quillora::Units::shortDuration
    \brief the duration of small transitions such as a hover highlight, in milliseconds.

    100 by default.
*/

/*!
    \property Quillora::Units::veryShortDuration
    \brief the duration of the quickest feedback, in milliseconds.

    50 by default.
*/

/*!
    \property Quillora::Units::humanMoment
    \brief the time a person takes to notice and read a short message, in milliseconds.

    2000 by default.
*/

/*!
    \property Quillora::Units::toolTipDelay
    \brief how long the pointer rests on an item before its tool tip shows, in milliseconds.

    700 by default.
*/

/*!
    \property Quillora::Units::wheelScrollLines
    \brief the number of lines one wheel notch scrolls.
    \deprecated

    The platform's value (QStyleHints::wheelScrollLines), followed as it changes until
    setWheelScrollLines() is called. Each read logs a deprecation warning, at most once a
    second.
*/

/*!
    \fn void Quillora::Units::setWheelScrollLines(int lines)

    Sets wheelScrollLines to \a lines and emits wheelScrollLinesChanged() if it changed.
    From then on the platform's later changes are ignored.
*/

/*!
    \property Quillora::Units::fontMetrics
    \brief a QML FontMetrics object of the application font.
    \deprecated

    Made on the first read, in the QML engine of the units, and owned by them; null while the
    units have no engine (a later read tries again). Its \c roundedIconSize() warns and
    forwards to IconSizes::roundedIconSize(). Each read logs a deprecation warning, at most
    once a second.
*/

/*!
    \property Quillora::Units::maximumInteger
    \brief the largest value an \c int can hold, for QML code that needs "no limit".
*/
