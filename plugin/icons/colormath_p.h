#ifndef QUILLORA_PLUGIN_COLORMATH_P_H
#define QUILLORA_PLUGIN_COLORMATH_P_H

#include "numeric_p.h"

#include <QColor>

/**
 * The colour functions behind ColorUtils and the palette extraction: pure, stateless and safe
 * on any thread. Channels are the colour type's 0-255 integers; every conversion of a double
 * to an integer channel truncates toward zero.
 */
namespace ColorMath
{
/// CIE XYZ on a 0-1 scale, white point D65.
struct XYZColor {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// CIE L*a*b*, l on 0-100.
struct LabColor {
    double l = 0;
    double a = 0;
    double b = 0;
};

/// The amounts of an adjustment; "lightness" and "value" name the same component.
struct ParsedAdjustments {
    double red = 0;
    double green = 0;
    double blue = 0;
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 0;
};

using Numeric::truncated;

/// (0.299 red + 0.587 green + 0.114 blue) / 255, from 0 to 1.
double grayForColor(const QColor &color);
/// The integer gray level (11 red + 16 green + 5 blue) / 32 that the palette and icon rules use.
int grayLevel(QRgb rgb);

/// @p foreground over @p background by the foreground's alpha.
QColor alphaBlend(const QColor &foreground, const QColor &background);
/// From @p one (balance 0) to @p two (balance 1), through HSV.
QColor linearInterpolation(const QColor &one, const QColor &two, double balance);

/// Logs the critical message for mixing red/green/blue with hue/saturation/value amounts.
void checkAdjustmentModels(const ParsedAdjustments &adjustments);
/// Adds the amounts to the components (hue, saturation and lightness in HSL).
QColor adjustColor(const QColor &color, const ParsedAdjustments &adjustments);
/// Moves the components toward their limits by the percentages.
QColor scaleColor(const QColor &color, const ParsedAdjustments &adjustments);
/// @p tintColor laid over @p targetColor with its alpha scaled by @p alpha.
QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha);

XYZColor colorToXYZ(const QColor &color);
LabColor colorToLab(const QColor &color);
/// The chroma of the L*a*b* colour: sqrt(a² + b²).
double chroma(const QColor &color);
/// Whether chroma(QColor(@p rgb)) < @p limit (up to about 100), decided without the exact
/// chroma for all but the colours right at the limit.
bool chromaBelow(QRgb rgb, double limit);
/// The relative luminance: the y of colorToXYZ.
double luminance(const QColor &color);
} // namespace ColorMath

#endif
