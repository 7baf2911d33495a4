#ifndef QUILLORA_PLUGIN_COLORUTILS_H
#define QUILLORA_PLUGIN_COLORUTILS_H

#include "icons/colormath_p.h"

#include <QColor>
#include <QJSValue>
#include <QObject>

/**
 * Colour functions for QML, the singleton "ColorUtils": brightness, blending, interpolation,
 * adjustments described by a script object, tinting and chroma. Stateless; the native
 * functions at the end may run on any thread.
 */
class ColorUtils : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type makes every integer QML writes a value of the type.
    enum Brightness : int {
        Dark = 0,
        Light = 1,
    };
    Q_ENUM(Brightness)

    using XYZColor = ColorMath::XYZColor;
    using LabColor = ColorMath::LabColor;
    using ParsedAdjustments = ColorMath::ParsedAdjustments;

    explicit ColorUtils(QObject *parent = nullptr);

    /// Light when the gray level is above one half.
    Q_INVOKABLE ColorUtils::Brightness brightnessForColor(const QColor &color);
    /// (0.299 red + 0.587 green + 0.114 blue) / 255.
    Q_INVOKABLE double grayForColor(const QColor &color);
    /// @p foreground laid over @p background by its alpha.
    Q_INVOKABLE QColor alphaBlend(const QColor &foreground, const QColor &background);
    /// Interpolates in HSV: @p balance 0 gives @p one, 1 gives @p two.
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double balance);
    /// Adds the amounts of @p adjustments ("red", "green", "blue" or "hue", "saturation",
    /// "value"/"lightness", and "alpha" as a new alpha).
    Q_INVOKABLE QColor adjustColor(const QColor &color, const QJSValue &adjustments);
    /// Moves components toward their limits by the percentages of @p adjustments.
    Q_INVOKABLE QColor scaleColor(const QColor &color, const QJSValue &adjustments);
    /// @p tintColor over @p targetColor with its alpha scaled by @p alpha.
    Q_INVOKABLE QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha);
    /// The CIE L*a*b* chroma.
    Q_INVOKABLE static double chroma(const QColor &color);

    static XYZColor colorToXYZ(const QColor &color);
    static LabColor colorToLab(const QColor &color);
    /// The relative luminance (the y of colorToXYZ).
    static double luminance(const QColor &color);

    /// Reads the adjustment amounts of a script object; logs mixing RGB with HSL amounts.
    static ParsedAdjustments parseAdjustments(const QJSValue &adjustments);
};

#endif
