// The colour operations on arbitrary numbers: bit patterns of doubles (NaN, infinities, huge
// values included) and arbitrary colours. No crash, no sanitizer report, and no complaint
// from QColor, which would mean that a value out of its range reached it.
#include "icons/colormath_p.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
void failOnQtWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtWarningMsg || type == QtFatalMsg) {
        std::abort();
    }
}

struct Reader {
    const uint8_t *data;
    size_t size;

    double number()
    {
        double value = 0;
        if (size >= sizeof value) {
            std::memcpy(&value, data, sizeof value);
            data += sizeof value;
            size -= sizeof value;
        }
        return value;
    }

    QColor color()
    {
        quint32 rgba = 0;
        if (size >= sizeof rgba) {
            std::memcpy(&rgba, data, sizeof rgba);
            data += sizeof rgba;
            size -= sizeof rgba;
        }
        return QColor::fromRgba(rgba);
    }
};

void check(const QColor &color)
{
    if (color.isValid() && (color.alpha() < 0 || color.alpha() > 255 || color.red() < 0 || color.red() > 255)) {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The adjustment bound messages are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("qn.quillora.critical=false"));
    qInstallMessageHandler(failOnQtWarnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader reader{data, size};
    const QColor one = reader.color();
    const QColor two = reader.color();
    ColorMath::ParsedAdjustments adjustments;
    adjustments.red = reader.number();
    adjustments.green = reader.number();
    adjustments.blue = reader.number();
    adjustments.hue = reader.number();
    adjustments.saturation = reader.number();
    adjustments.value = reader.number();
    adjustments.alpha = reader.number();
    const double balance = reader.number();

    ColorMath::checkAdjustmentModels(adjustments);
    check(ColorMath::adjustColor(one, adjustments));
    check(ColorMath::scaleColor(one, adjustments));
    // Each model on its own, so that the hue branches run as well.
    ColorMath::ParsedAdjustments hsl = adjustments;
    hsl.red = hsl.green = hsl.blue = 0;
    check(ColorMath::adjustColor(two, hsl));
    check(ColorMath::scaleColor(two, hsl));
    check(ColorMath::linearInterpolation(one, two, balance));
    check(ColorMath::tintWithAlpha(one, two, balance));
    check(ColorMath::alphaBlend(one, two));
    ColorMath::chroma(one);
    ColorMath::luminance(two);
    return 0;
}
