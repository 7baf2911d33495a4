#include "icons/colorutils.h"

#include <QMetaType>

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
    // The adjustment operations take a script object.
    qRegisterMetaType<QJSValue>();
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color)
{
    // The comparison is strict, so exactly 0.5 is Dark. Gray 128 gives 128 / 255 = 0.502 and is
    // Light; gray 127 gives 0.498 and is Dark.
    return ColorMath::grayForColor(color) > 0.5 ? Light : Dark;
}

double ColorUtils::grayForColor(const QColor &color)
{
    return ColorMath::grayForColor(color);
}

QColor ColorUtils::alphaBlend(const QColor &foreground, const QColor &background)
{
    return ColorMath::alphaBlend(foreground, background);
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance)
{
    return ColorMath::linearInterpolation(one, two, balance);
}

QColor ColorUtils::adjustColor(const QColor &color, const QJSValue &adjustments)
{
    return ColorMath::adjustColor(color, parseAdjustments(adjustments));
}

QColor ColorUtils::scaleColor(const QColor &color, const QJSValue &adjustments)
{
    return ColorMath::scaleColor(color, parseAdjustments(adjustments));
}

QColor ColorUtils::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha)
{
    return ColorMath::tintWithAlpha(targetColor, tintColor, alpha);
}

double ColorUtils::chroma(const QColor &color)
{
    return ColorMath::chroma(color);
}

ColorUtils::XYZColor ColorUtils::colorToXYZ(const QColor &color)
{
    return ColorMath::colorToXYZ(color);
}

ColorUtils::LabColor ColorUtils::colorToLab(const QColor &color)
{
    return ColorMath::colorToLab(color);
}

double ColorUtils::luminance(const QColor &color)
{
    return ColorMath::luminance(color);
}

// A key that is absent or holds something other than a number leaves its amount at 0; the string
// "10" is ignored, not converted.
ColorUtils::ParsedAdjustments ColorUtils::parseAdjustments(const QJSValue &adjustments)
{
    ParsedAdjustments parsed;
    // Only numbers count; "lightness" comes after "value" and wins.
    const auto read = [&adjustments](const char *key, double &component) {
        const QString name = QString::fromLatin1(key);
        if (adjustments.hasProperty(name)) {
            const QJSValue value = adjustments.property(name);
            if (value.isNumber()) {
                component = value.toNumber();
            }
        }
    };
    read("red", parsed.red);
    read("green", parsed.green);
    read("blue", parsed.blue);
    read("hue", parsed.hue);
    read("saturation", parsed.saturation);
    read("value", parsed.value);
    // With value 10 and lightness 20 the amount is 20; with lightness given as a string the 10
    // stays.
    read("lightness", parsed.value);
    read("alpha", parsed.alpha);
    // The check cannot change the amounts, so a mixed object still comes back with both groups
    // filled in.
    ColorMath::checkAdjustmentModels(parsed);
    return parsed;
}

/*!
    \qmltype ColorUtils
    \instantiates ColorUtils
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-icons
    \since org.vesk.quillora 2.12
    \brief Colour arithmetic for themes: brightness, blending, adjusting, tinting.

    A singleton. \c ColorUtils.Dark and \c ColorUtils.Light are the values of brightnessForColor().

    \qml
    Rectangle {
        color: Q.ColorUtils.tintWithAlpha(Q.Theme.backgroundColor, Q.Theme.highlightColor, 0.2)
        Text {
            text: qsTr("Selected")
            color: Q.ColorUtils.brightnessForColor(parent.color) === Q.ColorUtils.Light ? "black" : "white"
        }
    }
    \endqml
*/

/*!
    \qmlmethod enumeration ColorUtils::brightnessForColor(color color)
    Returns \c ColorUtils.Light when the gray level of \a color (see grayForColor()) is above
    one half, else \c ColorUtils.Dark.
*/

/*!
    \qmlmethod real ColorUtils::grayForColor(color color)
    Returns the gray level of \a color, from 0 to 1: (0.299 red + 0.587 green + 0.114 blue) / 255.
*/

/*!
    \qmlmethod color ColorUtils::alphaBlend(color foreground, color background)
    Returns \a foreground laid over \a background by the foreground's alpha.
*/

/*!
    \qmlmethod color ColorUtils::linearInterpolation(color one, color two, real balance)
    Returns the colour between \a one and \a two, interpolated in HSV: a \a balance of 0 gives
    \a one, 1 gives \a two.
*/

/*!
    \qmlmethod color ColorUtils::adjustColor(color color, object adjustments)
    Returns \a color with the amounts of \a adjustments added: \c red, \c green, \c blue, or
    \c hue, \c saturation and \c value (or \c lightness), and \c alpha as a new alpha. RGB and
    HSL amounts cannot be mixed.
*/

/*!
    \qmlmethod color ColorUtils::scaleColor(color color, object adjustments)
    Returns \a color with each component named in \a adjustments (as for adjustColor()) moved
    toward its limit by that percentage, from -100 to 100: 50 goes halfway to the top, -50
    halfway to zero. Hue cannot be scaled.
*/

/*!
    \qmlmethod color ColorUtils::tintWithAlpha(color targetColor, color tintColor, real alpha)
    Returns \a tintColor laid over \a targetColor, with the tint's alpha scaled by \a alpha.
*/

/*!
    \qmlmethod real ColorUtils::chroma(color color)
    Returns the CIE L*a*b* chroma of \a color: 0 for grays, higher for more vivid colours.
*/
