/*
 * Checks how ImageColors turns a source (image, pixmap, icon, file or live QML item) into a
 * palette and derived colours, and what it reports while no palette exists. Most tests set a
 * source, wait for paletteChanged and then read the getters, because the work may finish after
 * setSource() has returned. Signal counts matter as much as colours: they show that superseded
 * loads, jobs and grabs leave no trace. The tests share the process-wide thread pool and icon
 * theme, so the theme is set up once before them and the pool is drained after each one.
 */
#include "quilloratest.h"

#include "icons/imagecolors.h"

#include <Quillora/platformtheme.h>

#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QThreadPool>
#include <QUrl>

using Quillora::PlatformTheme;

namespace
{
// Creates the attached theme if the object has none yet, because the second argument is true. The
// cast is needed since the QML function returns a plain QObject pointer.
PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

// The format keeps an alpha channel, so a colour with alpha 0 really gives a transparent image.
// The fill is required: a QImage built from a size and a format starts with uninitialised pixels.
QImage filled(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Gives text of the form #aarrggbb, so colours held in different specs compare by their 8-bit
// channels. An invalid colour gets its own word, as QColor would otherwise name it like opaque
// black.
QString name(const QColor &color)
{
    return color.isValid() ? color.toRgb().name(QColor::HexArgb) : QStringLiteral("invalid");
}

// Returns an invalid colour for an empty palette, so a comparison with a real colour fails cleanly
// instead of constFirst() being called on an empty list.
QColor firstPaletteColor(const ImageColors &colors)
{
    const QVariantList palette = colors.palette();
    return palette.isEmpty() ? QColor() : palette.constFirst().toMap().value(QStringLiteral("color")).value<QColor>();
}

// Lets every palette and load job finish and delivers what they posted.
void settle()
{
    // The wait comes first so that results posted by the workers are already queued when the
    // posted events are sent. It blocks the calling thread and covers the global pool only, not
    // the render thread of a window.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The link background stands in for three values (average, dominant and its contrast), while
// highlight takes the link colour, foreground the text colour and background the background
// colour. All twelve channel values differ, so a mix-up shows in the failure message.
const QColor customLinkBackground(0x10, 0x20, 0x30);
const QColor customLink(0x40, 0x50, 0x60);
const QColor customText(0x70, 0x80, 0x90);
const QColor customBackground(0xa0, 0xb0, 0xc0);
} // namespace

// Qt Test runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data, whose rows it fetches. The helpers above the slots section are plain methods and are
// not run by themselves.
class ImageColorsTest : public QObject
{
    Q_OBJECT

    // Distinct theme colours, so that each fallback shows which one it took.
    void customiseTheme(ImageColors &colors)
    {
        // The theme is attached to the ImageColors object itself, so these colours do not reach
        // the instances of other tests.
        PlatformTheme *theme = themeOf(&colors);
        theme->setCustomLinkBackgroundColor(customLinkBackground);
        theme->setCustomLinkColor(customLink);
        theme->setCustomTextColor(customText);
        theme->setCustomBackgroundColor(customBackground);
    }

    // Use this only for a source that leads to paletteChanged; one that is ignored would run into
    // the five second timeout. A failing QVERIFY returns from this helper alone, so the caller
    // carries on with the test already marked as failed.
    static void setSourceAndWait(ImageColors &colors, const QVariant &source)
    {
        // The spy must exist before setSource(), since the signal may be emitted during that call.
        // For the same reason the check looks for a recorded signal first: wait() counts only new
        // ones.
        QSignalSpy palette(&colors, &ImageColors::paletteChanged);
        colors.setSource(source);
        QVERIFY(!palette.isEmpty() || palette.wait(5000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Grabs of items are made on the render thread, where the sharing of a grab between
        // threads shows; unless asked otherwise, the windows here render on a thread of their own.
        if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
            // Has to be set before the first Quick window is created, because Qt Quick picks its
            // render loop then.
            qputenv("QSG_RENDER_LOOP", "threaded");
        }
        // Registration makes the attached-properties function of PlatformTheme known to QML, which
        // is what themeOf() looks up. No QML code here has to create the type, so it is registered
        // as uncreatable.
        qmlRegisterUncreatableType<PlatformTheme>("org.vesk.quillora.test", 1, 0, "Theme", QStringLiteral("attached only"));
        QIcon::setThemeSearchPaths({QStringLiteral(":/tst_imagecolors/icons")});
        QIcon::setThemeName(QStringLiteral("quillora-test"));
        // Fails early if the icon resources are not found; otherwise the theme icon row of
        // sources() would fail with a less obvious message.
        QVERIFY(QIcon::hasThemeIcon(QStringLiteral("quillora-test-green")));
    }

    // Runs after each test function and each data row, so jobs left over by an ImageColors that is
    // already destroyed end before the next test starts.
    void cleanup()
    {
        settle();
    }

    void fallbacksWithoutSamples_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<bool>("withFallbacks");

        // The pixels are red with alpha 0: were alpha ignored, the row would yield a red palette
        // entry instead of none.
        const QVariant transparent = QVariant::fromValue(filled(QSize(6, 6), QColor(255, 0, 0, 0)));
        const QVariant grays = QVariant::fromValue(filled(QSize(6, 6), QColor(128, 128, 128)));
        QTest::newRow("no source") << QVariant() << false;
        QTest::newRow("transparent image") << transparent << false;
        QTest::newRow("gray image") << grays << false;
        QTest::newRow("gray image, fallbacks") << grays << true;
        QTest::newRow("null image, fallbacks") << QVariant::fromValue(QImage()) << true;
    }

    // Covers sources that yield no palette entry. Explicit fallbacks win over theme colours, and
    // theme colours apply where no fallback is set. Even so, a valid source must still emit
    // paletteChanged, or the helper times out.
    void fallbacksWithoutSamples()
    {
        QFETCH(QVariant, source);
        QFETCH(bool, withFallbacks);

        ImageColors colors;
        customiseTheme(colors);
        const QVariantList fallbackPalette{QVariantMap{{QStringLiteral("color"), QColor(Qt::red)}}};
        if (withFallbacks) {
            colors.setFallbackPalette(fallbackPalette);
            colors.setFallbackPaletteBrightness(ColorUtils::Dark);
            colors.setFallbackAverage(QColor(1, 1, 1));
            colors.setFallbackDominant(QColor(2, 2, 2));
            colors.setFallbackDominantContrasting(QColor(3, 3, 3));
            colors.setFallbackHighlight(QColor(4, 4, 4));
            colors.setFallbackForeground(QColor(5, 5, 5));
            colors.setFallbackBackground(QColor(6, 6, 6));
        }
        // The row without a source skips the helper, as an invalid variant is ignored by
        // setSource() and no signal would come.
        if (source.isValid()) {
            setSourceAndWait(colors, source);
        }

        QCOMPARE(colors.palette(), withFallbacks ? fallbackPalette : QVariantList());
        QCOMPARE(colors.paletteBrightness(), withFallbacks ? ColorUtils::Dark : ColorUtils::Light);
        QCOMPARE(colors.average(), withFallbacks ? QColor(1, 1, 1) : customLinkBackground);
        QCOMPARE(colors.dominant(), withFallbacks ? QColor(2, 2, 2) : customLinkBackground);
        QCOMPARE(colors.dominantContrast(), withFallbacks ? QColor(3, 3, 3) : customLinkBackground);
        QCOMPARE(colors.highlight(), withFallbacks ? QColor(4, 4, 4) : customLink);
        QCOMPARE(colors.foreground(), withFallbacks ? QColor(5, 5, 5) : customText);
        QCOMPARE(colors.background(), withFallbacks ? QColor(6, 6, 6) : customBackground);
        // With an empty palette these two are pure white and black whether or not fallbacks are
        // set. The softer (230, 230, 230) and (20, 20, 20) appear once there is a palette, as
        // singleColour() shows.
        QCOMPARE(colors.closestToWhite(), QColor(Qt::white));
        QCOMPARE(colors.closestToBlack(), QColor(Qt::black));
    }

    void fallbackSetters_data()
    {
        // Properties are given by name so that one test body can drive all the setters. The last
        // column names the property that must report the fallback while there is no palette.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("derived");

        QTest::newRow("palette") << QByteArray("fallbackPalette") << QVariant(QVariantList{1, 2}) << QByteArray("palette");
        QTest::newRow("brightness") << QByteArray("fallbackPaletteBrightness") << QVariant(int(ColorUtils::Dark))
                                    << QByteArray("paletteBrightness");
        QTest::newRow("average") << QByteArray("fallbackAverage") << QVariant(QColor(9, 8, 7)) << QByteArray("average");
        QTest::newRow("dominant") << QByteArray("fallbackDominant") << QVariant(QColor(9, 8, 7)) << QByteArray("dominant");
        QTest::newRow("dominant contrasting") << QByteArray("fallbackDominantContrasting") << QVariant(QColor(9, 8, 7))
                                              << QByteArray("dominantContrast");
        QTest::newRow("highlight") << QByteArray("fallbackHighlight") << QVariant(QColor(9, 8, 7)) << QByteArray("highlight");
        QTest::newRow("foreground") << QByteArray("fallbackForeground") << QVariant(QColor(9, 8, 7)) << QByteArray("foreground");
        QTest::newRow("background") << QByteArray("fallbackBackground") << QVariant(QColor(9, 8, 7)) << QByteArray("background");
    }

    // Each fallback setter must emit its own notify signal once, show through in the derived
    // property, and stay silent when the same value is set again.
    void fallbackSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, derived);

        ImageColors colors;
        // The notify signal is taken from the meta-object, so a new row needs no signal name, but
        // its property must be declared with NOTIFY.
        const QMetaProperty meta = colors.metaObject()->property(colors.metaObject()->indexOfProperty(property.constData()));
        QSignalSpy own(&colors, meta.notifySignal());
        QSignalSpy palette(&colors, &ImageColors::paletteChanged);

        QVERIFY(colors.setProperty(property.constData(), value));
        QCOMPARE(own.count(), 1);
        QCOMPARE(colors.property(derived.constData()), colors.property(property.constData()));
        QCOMPARE(colors.property(property.constData()).toString(), value.toString());
        QVERIFY(colors.setProperty(property.constData(), value));
        QCOMPARE(own.count(), 1);
        // Fallbacks are not part of the computed palette, so setting them, twice here, must not
        // announce a new one.
        QCOMPARE(palette.count(), 0);
    }

