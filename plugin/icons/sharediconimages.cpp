/*
 * Answers from static hashes keyed by QImage::cacheKey(), computing only on a miss. The two hashes
 * fill and empty independently, without locking.
 */
#include "icons/sharediconimages.h"

#include "icons/iconrules_p.h"

#include <QPainter>

namespace
{
// Icons of a few sizes in a few colours; past this the cache starts afresh.
constexpr int maximumImages = 256;
} // namespace

QHash<QPair<qint64, QRgb>, QImage> &SharedIconImages::images()
{
    static QHash<QPair<qint64, QRgb>, QImage> cache;
    return cache;
}

QHash<qint64, bool> &SharedIconImages::verdicts()
{
    static QHash<qint64, bool> cache;
    return cache;
}

bool SharedIconImages::looksMonochrome(const QImage &image)
{
    auto &cache = verdicts();
    const auto found = cache.constFind(image.cacheKey());
    if (found != cache.constEnd()) {
        return *found;
    }
    const bool verdict = IconRules::looksMonochrome(image);
    // Checked before inserting, so with 256 verdicts held the next new image empties the hash and
    // becomes its only entry.
    if (cache.size() >= maximumImages) {
        cache.clear();
    }
    cache.insert(image.cacheKey(), verdict);
    return verdict;
}

QImage SharedIconImages::tinted(const QImage &image, const QColor &tint)
{
    auto &cache = images();
    // Changing an image's pixels changes its cacheKey(), so outdated results are not found; rgba()
    // separates tints differing only in alpha.
    const QPair<qint64, QRgb> key(image.cacheKey(), tint.rgba());
    const auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return *found;
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), tint);
    // Ended before the copies below, because copying a QImage still being painted on makes a deep
    // copy instead of sharing.
    painter.end();
    if (cache.size() >= maximumImages) {
        cache.clear();
    }
    cache.insert(key, result);
    return result;
}

void SharedIconImages::reset()
{
    images().clear();
    verdicts().clear();
}

int SharedIconImages::size()
{
    return images().size() + verdicts().size();
}
