#include "benchutil.h"

#include "icons/icon.h"
#include "icons/imagepalette_p.h"
#include "referencepalette.h"
#include "scenegraph/imagetexturescache.h"
#include "syntheticphoto.h"

#include <Quillora/platformtheme.h>

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

// Two costs of the icons and colours subsystem:
//
// - The palette job on photo-like images of 1024 x 1024 (smooth, and with sensor-like noise),
//   against a plain pass that only sums the same pixels (the memory-bound floor) and against
//   decoding the image, at 2048 x 2048 to see how it grows, and against the literal algorithm,
//   whose results it must match exactly.
// - 1000 Icon items of one theme name against 1000 Image items of the same file: creation and
//   first frame, and the textures the icons use. The Icon is compiled in and registered here,
//   so that the process-wide texture cache can be asked how many textures it holds.
using namespace QuilloraBench;

namespace
{
const QColor themeBackground(0xef, 0xf0, 0xf1);
const QColor themeText(0x31, 0x36, 0x3b);
volatile qint64 sink = 0;

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// The floor: one pass over the pixels that only adds up their channels.
qint64 sumPixels(const QImage &image)
{
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    return red + green + blue;
}

bool sameResult(const ImagePalette::ImageData &fast, const ReferencePalette::Data &slow)
{
    if (fast.sampleCount != slow.samples.size() || fast.clusters.size() != slow.clusters.size() || fast.palette != slow.palette) {
        return false;
    }
    for (int i = 0; i < fast.clusters.size(); ++i) {
        if (fast.clusters[i].centroid != slow.clusters[i].centroid || fast.clusters[i].ratio != slow.clusters[i].ratio) {
            return false;
        }
    }
    const auto same = [](const QColor &a, const QColor &b) {
        return a.isValid() == b.isValid() && (!a.isValid() || a.toRgb() == b.toRgb());
    };
    return same(fast.dominant, slow.dominant) && same(fast.dominantContrast, slow.dominantContrast) && same(fast.average, slow.average)
        && same(fast.highlight, slow.highlight) && same(fast.closestToBlack, slow.closestToBlack)
        && same(fast.closestToWhite, slow.closestToWhite);
}

void benchPalette(const char *name, int noise)
{
    const QImage image = SyntheticPhoto::scene({QSize(1024, 1024), 7, noise, 90});
    const QImage large = SyntheticPhoto::scene({QSize(2048, 2048), 7, noise, 90});
    const QByteArray png = encoded(image, "PNG");
    const QByteArray jpeg = encoded(image, "JPEG", 90);

    const Timing job = measure([&] {
        sink = sink + ImagePalette::computePalette(image, themeBackground, themeText).sampleCount;
    });
    const Timing floor = measure([&] {
        sink = sink + sumPixels(image);
    });
    const Timing pngDecode = measure([&] {
        sink = sink + QImage::fromData(png, "PNG").width();
    });
    const Timing jpegDecode = measure([&] {
        sink = sink + QImage::fromData(jpeg, "JPEG").width();
    });
    const Timing largeJob = measure([&] {
        sink = sink + ImagePalette::computePalette(large, themeBackground, themeText).sampleCount;
    });
    const Timing largeFloor = measure([&] {
        sink = sink + sumPixels(large);
    });

    ImagePalette::ImageData fast;
    ReferencePalette::Data slow;
    const Timing literal = measure(
        [&] {
            slow = ReferencePalette::compute(image, themeBackground, themeText);
        },
        Repeat{0, 1});
    fast = ImagePalette::computePalette(image, themeBackground, themeText);
    const bool identical = sameResult(fast, slow);
    const bool largeIdentical = sameResult(ImagePalette::computePalette(large, themeBackground, themeText),
                                           ReferencePalette::compute(large, themeBackground, themeText));

    std::printf("palette %s: %lld samples in %d entries; %s PNG, %s JPEG bytes; identical to the literal algorithm: 1024² %s, 2048² %s\n",
                name, fast.sampleCount, int(fast.palette.size()), QByteArray::number(png.size()).constData(),
                QByteArray::number(jpeg.size()).constData(), identical ? "yes" : "NO", largeIdentical ? "yes" : "NO");
    std::fflush(stdout);

    const QString prefix = QStringLiteral("palette_%1").arg(QString::fromLatin1(name));
    result(prefix + QStringLiteral("_vs_sum_pass"), job.median, QStringLiteral("sum-pass"), floor.median, QStringLiteral("ms"), 8);
    result(prefix + QStringLiteral("_vs_png_decode"), job.median, QStringLiteral("png-decode"), pngDecode.median, QStringLiteral("ms"),
           0.35);
    result(prefix + QStringLiteral("_vs_jpeg_decode"), job.median, QStringLiteral("jpeg-decode"), jpegDecode.median, QStringLiteral("ms"),
           0.35);
    // Linear in pixels: four times the pixels, about four times the time (the floor's own
    // growth, measured alongside, shows what memory alone does).
    result(prefix + QStringLiteral("_2048_vs_1024"), largeJob.median, QStringLiteral("1024²"), job.median, QStringLiteral("ms"), 4.4);
    result(prefix + QStringLiteral("_sum_pass_2048_vs_1024"), largeFloor.median, QStringLiteral("1024²"), floor.median,
           QStringLiteral("ms"), 4.4);
    result(prefix + QStringLiteral("_vs_literal"), job.median, QStringLiteral("literal"), literal.median, QStringLiteral("ms"), 1);
}

// Waits for the next frame of @p window.
bool nextFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    return swapped;
}