    // Pins the exact results for an image of one saturated colour, where a single cluster makes
    // the numbers easy to follow.
    void singleColour()
    {
        ImageColors colors;
        setSourceAndWait(colors, QVariant::fromValue(filled(QSize(4, 4), QColor(255, 0, 0))));
        const QVariantList palette = colors.palette();
        QCOMPARE(palette.size(), 1);
        const QVariantMap entry = palette.constFirst().toMap();
        QCOMPARE(entry.value(QStringLiteral("color")).value<QColor>(), QColor(255, 0, 0));
        // The 16 pixels of the 4x4 image give 17/16 = 1.0625, so a ratio can exceed 1 and must not
        // be taken for a strict share of the image.
        QCOMPARE(entry.value(QStringLiteral("ratio")).toDouble(), 17.0 / 16.0);
        QCOMPARE(entry.value(QStringLiteral("contrastColor")).value<QColor>(), QColor(230, 230, 230));
        // Lifted eight lightness steps into the basic theme's window (luminance 0.3373 up).
        QCOMPARE(name(colors.dominant()), QStringLiteral("#ffff7a7a"));
        QCOMPARE(colors.dominantContrast(), QColor(230, 230, 230));
        QCOMPARE(colors.paletteBrightness(), ColorUtils::Light);
        // Red's gray level 87 is neither close to black nor to white.
        QCOMPARE(colors.closestToBlack(), QColor(20, 20, 20));
        QCOMPARE(colors.closestToWhite(), QColor(230, 230, 230));
        // A light palette puts dark on light: foreground takes the closestToBlack value and
        // background the closestToWhite one. A dark palette swaps them, which readRules() checks
        // as well.
        QCOMPARE(colors.foreground(), QColor(20, 20, 20));
        QCOMPARE(colors.background(), QColor(230, 230, 230));
    }

