#ifndef QUILLORA_PLUGIN_SHAREDICONIMAGES_H
#define QUILLORA_PLUGIN_SHAREDICONIMAGES_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>

/**
 * What icons learn about their images, shared: every icon that tints the same image with the
 * same colour gets the same QImage, so that the texture cache uploads it once for all of them,
 * and the monochrome test runs once per image. GUI thread only.
 */
class SharedIconImages
{
public:
    /// @p image with every pixel in @p tint, keeping its coverage (source-in composition).
    static QImage tinted(const QImage &image, const QColor &tint);
    /// IconRules::looksMonochrome(@p image), remembered per image.
    static bool looksMonochrome(const QImage &image);

    /// Forgets every image; for tests.
    static void reset();
    static int size();

private:
    static QHash<QPair<qint64, QRgb>, QImage> &images();
    static QHash<qint64, bool> &verdicts();
};

#endif
