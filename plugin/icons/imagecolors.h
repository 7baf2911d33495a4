#ifndef QUILLORA_PLUGIN_IMAGECOLORS_H
#define QUILLORA_PLUGIN_IMAGECOLORS_H

#include "icons/colorutils.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <memory>

/**
 * The main colours of an image, an item, an icon or an image file, and colours derived from
 * them for theming. The analysis runs on the global thread pool; until a result is there,
 * each derived colour answers with its fallback, else with a colour of the attached theme.
 */
class ImageColors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    /// Entries with "color", "ratio" and "contrastColor", most significant first.
    Q_PROPERTY(QVariantList palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(ColorUtils::Brightness paletteBrightness READ paletteBrightness NOTIFY paletteChanged)
    Q_PROPERTY(QColor average READ average NOTIFY paletteChanged)
    Q_PROPERTY(QColor dominant READ dominant NOTIFY paletteChanged)
    Q_PROPERTY(QColor dominantContrast READ dominantContrast NOTIFY paletteChanged)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor closestToWhite READ closestToWhite NOTIFY paletteChanged)
    Q_PROPERTY(QColor closestToBlack READ closestToBlack NOTIFY paletteChanged)
    Q_PROPERTY(QVariantList fallbackPalette READ fallbackPalette WRITE setFallbackPalette NOTIFY fallbackPaletteChanged)
    Q_PROPERTY(ColorUtils::Brightness fallbackPaletteBrightness READ fallbackPaletteBrightness WRITE setFallbackPaletteBrightness NOTIFY
                   fallbackPaletteBrightnessChanged)
    Q_PROPERTY(QColor fallbackAverage READ fallbackAverage WRITE setFallbackAverage NOTIFY fallbackAverageChanged)
    Q_PROPERTY(QColor fallbackDominant READ fallbackDominant WRITE setFallbackDominant NOTIFY fallbackDominantChanged)
    Q_PROPERTY(QColor fallbackDominantContrasting READ fallbackDominantContrasting WRITE setFallbackDominantContrasting NOTIFY
                   fallbackDominantContrastingChanged)
    Q_PROPERTY(QColor fallbackHighlight READ fallbackHighlight WRITE setFallbackHighlight NOTIFY fallbackHighlightChanged)
    Q_PROPERTY(QColor fallbackForeground READ fallbackForeground WRITE setFallbackForeground NOTIFY fallbackForegroundChanged)
    Q_PROPERTY(QColor fallbackBackground READ fallbackBackground WRITE setFallbackBackground NOTIFY fallbackBackgroundChanged)

public:
    explicit ImageColors(QObject *parent = nullptr);
    ~ImageColors() override;

    QVariant source() const;
    /// An item, an image, an icon, an icon name or an image file name; other values are ignored.
    void setSource(const QVariant &source);

    QVariantList palette() const;
    ColorUtils::Brightness paletteBrightness() const;
    QColor average() const;
    QColor dominant() const;
    QColor dominantContrast() const;
    QColor highlight() const;
    QColor foreground() const;
    QColor background() const;
    QColor closestToWhite() const;
    QColor closestToBlack() const;

    QVariantList fallbackPalette() const;
    void setFallbackPalette(const QVariantList &palette);
    ColorUtils::Brightness fallbackPaletteBrightness() const;
    void setFallbackPaletteBrightness(ColorUtils::Brightness brightness);
    QColor fallbackAverage() const;
    void setFallbackAverage(const QColor &color);
    QColor fallbackDominant() const;
    void setFallbackDominant(const QColor &color);
    QColor fallbackDominantContrasting() const;
    void setFallbackDominantContrasting(const QColor &color);
    QColor fallbackHighlight() const;
    void setFallbackHighlight(const QColor &color);
    QColor fallbackForeground() const;
    void setFallbackForeground(const QColor &color);
    QColor fallbackBackground() const;
    void setFallbackBackground(const QColor &color);

    /// Recomputes the palette from the current source; a job still running is superseded.
    Q_INVOKABLE void update();

Q_SIGNALS:
    void sourceChanged();
    void paletteChanged();
    void fallbackPaletteChanged();
    void fallbackPaletteBrightnessChanged();
    void fallbackAverageChanged();
    void fallbackDominantChanged();
    void fallbackDominantContrastingChanged();
    void fallbackHighlightChanged();
    void fallbackForegroundChanged();
    void fallbackBackgroundChanged();

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