    void readRules_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("closestToWhite");
        QTest::addColumn<QColor>("closestToBlack");

        // The gray level is qGray(), (11r + 16g + 5b) / 32 in integers. Here (2805 + 3040 + 525) /
        // 32 gives 199, one short of counting as close to white, so the default (230, 230, 230) is
        // returned. In the next row blue 112 lifts the level to 200 and the image colour itself is
        // used.
        QTest::newRow("gray level 199") << QColor(255, 190, 105) << QColor(230, 230, 230) << QColor(20, 20, 20);
        QTest::newRow("gray level 200") << QColor(255, 190, 112) << QColor(255, 190, 112) << QColor(20, 20, 20);
        // The dark limit: (1320 + 1120 + 150) / 32 gives 80, which still counts as close to black.
        // One more step of blue makes the sum 2595 and the level 81, so (20, 20, 20) is returned
        // instead.
        QTest::newRow("gray level 80") << QColor(120, 70, 30) << QColor(230, 230, 230) << QColor(120, 70, 30);
        QTest::newRow("gray level 81") << QColor(120, 70, 31) << QColor(230, 230, 230) << QColor(20, 20, 20);
    }

    void readRules()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, closestToWhite);
        QFETCH(QColor, closestToBlack);

        ImageColors colors;
        setSourceAndWait(colors, QVariant::fromValue(filled(QSize(3, 3), color)));
        QCOMPARE(colors.closestToWhite(), closestToWhite);
        QCOMPARE(colors.closestToBlack(), closestToBlack);
        // Foreground and background take the read values, by the brightness of the dominant.
        const bool light = colors.paletteBrightness() == ColorUtils::Light;
        QCOMPARE(colors.foreground(), light ? closestToBlack : closestToWhite);
        QCOMPARE(colors.background(), light ? closestToWhite : closestToBlack);
    }

    void sources_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QColor>("color");

        const QString file = QFINDTESTDATA("data/tst_imagecolors/orange.png");
        const QColor orange(230, 120, 20);
        // Pixmaps need a running GUI application, so this one is built in the data function rather
        // than as a constant at namespace level.
        QPixmap pixmap(5, 5);
        pixmap.fill(QColor(20, 40, 220));
        QTest::newRow("image") << QVariant::fromValue(filled(QSize(2, 2), QColor(200, 30, 200))) << QColor(200, 30, 200);
        QTest::newRow("pixmap") << QVariant::fromValue(pixmap) << QColor(20, 40, 220);
        QTest::newRow("icon") << QVariant::fromValue(QIcon(pixmap)) << QColor(20, 40, 220);
        QTest::newRow("theme icon name") << QVariant(QStringLiteral("quillora-test-green")) << QColor(40, 160, 60);
        QTest::newRow("file path") << QVariant(file) << orange;
        QTest::newRow("file URL") << QVariant(QUrl::fromLocalFile(file)) << orange;
        QTest::newRow("file URL as text") << QVariant(QUrl::fromLocalFile(file).toString()) << orange;
        QTest::newRow("resource path") << QVariant(QStringLiteral(":/tst_imagecolors/orange.png")) << orange;
        QTest::newRow("resource URL") << QVariant(QStringLiteral("qrc:/tst_imagecolors/orange.png")) << orange;
    }

    // Each kind of source must give one sourceChanged, one paletteChanged and a palette of one
    // colour. source() hands back what was set, so a path or URL stays as it was and is not
    // replaced by the loaded image.
    void sources()
    {
        QFETCH(QVariant, source);
        QFETCH(QColor, color);

        ImageColors colors;
        QSignalSpy sourceChanged(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        colors.setSource(source);
        QTRY_COMPARE(paletteChanged.count(), 1);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(colors.source(), source);
        QCOMPARE(colors.palette().size(), 1);
        QCOMPARE(firstPaletteColor(colors), color);
    }

    // A path becomes the source only when its load ends, even if the load fails. Until then the
    // previous image stays in place; afterwards the palette is empty and the getters return their
    // values for no palette.
    void fileStoredWhenLoaded()
    {
        ImageColors colors;
        const QVariant image = QVariant::fromValue(filled(QSize(2, 2), QColor(200, 30, 200)));
        setSourceAndWait(colors, image);
        QCOMPARE(colors.palette().size(), 1);

        QSignalSpy sourceChanged(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        const QString missing = QStringLiteral("no/such/picture.png");
        colors.setSource(missing);
        // Nothing changes until the load has finished.
        QCOMPARE(colors.source(), image);
        QCOMPARE(sourceChanged.count(), 0);
        QVERIFY(sourceChanged.wait(5000));
        QCOMPARE(colors.source(), QVariant(missing));
        // A failed load still announces a palette change once, because the old entry has been
        // dropped.
        QCOMPARE(paletteChanged.count(), 1);
        QVERIFY(colors.palette().isEmpty());
        QCOMPARE(colors.closestToWhite(), QColor(Qt::white));
    }

    // The image is set while the file load is pending. One sourceChanged in total proves that the
    // path was not stored, neither before the image nor after it.
    void newSourceCancelsLoad()
    {
        ImageColors colors;
        QSignalSpy sourceChanged(&colors, &ImageColors::sourceChanged);
        colors.setSource(QFINDTESTDATA("data/tst_imagecolors/orange.png"));
        const QVariant image = QVariant::fromValue(filled(QSize(2, 2), QColor(20, 40, 220)));
        colors.setSource(image);
        settle();
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(colors.source(), image);
        QCOMPARE(firstPaletteColor(colors), QColor(20, 40, 220));
    }

    void unsupportedSources_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("colour") << QVariant(QColor(Qt::red));
        QTest::newRow("invalid") << QVariant();
        // Passed as a QObject pointer, the way itemSource() passes a real item, so that the type
        // of the object and not of the variant decides.
        QTest::newRow("object that is no item") << QVariant::fromValue(static_cast<QObject *>(this));
    }

    // Unusable values are ignored rather than clearing anything: the earlier image stays the
    // source and neither signal is emitted. An invalid variant is therefore no way to reset the
    // source.
    void unsupportedSources()
    {
        QFETCH(QVariant, source);
        ImageColors colors;
        const QVariant image = QVariant::fromValue(filled(QSize(2, 2), QColor(20, 40, 220)));
        setSourceAndWait(colors, image);
        QSignalSpy sourceChanged(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        colors.setSource(source);
        settle();
        QCOMPARE(colors.source(), image);
        QCOMPARE(sourceChanged.count(), 0);
        QCOMPARE(paletteChanged.count(), 0);
    }

    void supersededJobNeverApplied()
    {
        // A slow job on a large noisy image, overtaken by a quick one.
        QImage large(768, 768, QImage::Format_RGB32);
        for (int y = 0; y < large.height(); ++y) {
            auto line = reinterpret_cast<QRgb *>(large.scanLine(y));
            for (int x = 0; x < large.width(); ++x) {
                // The masks keep each channel within 0 to 255 while neighbouring pixels differ: x
                // = 1, y = 2 gives (13, 23, 3). Many different colours across 589,824 pixels keep
                // the job busy long enough to be overtaken.
                line[x] = qRgb((x * 7 + y * 3) & 0xff, (x * 13 + y * 5) & 0xff, (x ^ y) & 0xff);
            }
        }
        ImageColors colors;
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(large));
        colors.setSource(QVariant::fromValue(filled(QSize(2, 2), QColor(20, 40, 220))));
        // Draining the pool waits for the slow job too, so a late result from it would be
        // delivered here and counted below.
        settle();
        QCOMPARE(paletteChanged.count(), 1);
        QCOMPARE(colors.palette().size(), 1);
        QCOMPARE(firstPaletteColor(colors), QColor(20, 40, 220));

        // Two updates in a row: one result.
        paletteChanged.clear();
        colors.update();
        colors.update();
        settle();
        QCOMPARE(paletteChanged.count(), 1);
    }

    // Follows an item from having no window, through being shown, hidden and shown again, to being
    // replaced by an image. The running count of paletteChanged tells which of these steps
    // computes anew.
    void itemSource()
    {
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.15\nRectangle { width: 60; height: 40; color: '#c81e1e' }", QUrl());
        // Declared after the view, so the item is destroyed before the window and engine it uses.
        // Setting a parent item later changes only the visual parent; the scoped pointer remains
        // the owner.
        QScopedPointer<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(item);

        ImageColors colors;
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        QSignalSpy sourceChanged(&colors, &ImageColors::sourceChanged);
        // As QML passes it. Without a window it cannot be grabbed: nothing happens yet.
        colors.setSource(QVariant::fromValue(static_cast<QObject *>(item.data())));
        // Unlike a file path, an item is stored at once, even when it cannot be grabbed yet.
        QCOMPARE(sourceChanged.count(), 1);
        settle();
        QCOMPARE(paletteChanged.count(), 0);

        // In a window that is shown, it is grabbed.
        item->setParentItem(view.contentItem());
        view.resize(100, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(paletteChanged.count(), 1);
        QCOMPARE(firstPaletteColor(colors), QColor(0xc8, 0x1e, 0x1e));

        // Hiding and showing the window recomputes.
        view.hide();
        settle();
        QCOMPARE(paletteChanged.count(), 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(paletteChanged.count(), 2);

        // A new source image leaves the item.
        colors.setSource(QVariant::fromValue(filled(QSize(2, 2), QColor(20, 40, 220))));
        QTRY_COMPARE(paletteChanged.count(), 3);
        // The same hide and show that raised the count before must now leave it at 3, which shows
        // that the window of the old item is no longer followed.
        view.hide();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle();
        QCOMPARE(paletteChanged.count(), 3);
        QCOMPARE(firstPaletteColor(colors), QColor(20, 40, 220));
    }

    // The source moves between items, or update() asks again, while grabs are in flight: each
    // dropped grab is left to finish on the render thread, and only the grab of the current
    // item counts.
    void pendingGrabsDropped()
    {
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData(
            "import QtQuick 2.15\nItem { id: top; width: 120; height: 60\n"
            "  property Item red: Rectangle { parent: top; width: 60; height: 60; color: '#c81e1e' }\n"
            "  property Item blue: Rectangle { parent: top; x: 60; width: 60; height: 60; color: '#1e1ec8' } }",
            QUrl());
        QScopedPointer<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        // These variants hold bare item pointers, valid as long as root lives. ImageColors is
        // declared after root and so goes away before it.
        const QVariant red = root->property("red");
        const QVariant blue = root->property("blue");
        root->setParentItem(view.contentItem());
        view.resize(120, 60);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        ImageColors colors;
        QElapsedTimer running;
        running.start();
        // Runs for a second instead of a fixed number of rounds, as timing is what varies. Even
        // rounds take red and odd ones blue; the moduli 2, 3, 4 and 5 make the mix of switch,
        // update, transient object and wait repeat only every 60 rounds.
        for (int round = 0; running.elapsed() < 1000; ++round) {
            colors.setSource(round % 2 ? blue : red);
            if (round % 3 == 0) {
                colors.update();
            }
            if (round % 4 == 0) {
                // Gone while its grab is pending.
                ImageColors transient;
                // Leaving this block destroys the object right after it has asked for a grab, with
                // no events processed in between.
                transient.setSource(red);
            }
            // Now and then the render thread gets into a grab before it is dropped.
            QTest::qWait(round % 5);
        }

        QList<QColor> results;
        // Connected after the loop, so that its legitimate red results are not recorded. No events
        // run between here and the two setSource() calls, hence each result recorded from now on
        // must be blue, even if a red grab from the loop ends late.
        connect(&colors, &ImageColors::paletteChanged, &colors, [&results, &colors] {
            results.append(firstPaletteColor(colors));
        });
        colors.setSource(red);
        colors.setSource(blue);
        QTRY_VERIFY(!results.isEmpty());
        // Grabs still in flight finish without a word.
        QTest::qWait(200);
        // The preceding wait gives the render thread time, which settle() does not cover; settle()
        // then flushes palette jobs that late grabs may have started.
        settle();
        for (const QColor &color : qAsConst(results)) {
            QCOMPARE(color, QColor(0x1e, 0x1e, 0xc8));
        }
    }

    void itemDestroyed()
    {
        ImageColors colors;
        {
            // Destroyed at the end of the block while still set as the source, so ImageColors must
            // not touch it afterwards.
            QQuickItem item;
            colors.setSource(QVariant::fromValue(static_cast<QObject *>(&item)));
        }
        // The weak reference is gone: update() falls back to the (null) source image.
        QSignalSpy paletteChanged(&colors, &ImageColors::paletteChanged);
        colors.update();
        // Checked without running the event loop: with a null image there is nothing to hand to a
        // worker, and update() emits the signal before it returns.
        QCOMPARE(paletteChanged.count(), 1);
        QVERIFY(colors.palette().isEmpty());
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in this source file
// rather than in a header.
QUILLORA_TEST_MAIN(ImageColorsTest)
#include "tst_imagecolors.moc"
