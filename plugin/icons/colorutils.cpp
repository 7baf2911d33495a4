/*
 * Gives QML and native callers access to the ColorMath functions, without keeping any state. Most
 * calls pass their colours straight on. The work done here is choosing light or dark from the gray
 * level, and turning a script object into plain amounts before ColorMath applies them.
 */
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
