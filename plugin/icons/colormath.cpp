/*
 * Blends, adjusts, scales and tints colours, and measures how light or colourful they are. The
 * changing functions clean their amounts, work on 8-bit channels or on fractions, and limit most
 * results to the valid range; amounts out of bounds are logged but still applied. The measuring
 * ones form a chain: channels are linearised, turned into XYZ, then into L*a*b*, from which the
 * chroma follows. chromaBelow() runs a faster copy of that chain and falls back on chroma() for
 * close calls. The only shared state is a lookup table, filled on first use and constant
 * afterwards.
 */
#include "icons/colormath_p.h"

#include "loggingcategory.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace ColorMath
{

namespace
{
int channel(int value)
{
    return std::clamp(value, 0, 255);
}

double fraction(double value)
{
    // NaN needs its own test: it fails both comparisons in std::clamp() and would come out
    // unchanged.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// An amount that is not a number adjusts nothing.
ParsedAdjustments cleaned(ParsedAdjustments adjustments)
{
    // The pointers lead into the by-value parameter, so the caller's amounts stay as they were.
    for (double *amount : {&adjustments.red, &adjustments.green, &adjustments.blue, &adjustments.hue, &adjustments.saturation,
                           &adjustments.value, &adjustments.alpha}) {
        if (std::isnan(*amount)) {
            *amount = 0;
        }
    }
    return adjustments;
}

bool outside(double value, double bound)
{
    // The bounds themselves are allowed: 255 passes a bound of 255, 255.5 does not.
    return value < -bound || value > bound;
}

bool hasRgb(const ParsedAdjustments &adjustments)
{
    // Zero stands for "not given", so an explicit amount of 0 does not select the RGB model.
    return adjustments.red != 0 || adjustments.green != 0 || adjustments.blue != 0;
}

bool hasHsl(const ParsedAdjustments &adjustments)
{
    return adjustments.hue != 0 || adjustments.saturation != 0 || adjustments.value != 0;
}

// A component moved toward 255 (positive percentage) or toward 0 (negative).
int scaled(int component, double percentage)
{
    const double factor = std::clamp(percentage, -100.0, 100.0) / 100.0;
    // The percentage is of the room left in that direction: 100 at +50 % gives 100 + 0.5 * 155 =
    // 177.5, and at -50 % gives 50, before truncation.
    const double result = factor > 0 ? component + factor * (255 - component) : component + factor * component;
    return truncated(std::clamp(result, 0.0, 255.0));
}

double linearised(double component)
{
    // The sRGB decoding curve: a straight line near black, a power curve above it.
    return component > 0.04045 ? std::pow((component + 0.055) / 1.055, 2.4) : component / 12.92;
}

// The curve at every 8-bit channel, computed from the same fraction QColor reports for it, so
// that a lookup gives exactly what the computation gives.
const std::array<double, 256> &linearisedChannels()
{
    // A function-local static is initialised once, even when several threads ask for it first.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int channel = 0; channel < 256; ++channel) {
            // Multiplying by 0x101 widens 8 bits to 16 by repeating the byte: 255 * 257 is 65535,
            // so the last entry is computed from exactly 1.0.
            values[channel] = linearised((channel * 0x101) / double(USHRT_MAX));
        }
        return values;
    }();
    return table;
}

// Colours of 8-bit channels, nearly all of them, look the curve up; the palette job asks for
// thousands.
void linearisedRgb(const QColor &color, double &r, double &g, double &b)
{
    const QRgba64 rgba = color.rgba64();
    // A 16-bit channel that is a multiple of 0x101 came from 8 bits: 0x8080 / 0x101 gives index
    // 0x80. Other colour models and finer channels take the computed path below.
    if (color.spec() == QColor::Rgb && rgba.red() % 0x101 == 0 && rgba.green() % 0x101 == 0 && rgba.blue() % 0x101 == 0) {
        const std::array<double, 256> &table = linearisedChannels();
        r = table[rgba.red() / 0x101];
        g = table[rgba.green() / 0x101];
        b = table[rgba.blue() / 0x101];
        return;
    }
    r = linearised(color.redF());
    g = linearised(color.greenF());
    b = linearised(color.blueF());
}

double labCurve(double t)
{
    // Both branches give about 0.2069 at the threshold, so the curve has no visible jump there;
    // the line avoids the cube root's steep slope near zero.
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

// The cube root for the L*a*b* curve (0.008856 < t, a normal number): a first guess from the
// bits of the double, then two Halley steps, each of which triples the correct digits (from
// about 5 % off to 1e-4, then to about 1e-12).
double fastCubeRoot(double t)
{
    quint64 bits;
    std::memcpy(&bits, &t, sizeof bits);
    // Dividing the bits divides the exponent by three, roughly a cube root; the constant restores
    // the exponent bias that the division shrank.
    bits = bits / 3 + 0x2a9f789300000000ULL;
    double y;
    std::memcpy(&y, &bits, sizeof y);
    for (int step = 0; step < 2; ++step) {
        const double cube = y * y * y;
        // The factor becomes 1 once the cube equals t, so a correct root stays put.
        y *= (cube + 2 * t) / (2 * cube + t);
    }
    return y;
}

double fastLabCurve(double t)
{
    // Threshold and line must match labCurve(), or chromaBelow() could settle colours differently
    // from chroma().
    return t > 0.008856 ? fastCubeRoot(t) : 7.787 * t + 16.0 / 116.0;
}

bool fuzzyIsOne(double value)
{
    // The tolerance is relative, about one part in 1e12, to absorb the rounding of multiplied
    // fractions.
    return std::abs(value - 1.0) * 1e12 <= std::min(std::abs(value), 1.0);
}

bool fuzzyIsNull(double value)
{
    return std::abs(value) <= 1e-12;
}
} // namespace

double grayForColor(const QColor &color)
{
    // The weights add up to 1, so black gives 0 and white gives 1; alpha plays no part.
    return (0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue()) / 255.0;
}

int grayLevel(QRgb rgb)
{
    // The weights add up to 32, which keeps the result within 0-255: white gives 255, pure green
    // 16 * 255 / 32 = 127.
    return (11 * qRed(rgb) + 16 * qGreen(rgb) + 5 * qBlue(rgb)) / 32;
}

QColor alphaBlend(const QColor &foreground, const QColor &background)
{
    const int foregroundAlpha = foreground.alpha();
    // Returning here also keeps the division in mix() valid, because alpha is at least 1 from here
    // on.
    if (foregroundAlpha == 0) {
        return background;
    }
    // The background counts only as far as the foreground lets it through: with alpha 128 over an
    // opaque background the weights are 128 and 127, and the resulting alpha is 255.
    const int backgroundWeight = background.alpha() * (255 - foregroundAlpha) / 255;
    const int alpha = foregroundAlpha + backgroundWeight;
    const auto mix = [&](int front, int back) {
        return (foregroundAlpha * front + backgroundWeight * back) / alpha;
    };
    return QColor(mix(foreground.red(), background.red()), mix(foreground.green(), background.green()),
                  mix(foreground.blue(), background.blue()), alpha);
}

QColor linearInterpolation(const QColor &one, const QColor &two, double balance)
{
    // Qt::transparent is black with alpha 0. Mixing its channels in would darken the other colour,
    // so fading to or from it moves only the alpha: at a balance of 0.25 toward an alpha of 200,
    // the result has 50.
    const QColor transparent(Qt::transparent);
    if (one == transparent) {
        return QColor(two.red(), two.green(), two.blue(), channel(truncated(two.alpha() * balance)));
    }
    if (two == transparent) {
        return QColor(one.red(), one.green(), one.blue(), channel(truncated((1 - balance) * one.alpha())));
    }

    // A colour without a hue (a gray) borrows the other's, so only saturation, value and
    // alpha move. A hue of exactly 0 (red) is a hue like any other.
    const double ownHue1 = one.hsvHueF();
    const double ownHue2 = two.hsvHueF();
    // Between two grays both hues are -1; the lower limit turns that into 0, which has no effect
    // without saturation.
    const double hue1 = std::max(ownHue1 >= 0 ? ownHue1 : ownHue2, 0.0);
    const double hue2 = std::max(ownHue2 >= 0 ? ownHue2 : ownHue1, 0.0);

    // Straight from one hue to the other, not the shorter way round; a balance outside 0-1
    // still lands on the circle.
    double hue = std::fmod(hue1 + (hue2 - hue1) * balance, 1.0);
    // A balance that is infinite or not a number ends up here.
    if (std::isnan(hue)) {
        hue = 0;
    } else if (hue < 0) {
        // std::fmod() keeps the sign: from hue 0.1 to 0.9 at a balance of -0.5 the result is -0.3,
        // which becomes 0.7.
        hue += 1;
    }
    const auto mix = [balance](double a, double b) {
        return fraction(a + (b - a) * balance);
    };
    return QColor::fromHsvF(std::min(hue, 1.0), mix(one.hsvSaturationF(), two.hsvSaturationF()), mix(one.valueF(), two.valueF()),
                            mix(one.alphaF(), two.alphaF()))
        .toRgb();
}

void checkAdjustmentModels(const ParsedAdjustments &adjustments)
{
    // Only logs. When both models are given, adjustColor() and scaleColor() apply the RGB amounts
    // and return before reaching the HSL ones.
    if (hasRgb(adjustments) && hasHsl(adjustments)) {
        qCCritical(QuilloraLog, "It is an error to have both RGB and HSL values in an adjustment.");
    }
}

QColor adjustColor(const QColor &color, const ParsedAdjustments &amounts)
{
    // Cleaning comes first because NaN compares unequal to 0 and would otherwise count as a given
    // amount.
    const ParsedAdjustments adjustments = cleaned(amounts);
    if (outside(adjustments.hue, 360)) {
        qCCritical(QuilloraLog, "Hue is out of bounds");
    }
    if (outside(adjustments.red, 255)) {
        qCCritical(QuilloraLog, "Red is out of bounds");
    }
    if (outside(adjustments.green, 255)) {
        qCCritical(QuilloraLog, "Green is out of bounds");
    }
    if (outside(adjustments.blue, 255)) {
        qCCritical(QuilloraLog, "Blue is out of bounds");
    }
    if (outside(adjustments.saturation, 255)) {
        qCCritical(QuilloraLog, "Saturation is out of bounds");
    }
    if (outside(adjustments.value, 255)) {
        qCCritical(QuilloraLog, "Value is out of bounds");
    }
    if (outside(adjustments.alpha, 255)) {
        qCCritical(QuilloraLog, "Alpha is out of bounds");
    }
    if (!color.isValid()) {
        return color;
    }

    QColor result = color;
    // Not an amount: the new alpha itself.
    if (adjustments.alpha != 0) {
        result.setAlpha(channel(truncated(adjustments.alpha)));
    }

    // Channels are limited here rather than by QColor, which would warn about each one.
    if (hasRgb(adjustments)) {
        result = result.toRgb();
        // The sum is limited to the channel's range: 200 + 100 becomes 255.
        result.setRed(channel(truncated(result.red() + adjustments.red)));
        result.setGreen(channel(truncated(result.green() + adjustments.green)));
        result.setBlue(channel(truncated(result.blue() + adjustments.blue)));
        return result;
    }

    if (hasHsl(adjustments)) {
        // The sum wraps at 360, so 300 + 120 gives 60. A gray reports a hue of -1, which the check
        // below lets through and fromHsl() accepts.
        const int hue = truncated(std::fmod(result.hslHue() + adjustments.hue, 360.0));
        const int saturation = truncated(result.hslSaturation() + adjustments.saturation);
        // In this model the value amount moves the lightness.
        const int lightness = truncated(result.lightness() + adjustments.value);
        // The sums are not limited: one outside the model's range has no colour.
        if (hue < -1 || saturation < 0 || saturation > 255 || lightness < 0 || lightness > 255) {
            return QColor();
        }
        return QColor::fromHsl(hue, saturation, lightness, result.alpha()).toRgb();
    }
    return result;
}

QColor scaleColor(const QColor &color, const ParsedAdjustments &amounts)
{
    const ParsedAdjustments adjustments = cleaned(amounts);
    if (outside(adjustments.red, 100)) {
        qCCritical(QuilloraLog, "Red is out of bounds");
    }
    if (outside(adjustments.green, 100)) {
        qCCritical(QuilloraLog, "Green is out of bounds");
    }
    if (outside(adjustments.blue, 100)) {
        qCCritical(QuilloraLog, "Blue is out of bounds");
    }
    if (outside(adjustments.saturation, 100)) {
        qCCritical(QuilloraLog, "Saturation is out of bounds");
    }
    if (outside(adjustments.value, 100)) {
        qCCritical(QuilloraLog, "Value is out of bounds");
    }
    if (outside(adjustments.alpha, 100)) {
        qCCritical(QuilloraLog, "Alpha is out of bounds");
    }
    if (adjustments.hue != 0) {
        qCCritical(QuilloraLog, "Hue cannot be scaled");
    }
    if (!color.isValid()) {
        return color;
    }

    if (hasRgb(adjustments)) {
        QColor result = color.toRgb();
        result.setRed(scaled(result.red(), adjustments.red));
        result.setGreen(scaled(result.green(), adjustments.green));
        result.setBlue(scaled(result.blue(), adjustments.blue));
        return result;
    }
    // Also reached when only alpha is scaled, or nothing: a percentage of 0 leaves its component
    // unchanged, and the hue is passed on as it is.
    return QColor::fromHsl(color.hslHue(), scaled(color.hslSaturation(), adjustments.saturation),
                           scaled(color.lightness(), adjustments.value), scaled(color.alpha(), adjustments.alpha))
        .toRgb();
}

QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha)
{
    // The tint's own alpha and the parameter multiply: a half-transparent tint at 0.5 weighs 0.25.
    const double tintAlpha = tintColor.alphaF() * alpha;
    if (std::isnan(tintAlpha)) {
        return targetColor;
    }
    if (fuzzyIsOne(tintAlpha)) {
        return tintColor;
    }
    if (fuzzyIsNull(tintAlpha)) {
        return targetColor;
    }
    const double keep = 1 - tintAlpha;
    // With a weight of 0.25 over an opaque target, each channel takes a quarter of the tint and
    // the alpha stays 0.25 + 0.75 = 1. The parameter is not limited beforehand, so each result is
    // clamped to what fromRgbF() accepts.
    return QColor::fromRgbF(fraction(tintAlpha * tintColor.redF() + keep * targetColor.redF()),
                            fraction(tintAlpha * tintColor.greenF() + keep * targetColor.greenF()),
                            fraction(tintAlpha * tintColor.blueF() + keep * targetColor.blueF()),
                            fraction(tintAlpha + keep * targetColor.alphaF()));
}

