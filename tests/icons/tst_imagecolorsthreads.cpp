/*
 * Stresses image colour extraction on the global thread pool, where jobs may finish after their
 * object is gone or its source has been replaced. The tests pair a large patterned image, to keep
 * a worker busy, with tiny uniform ones whose palette colour is known exactly. Each test ends up
 * draining the pool and the event queue, so that leftover work surfaces there and not in the next
 * test.
 */
#include "quilloratest.h"

#include "icons/imagecolors.h"

#include <Quillora/platformtheme.h>

#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>

#include <memory>

using Quillora::PlatformTheme;

namespace
{
// Large enough that the job is still running when the test goes on.
QImage slowImage(int seed)
{
    QImage image(640, 640, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Masking wraps each channel into 0..255 and gives many different colours: x = 100, y
            // = 50, seed = 1 yields (83, 14, 87).
            line[x] = qRgb((x * 7 + y * 3 + seed) & 0xff, (x * 13 + y * 5) & 0xff, (x ^ y ^ seed) & 0xff);
        }
    }
    return image;
}

QImage filled(const QColor &color)
{
    QImage image(3, 3, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QColor firstPaletteColor(const ImageColors &colors)
{
    const QVariantList palette = colors.palette();
    // An empty palette gives an invalid colour, so a comparison fails instead of constFirst()
    // reading a missing entry.
    return palette.isEmpty() ? QColor() : palette.constFirst().toMap().value(QStringLiteral("color")).value<QColor>();
}

void settle()
{
    // Workers must finish first: what they post to this thread is only then certain to be in the
    // queue for the next two calls.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool jobRunning()
{
    // Counts every job in the global pool, so work left by an earlier test would also satisfy it.
    return QThreadPool::globalInstance()->activeThreadCount() > 0;
}
} // namespace

// Jobs that outlive or overtake one another; run under the thread sanitizer too.
class ImageColorsThreadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
    }

    void destroyedWhilePaletteJobRuns()
    {
        auto colors = std::make_unique<ImageColors>();
        colors->setSource(QVariant::fromValue(slowImage(1)));
        QTRY_VERIFY(jobRunning());
        colors.reset();
        settle();
    }

    void destroyedWhileLoading()
    {
        auto colors = std::make_unique<ImageColors>();
        colors->setSource(QFINDTESTDATA("data/tst_imagecolors/orange.png"));
        colors.reset();
        settle();
    }

    void destroyedFromItsOwnSignal()
    {
        // A handler that deletes the object when the palette arrives; a superseded job
        // finishing later must not find it.
        QPointer<ImageColors> colors = new ImageColors;
        // deleteLater() defers the deletion to the event loop, so the object outlives the emission
        // of its own signal.
        connect(colors.data(), &ImageColors::paletteChanged, colors.data(), &QObject::deleteLater);
        colors->setSource(QVariant::fromValue(slowImage(2)));
        colors->setSource(QVariant::fromValue(filled(QColor(20, 40, 220))));
        QTRY_VERIFY(!colors);
        // The first image's job may still be running after the deletion.
        settle();
    }

    void manySupersededJobs()
    {
        ImageColors colors;
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        for (int i = 0; i < 12; ++i) {
            colors.setSource(QVariant::fromValue(slowImage(i)));
        }
        colors.setSource(QVariant::fromValue(filled(QColor(200, 30, 200))));
        settle();
        // Thirteen sources are set without returning to the event loop, yet only the last may
        // announce a palette.
        QCOMPARE(paletteChanged.count(), 1);
        QCOMPARE(firstPaletteColor(colors), QColor(200, 30, 200));
    }

    void objectsInParallel()
    {
        const QColor colorsOf[] = {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200), QColor(200, 200, 30)};
        std::vector<std::unique_ptr<ImageColors>> objects;
        for (const QColor &color : colorsOf) {
            objects.push_back(std::make_unique<ImageColors>());
            objects.back()->setSource(QVariant::fromValue(filled(color)));
        }
        settle();
        for (size_t i = 0; i < objects.size(); ++i) {
            QCOMPARE(firstPaletteColor(*objects[i]), colorsOf[i]);
        }
    }
};

QUILLORA_TEST_MAIN(ImageColorsThreadsTest)
#include "tst_imagecolorsthreads.moc"
