/*
 * Keeps tinted copies in one static hash keyed by source image and colour, so a repeated request
 * skips painting.
 */
#include "icons/tintedimages.h"

#include <QPainter>

namespace
{
// Icons of a few sizes in a few colours; past this the cache starts afresh.
constexpr int maximumImages = 256;
} // namespace

QHash<QPair<qint64, QRgb>, QImage> &TintedImages::images()
{
    static QHash<QPair<qint64, QRgb>, QImage> cache;
    return cache;
}

QImage TintedImages::tinted(const QImage &image, const QColor &tint)
{
    auto &cache = images();
    const QPair<qint64, QRgb> key(image.cacheKey(), tint.rgba());
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return *found;
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // Source-in scales the tint by the alpha already there: opaque red on alpha 128 leaves
    // premultiplied red 128, alpha 128.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), tint);
    painter.end();
    if (cache.size() >= maximumImages) {
        // Images already handed out survive this, as QImage data is reference counted.
        cache.clear();
    }
    cache.insert(key, result);
    return result;
}

void TintedImages::reset()
{
    images().clear();
}

int TintedImages::size()
{
    return images().size();
}
