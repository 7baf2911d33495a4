#ifndef QUILLORA_PLUGIN_TINTEDIMAGES_H
#define QUILLORA_PLUGIN_TINTEDIMAGES_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>

/**
 * Tinted icon images, shared: every icon that tints the same image with the same colour gets
 * the same QImage, so that the texture cache uploads it once for all of them. GUI thread only.
 */
class TintedImages
{
public:
    /// @p image with every pixel in @p tint, keeping its coverage (source-in composition).
    static QImage tinted(const QImage &image, const QColor &tint);

    /// Forgets every image; for tests.
    static void reset();
    static int size();

private:
    static QHash<QPair<qint64, QRgb>, QImage> &images();
};

#endif