// A monochrome 22-pixel glyph, like the icons of a toolbar, as a one-icon theme and a file.
QString writeIconTheme(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("bench-theme/22x22"));
    QImage glyph(22, 22, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x23, 0x26, 0x29), 2));
    painter.drawEllipse(QRectF(3, 3, 16, 16));
    painter.drawLine(QPointF(11, 6), QPointF(11, 16));
    painter.end();
    const QString file = dir.filePath(QStringLiteral("bench-theme/22x22/bench-glyph.png"));
    glyph.save(file);
    QFile index(dir.filePath(QStringLiteral("bench-theme/index.theme")));
    index.open(QIODevice::WriteOnly);
    index.write("[Icon Theme]\nName=Bench\nDirectories=22x22\n\n[22x22]\nSize=22\nType=Fixed\n");
    index.close();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("bench-theme"));
    return file;
}

struct IconTiming {
    Timing icons;
    Timing images;
    int textures = -1;
};

// 1000 items in a grid, created, shown for one frame and taken down again. With @p themedRoot
// the grid has a theme, as a page of an application does, which the icons' themes share.
IconTiming timeIcons(QQuickView &view, const QString &file, bool themedRoot)
{
    const auto grid = [&](const QString &delegate) {
        return QStringLiteral(
                   "import QtQuick 2.15\nimport org.vesk.quillora.bench 1.0\n"
                   "Grid { %1 columns: 40; Repeater { model: 1000; %2 } }")
            .arg(themedRoot ? QStringLiteral("readonly property color themeText: Theme.textColor;") : QString(), delegate);
    };
    QQmlComponent icons(view.engine());
    icons.setData(grid(QStringLiteral("Icon { width: 22; height: 22; source: \"bench-glyph\" }")).toUtf8(), QUrl());
    QQmlComponent images(view.engine());
    images.setData(
        grid(QStringLiteral("Image { width: 22; height: 22; source: \"%1\" }").arg(QUrl::fromLocalFile(file).toString())).toUtf8(), QUrl());

    IconTiming timing;
    std::unique_ptr<QObject> shown;
    const auto createAndShow = [&](QQmlComponent &component) {
        return [&] {
            shown.reset(component.create());
            qobject_cast<QQuickItem *>(shown.get())->setParentItem(view.contentItem());
            nextFrame(&view);
        };
    };
    const auto takeDown = [&] {
        if (ImageTexturesCache *cache = ImageTexturesCache::instance(); cache && timing.textures < 0) {
            timing.textures = cache->entryCount();
        }
        shown.reset();
        nextFrame(&view);
    };
    // The two sides take turns, run by run, so that a change of load on the machine falls on
    // both alike.
    measure({}, createAndShow(icons), takeDown, Repeat{1, 1});
    measure({}, createAndShow(images), takeDown, Repeat{1, 1});
    std::vector<double> iconRuns;
    std::vector<double> imageRuns;
    for (int run = 0; run < 9; ++run) {
        iconRuns.push_back(measure({}, createAndShow(icons), takeDown, Repeat{0, 1}).median);
        imageRuns.push_back(measure({}, createAndShow(images), takeDown, Repeat{0, 1}).median);
    }
    timing.icons.median = median(iconRuns);
    timing.images.median = median(imageRuns);
    return timing;
}

void benchIcons()
{
    qmlRegisterType<Icon>("org.vesk.quillora.bench", 1, 0, "Icon");
    qmlRegisterUncreatableType<Quillora::PlatformTheme>("org.vesk.quillora.bench", 1, 0, "Theme", QStringLiteral("attached only"));

    QTemporaryDir dir;
    const QString file = writeIconTheme(dir);

    QQuickView view;
    view.resize(900, 600);
    view.show();
    nextFrame(&view);

    const IconTiming themed = timeIcons(view, file, true);
    const IconTiming plain = timeIcons(view, file, false);
    std::printf("1000 icons: %d texture(s) in the cache after the first frame; none left after: %s\n", themed.textures,
                ImageTexturesCache::instance() && ImageTexturesCache::instance()->entryCount() == 0 ? "yes" : "no");
    result(QStringLiteral("icons_1000_create_first_frame"), themed.icons.median, QStringLiteral("Image"), themed.images.median,
           QStringLiteral("ms"), 1.3);
    // Without a theme above them every icon's theme owns a colour record of its own.
    result(QStringLiteral("icons_1000_create_first_frame_unthemed_root"), plain.icons.median, QStringLiteral("Image"), plain.images.median,
           QStringLiteral("ms"), 1.3);
    result(QStringLiteral("icons_1000_textures"), themed.textures, QStringLiteral("one-per-image"), 1, QStringLiteral("textures"), 1);
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // "palette" or "icons" runs only that part.
    const QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty() || parts.contains(QStringLiteral("palette"))) {
        benchPalette("smooth", 0);
        benchPalette("noisy", 12);
    }
    if (parts.isEmpty() || parts.contains(QStringLiteral("icons"))) {
        benchIcons();
    }
    printResults();
    return 0;
}