XYZColor colorToXYZ(const QColor &color)
{
    double r;
    double g;
    double b;
    linearisedRgb(color, r, g, b);
    // White gives about (0.9505, 1, 1.089), close to the reference white that colorToLab() divides
    // by.
    return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b, 0.0193 * r + 0.1192 * g + 0.9505 * b};
}

LabColor colorToLab(const QColor &color)
{
    const XYZColor xyz = colorToXYZ(color);
    const double fx = labCurve(xyz.x / 0.95047);
    const double fy = labCurve(xyz.y);
    const double fz = labCurve(xyz.z / 1.08883);
    // For black, 116 * 16 / 116 - 16 may round to just below zero; the limit keeps the lightness
    // from going negative.
    return {std::max(116 * fy - 16, 0.0), 500 * (fx - fy), 200 * (fy - fz)};
}

double chroma(const QColor &color)
{
    const LabColor lab = colorToLab(color);
    // The distance from the gray axis, whatever the lightness: grays come out near 0.
    return std::sqrt(lab.a * lab.a + lab.b * lab.b);
}

bool chromaBelow(QRgb rgb, double limit)
{
    // The matrix and white point repeat those of colorToXYZ() and colorToLab() and must change
    // together with them.
    const std::array<double, 256> &table = linearisedChannels();
    const double r = table[qRed(rgb)];
    const double g = table[qGreen(rgb)];
    const double b = table[qBlue(rgb)];
    const double x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    const double fy = fastLabCurve(y);
    const double labA = 500 * (fastLabCurve(x / 0.95047) - fy);
    const double labB = 200 * (fy - fastLabCurve(z / 1.08883));
    // Even a relative error of 1e-6 in the curve would move a² + b² by less than 0.06 near
    // a limit of 20; within the margin the exact chroma decides.
    const double squared = labA * labA + labB * labB;
    // For a limit of 20 the squares are compared against 400, and anything within 0.5 of it goes
    // to the exact test. Comparing squares spares the square root and presumes a limit that is not
    // negative.
    const double margin = 0.025 * limit;
    if (std::abs(squared - limit * limit) > margin) {
        return squared < limit * limit;
    }
    return chroma(QColor(rgb)) < limit;
}

double luminance(const QColor &color)
{
    // Y alone is the relative luminance, from 0 for black to 1 for white; alpha is ignored.
    return colorToXYZ(color).y;
}

} // namespace ColorMath
