/*
 * Decides from an icon's name, pixels or size how it is treated and placed, with functions that
 * keep no state and can be called in any order.
 */
#include "icons/iconrules_p.h"

#include <QColor>
#include <QtMath>

#include <array>
#include <cmath>

namespace IconRules
{

bool nameSuggestsMask(const QString &name)
{
    return name.endsWith(QLatin1String("-symbolic")) || name.endsWith(QLatin1String("-symbolic-rtl"))
        || name.endsWith(QLatin1String("-symbolic-ltr"));
}

int monochromeSizeClass(int width)
{
    // The first class wide enough wins, so the list must stay ascending: 23 gives 24, and zero or
    // less gives 16.
    for (int sizeClass : {16, 22, 24, 32, 48, 64}) {
        if (width <= sizeClass) {
            return sizeClass;
        }
    }
    return 128;
}

bool looksMonochrome(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::array<int, 256> histogram{};
    int transparent = 0;
    int saturated = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < 100) {
                ++transparent;
                continue;
            }
            if (QColor(pixel).hsvSaturation() > 84) {
                ++saturated;
            }
            // The weights add up to 32, so white gives exactly 255 and the index stays inside the
            // histogram.
            ++histogram[(11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32];
        }
    }
    const int counted = image.width() * image.height() - transparent;
    double entropy = 0;
    if (counted > 0) {
        // Five equally frequent levels give ln 5 / ln 255 = 0.29 and pass the limit below; six
        // give 0.32 and fail.
        const double ln255 = 5.541263545158426;
        for (int count : histogram) {
            if (count > 0) {
                const double p = double(count) / counted;
                entropy -= p * std::log(p) / ln255;
            }
        }
    }
    // With no counted pixel, as in a null image, entropy and saturated are 0 and the answer is
    // true.
    return entropy <= 0.3 && saturated <= 0.3 * counted;
}

QSizeF paintedSize(const QSize &imageSize, double width, bool widthSet, double height, bool heightSet)
{
    if (imageSize.width() == 0 || imageSize.height() == 0) {
        return QSizeF(0, 0);
    }
    double w = widthSet ? width : imageSize.width();
    double h = heightSet ? height : imageSize.height();
    const double sx = w / imageSize.width();
    const double sy = h / imageSize.height();
    // The smaller scale wins: a 100x50 image with width 200 set and no height has sx 2 and sy 1,
    // and stays 100x50.
    if (sx <= sy) {
        h = sx * imageSize.height();
    } else {
        w = sy * imageSize.width();
    }
    return QSizeF(w, h);
}

QRect targetRect(const QSize &itemSize, const QSize &imageSize)
{
    if (imageSize == itemSize || imageSize.isEmpty()) {
        return QRect(QPoint(0, 0), itemSize);
    }
    const QSize scaled = imageSize.scaled(itemSize, Qt::KeepAspectRatio);
    // Both centres are rounded down before subtracting: widths 23 and 16 give 11 - 7 = 4, where
    // (23 - 16) / 2 would give 3.
    const int left = (itemSize.width() - 1) / 2 - (scaled.width() - 1) / 2;
    const int top = (itemSize.height() - 1) / 2 - (scaled.height() - 1) / 2;
    return QRect(QPoint(left, top), scaled);
}

QByteArray formatFromFileName(const QString &fileName)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.mid(dot)).toLatin1();
}

} // namespace IconRules
