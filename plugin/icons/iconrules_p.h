#ifndef QUILLORA_PLUGIN_ICONRULES_P_H
#define QUILLORA_PLUGIN_ICONRULES_P_H

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

/// The pure rules of the Icon item: mask names, the monochrome test, painted size, placement.
namespace IconRules
{
/// A redirect chain longer than this shows the fallback, as browsers do.
constexpr int maximumRedirects = 20;

/// A download that receives nothing for this long gives up and shows the fallback.
constexpr int transferTimeoutMs = 30000;

/// Whether an icon name marks a mask: it ends in "-symbolic", "-symbolic-rtl" or "-symbolic-ltr".
bool nameSuggestsMask(const QString &name);

/// The width class under which a monochrome verdict is remembered: 16, 22, 24, 32, 48, 64 or 128.
int monochromeSizeClass(int width);

/**
 * Whether @p image looks like a single-colour icon: its gray levels have an entropy of at most
 * 0.3 and at most 30 % of its opaque pixels are saturated. Pixels with alpha below 100 do not
 * count.
 */
bool looksMonochrome(const QImage &image);

/**
 * The painted size of an image of @p imageSize in an item: the item's width and height where
 * they are set explicitly, else the image's, reduced to the image's aspect ratio.
 */
QSizeF paintedSize(const QSize &imageSize, double width, bool widthSet, double height, bool heightSet);

/**
 * Where an image of @p imageSize is drawn in an item of @p itemSize: scaled to fit keeping its
 * aspect ratio, centred as integer rectangles centre ((W - 1) / 2 - (w - 1) / 2).
 */
QRect targetRect(const QSize &itemSize, const QSize &imageSize);

/// The format hint for image data from a URL's file name: from its first "." on.
QByteArray formatFromFileName(const QString &fileName);
} // namespace IconRules

#endif
