/*
 * Paints a landscape into an RGB32 image from one seeded random generator, then softens it and, if
 * asked, adds noise and a JPEG pass. The generator goes by reference through the helpers, so each
 * draw shifts the ones after it: adding or moving a draw changes the rest of the picture for the
 * same seed. Painting runs from back to front, since later shapes cover earlier ones.
 */
#include "syntheticphoto.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace SyntheticPhoto
{

namespace
{
QColor randomColor(QRandomGenerator &random, int hueFrom, int hueTo, int saturation, int value)
{
    // Both ends are included, and a range may run past 360: for 280 to 420 a draw of 100 gives 380
    // % 360 = 20. hueTo must not be below hueFrom.
    const int hue = (hueFrom + random.bounded(hueTo - hueFrom + 1)) % 360;
    // The upper bound of bounded() is exclusive, so 31 gives -30 to 30. Without the limits 250 +
    // 30 = 280 would make an invalid colour.
    return QColor::fromHsv(hue, qBound(0, saturation + random.bounded(-30, 31), 255), qBound(0, value + random.bounded(-30, 31), 255));
}

// A hill line: a few sines of random phase across the width.
QPainterPath hill(QRandomGenerator &random, const QSize &size, double baseline, double amplitude)
{
    // The outline starts and ends in the bottom corners, so the fill covers all below the line.
    // The sine weights add up to 1, which keeps a baseline of 0.5 with amplitude 0.12 between 0.38
    // and 0.62 of the height.
    QPainterPath path;
    const double phases[3] = {random.generateDouble() * 6.28, random.generateDouble() * 6.28, random.generateDouble() * 6.28};
    path.moveTo(0, size.height());
    for (int x = 0; x <= size.width(); x += 2) {
        const double t = double(x) / size.width();
        const double y = baseline
            + amplitude
                * (0.6 * std::sin(t * 4.1 + phases[0]) + 0.3 * std::sin(t * 9.7 + phases[1]) + 0.1 * std::sin(t * 23.0 + phases[2]));
        path.lineTo(x, y * size.height());
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}
} // namespace

QImage scene(const Options &options)
{
    QRandomGenerator random(options.seed);
    const QSize size = options.size;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height() * 0.7);
    sky.setColorAt(0, randomColor(random, 190, 240, 170, 200));
    sky.setColorAt(1, randomColor(random, 10, 50, 120, 250));
    painter.fillRect(image.rect(), sky);

    const QPointF sun(size.width() * (0.2 + 0.6 * random.generateDouble()), size.height() * (0.15 + 0.25 * random.generateDouble()));
    const double sunRadius = size.height() * 0.12;
    QRadialGradient glow(sun, sunRadius * 2.5);
    glow.setColorAt(0, QColor(255, 250, 220));
    glow.setColorAt(0.35, QColor(255, 220, 150, 200));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(sun, sunRadius * 2.5, sunRadius * 2.5);

    // Nearer hills sit lower, flatter and darker, with baselines 0.5, 0.65 and 0.8, so the farther
    // ones stay visible above them.
    for (int layer = 0; layer < 3; ++layer) {
        QLinearGradient fill(0, size.height() * (0.45 + 0.15 * layer), 0, size.height());
        fill.setColorAt(0, randomColor(random, 70 + 20 * layer, 140, 150, 170 - 40 * layer));
        fill.setColorAt(1, randomColor(random, 20, 60, 160, 110 - 20 * layer));
        painter.setBrush(fill);
        painter.drawPath(hill(random, size, 0.5 + 0.15 * layer, 0.12 - 0.02 * layer));
    }

    const int blossoms = 20 + random.bounded(40);
    for (int i = 0; i < blossoms; ++i) {
        painter.setBrush(randomColor(random, 280, 420, 200, 230));
        const QPointF at(random.generateDouble() * size.width(), size.height() * (0.7 + 0.3 * random.generateDouble()));
        const double radius = size.height() * (0.005 + 0.02 * random.generateDouble());
        painter.drawEllipse(at, radius, radius);
    }
    // The painter must let go of the image before the image is replaced below.
    painter.end();

    // Soften like a lens: down and up again, smoothly.
    image = image.scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);

    // Noise comes after the softening, which would smooth it away again.
    if (options.noise > 0) {
        for (int y = 0; y < size.height(); ++y) {
            auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const auto jitter = [&](int channel) {
                    return qBound(0, channel + random.bounded(-options.noise, options.noise + 1), 255);
                };
                line[x] = qRgb(jitter(qRed(line[x])), jitter(qGreen(line[x])), jitter(qBlue(line[x])));
            }
        }
    }

    if (options.jpegQuality > 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", options.jpegQuality);
        // The decoder picks its own format, so the result is brought back to RGB32.
        image = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

} // namespace SyntheticPhoto
