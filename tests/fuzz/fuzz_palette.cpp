// The palette job on arbitrary small images in several pixel formats, against the literal
// slow implementation of the same algorithm: no crash, no sanitizer report, same palette.
#include "icons/imagepalette_p.h"
#include "referencepalette.h"

#include <QImage>
#include <QVariantMap>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
const QImage::Format formats[] = {QImage::Format_ARGB32,   QImage::Format_RGB32,  QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGBA8888, QImage::Format_RGB888, QImage::Format_Grayscale8};

// Two invalid colours are equal. Others are compared as RGB, because QColor's own comparison also
// tells colour models apart, and the same colour may come as HSV or HSL.
bool same(const QColor &a, const QColor &b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.toRgb() == b.toRgb());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Nine bytes go to width, height, format and the two theme colours; the rest are pixels.
    if (size < 9) {
        return 0;
    }
    // 0 to 32, so that null images occur too.
    const int width = data[0] % 33;
    const int height = data[1] % 33;
    const QImage::Format format = formats[data[2] % (sizeof formats / sizeof formats[0])];
    const QColor background = QColor::fromRgb(data[3], data[4], data[5]);
    const QColor text = QColor::fromRgb(data[6], data[7], data[8]);
    data += 9;
    size -= 9;

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel = 0;
            // Four bytes a pixel: at width 4 the pixel x = 1, y = 2 starts at (2 * 4 + 1) * 4 =
            // 36. A pixel the input does not fill completely stays transparent.
            const size_t at = (size_t(y) * width + x) * 4;
            if (at + 4 <= size) {
                std::memcpy(&pixel, data + at, 4);
            }
            line[x] = pixel;
        }
    }
    // Filled as ARGB32 and then converted, so that the premultiplied format never holds a colour
    // above its alpha.
    if (image.width() > 0 && image.height() > 0) {
        image = image.convertToFormat(format);
    }

    const ImagePalette::ImageData fast = ImagePalette::computePalette(image, background, text);
    const ReferencePalette::Data slow = ReferencePalette::compute(image, background, text);
    // The cluster counts have to agree before the loop below uses one index for both lists.
    if (fast.sampleCount != slow.samples.size() || fast.clusters.size() != slow.clusters.size() || fast.palette != slow.palette) {
        std::abort();
    }
    for (int i = 0; i < fast.clusters.size(); ++i) {
        // Compared exactly, without a tolerance, so both sides have to round alike.
        if (fast.clusters[i].centroid != slow.clusters[i].centroid || fast.clusters[i].ratio != slow.clusters[i].ratio) {
            std::abort();
        }
    }
    if (!same(fast.dominant, slow.dominant) || !same(fast.dominantContrast, slow.dominantContrast) || !same(fast.average, slow.average)
        || !same(fast.highlight, slow.highlight) || !same(fast.closestToBlack, slow.closestToBlack)
        || !same(fast.closestToWhite, slow.closestToWhite)) {
        std::abort();
    }
    return 0;
}
