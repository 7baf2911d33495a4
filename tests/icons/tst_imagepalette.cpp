#include "quilloratest.h"

#include "icons/imagepalette_p.h"
#include "referencepalette.h"
#include "syntheticphoto.h"

#include <QPainter>
#include <QRandomGenerator>

using namespace ImagePalette;

namespace
{
// A light theme: its window background and text.
const QColor themeBackground(0xef, 0xf0, 0xf1);
const QColor themeText(0x23, 0x26, 0x29);

QImage filled(const QSize &size, const QColor &color, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

// Vertical bands of colours, left to right, each @p width pixels wide.
QImage bands(const QVector<QColor> &colors, int width, int height)
{
    QImage image(width * colors.size(), height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < colors.size(); ++i) {
        painter.fillRect(i * width, 0, width, height, colors.at(i));
    }
    return image;
}

QString describe(const QColor &color)
{
    return color.isValid() ? color.toRgb().name(QColor::HexArgb) : QStringLiteral("invalid");
}

QString entryText(const QVariant &entry)
{
    const QVariantMap map = entry.toMap();
    return QStringLiteral("%1 %2 %3")
        .arg(describe(map.value(QStringLiteral("color")).value<QColor>()))
        .arg(map.value(QStringLiteral("ratio")).toDouble(), 0, 'g', 17)
        .arg(describe(map.value(QStringLiteral("contrastColor")).value<QColor>()));
}

// Everything of the result, as text, so that a difference shows where it is.
QStringList describe(const ImageData &data)
{
    QStringList lines;
    lines << QStringLiteral("samples %1").arg(data.sampleCount);
    for (const ColorCluster &c : data.clusters) {
        lines << QStringLiteral("cluster %1 %2").arg(describe(QColor(c.centroid))).arg(c.ratio, 0, 'g', 17);
    }
    for (const QVariant &entry : data.palette) {
        lines << QStringLiteral("entry ") + entryText(entry);
    }
    lines << QStringLiteral("dominant ") + describe(data.dominant) << QStringLiteral("contrast ") + describe(data.dominantContrast)
          << QStringLiteral("average ") + describe(data.average) << QStringLiteral("highlight ") + describe(data.highlight)
          << QStringLiteral("black ") + describe(data.closestToBlack) << QStringLiteral("white ") + describe(data.closestToWhite);
    return lines;
}

QStringList describe(const ReferencePalette::Data &data)
{
    QStringList lines;
    lines << QStringLiteral("samples %1").arg(data.samples.size());
    for (const ReferencePalette::Cluster &c : data.clusters) {
        lines << QStringLiteral("cluster %1 %2").arg(describe(QColor(c.centroid))).arg(c.ratio, 0, 'g', 17);
    }
    for (const QVariant &entry : data.palette) {
        lines << QStringLiteral("entry ") + entryText(entry);
    }
    lines << QStringLiteral("dominant ") + describe(data.dominant) << QStringLiteral("contrast ") + describe(data.dominantContrast)
          << QStringLiteral("average ") + describe(data.average) << QStringLiteral("highlight ") + describe(data.highlight)
          << QStringLiteral("black ") + describe(data.closestToBlack) << QStringLiteral("white ") + describe(data.closestToWhite);
    return lines;
}

enum class Kind { Uniform, FewColors, Translucent, Premultiplied, Grayish };

QImage randomImage(QRandomGenerator &random, Kind kind)
{
    const QSize size(1 + random.bounded(48), 1 + random.bounded(48));
    QImage image(size, QImage::Format_ARGB32);
    QVector<QRgb> palette;
    for (int i = 0; i < 6; ++i) {
        palette.append(random.generate() | 0xff000000);
    }
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb pixel = random.generate() | 0xff000000;
            switch (kind) {
            case Kind::Uniform:
                break;
            case Kind::FewColors: {
                const QRgb base = palette.at(random.bounded(palette.size()));
                const auto jitter = [&](int c) {
                    return qBound(0, c + random.bounded(-25, 26), 255);
                };
                pixel = qRgb(jitter(qRed(base)), jitter(qGreen(base)), jitter(qBlue(base)));
                break;
            }
            case Kind::Translucent:
            case Kind::Premultiplied:
                pixel = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), random.bounded(3) == 0 ? 0 : random.bounded(256));
                break;
            case Kind::Grayish: {
                const int g = random.bounded(256);
                pixel = qRgb(qBound(0, g + random.bounded(-12, 13), 255), g, qBound(0, g + random.bounded(-12, 13), 255));
                break;
            }
            }
            image.setPixel(x, y, pixel);
        }
    }
    if (kind == Kind::Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}
} // namespace

class ImagePaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void distance_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<int>("distance");

        QTest::newRow("same") << qRgb(10, 20, 30) << qRgb(10, 20, 30) << 0;
        QTest::newRow("green weighs 4") << qRgb(0, 10, 0) << qRgb(0, 0, 0) << 400;
        QTest::newRow("blue weighs 3 at small red") << qRgb(0, 0, 10) << qRgb(0, 0, 0) << 300;
        QTest::newRow("red weighs 2 up to 127") << qRgb(127, 0, 0) << qRgb(0, 0, 0) << 32258;
        QTest::newRow("red weighs 3 above 127") << qRgb(128, 0, 10) << qRgb(0, 0, 0) << 49352;
        QTest::newRow("operand order matters") << qRgb(0, 0, 10) << qRgb(128, 0, 0) << 33068;
        QTest::newRow("largest") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 585225;
    }

    void distance()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(int, distance);
        QCOMPARE(colorDistance(a, b), distance);
    }

    void merge_data()
    {
        QTest::addColumn<double>("sourceRatio");
        QTest::addColumn<double>("targetRatio");
        QTest::addColumn<int>("sourceChannel");
        QTest::addColumn<int>("targetChannel");
        QTest::addColumn<int>("merged");

        // 0.25 of the way from the target to the source.
        QTest::newRow("smaller source") << 0.1 << 0.4 << 200 << 100 << 125;
        QTest::newRow("equal shares take the source") << 0.3 << 0.3 << 200 << 100 << 200;
        QTest::newRow("truncated") << 0.1 << 0.3 << 101 << 100 << 100;
        // A weight of 3 reaches 400 and -170: limited, not wrapped to 144 and 86.
        QTest::newRow("weight above 1, high") << 0.3 << 0.1 << 200 << 100 << 255;
        QTest::newRow("weight above 1, low") << 0.3 << 0.1 << 10 << 100 << 0;
        // A target born in the last pass has no share: it takes the source's colour.
        QTest::newRow("target without share") << 0.2 << 0.0 << 40 << 180 << 40;
        QTest::newRow("neither has a share") << 0.0 << 0.0 << 40 << 180 << 180;
    }

    void merge()
    {
        QFETCH(double, sourceRatio);
        QFETCH(double, targetRatio);
        QFETCH(int, sourceChannel);
        QFETCH(int, targetChannel);
        QFETCH(int, merged);
        QCOMPARE(mergedChannel(mergeWeight(sourceRatio, targetRatio), sourceChannel, targetChannel), merged);
    }

    void noSamples_data()
    {
        QTest::addColumn<QImage>("image");

        QTest::newRow("null") << QImage();
        QTest::newRow("no width") << QImage(0, 10, QImage::Format_ARGB32);
        QTest::newRow("transparent") << filled(QSize(8, 8), QColor(255, 0, 0, 0));
        QTest::newRow("premultiplied transparent") << filled(QSize(8, 8), Qt::transparent, QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("grays only") << bands({QColor(0, 0, 0), QColor(128, 128, 128), QColor(255, 255, 255), QColor(130, 120, 125)}, 3, 4);
    }

    void noSamples()
    {
        QFETCH(QImage, image);
        const ImageData data = computePalette(image, themeBackground, themeText);
        QCOMPARE(data.sampleCount, 0);
        QVERIFY(data.palette.isEmpty());
        QVERIFY(data.clusters.isEmpty());
        QCOMPARE(data.dominant, QColor(Qt::transparent));
        QVERIFY(!data.average.isValid());
        QVERIFY(!data.highlight.isValid());
        QVERIFY(!data.closestToWhite.isValid());
    }

    void singleColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("contrast");
        QTest::addColumn<QString>("dominant");

        // The light theme wants luminance from 0.2607 to 0.8702. Red (gray 87) gets the light
        // contrast and is lifted five lightness steps to 0.65; yellow (gray 215) gets the dark
        // one and is lowered one step to 0.47; azure is lifted two steps to 0.56.
        QTest::newRow("red") << QColor(255, 0, 0) << QSize(4, 4) << "#ffe6e6e6"
                             << "#ffff4d4d";
        QTest::newRow("yellow") << QColor(255, 255, 0) << QSize(5, 3) << "#ff141414"
                                << "#fff0f000";
        QTest::newRow("one pixel") << QColor(0, 128, 255) << QSize(1, 1) << "#ffe6e6e6"
                                   << "#ff1f8fff";
    }

    void singleColor()
    {
        QFETCH(QColor, color);
        QFETCH(QSize, size);
        QFETCH(QString, contrast);
        QFETCH(QString, dominant);

        const ImageData data = computePalette(filled(size, color), themeBackground, themeText);
        const int n = size.width() * size.height();
        QCOMPARE(data.sampleCount, n);
        QCOMPARE(data.palette.size(), 1);
        const QVariantMap entry = data.palette.constFirst().toMap();
        QCOMPARE(entry.keys(), (QStringList{"color", "contrastColor", "ratio"}));
        QCOMPARE(entry.value("color").value<QColor>(), color);
        // The kept centroid counts as a member: (n + 1) / n.
        QCOMPARE(entry.value("ratio").toDouble(), double(n + 1) / n);
        QCOMPARE(describe(entry.value("contrastColor").value<QColor>()), contrast);
        QCOMPARE(describe(data.dominantContrast), contrast);
        QCOMPARE(describe(data.dominant), dominant);
        QCOMPARE(data.closestToWhite, color);
        QCOMPARE(data.closestToBlack, color);
    }

    void regions_data()
    {
        QTest::addColumn<QVector<QColor>>("colors");
        QTest::addColumn<QStringList>("entries");

        // Distance 4 * 80² = 25600: one cluster from the start, centroid the mean, 49 / 48.
        QTest::newRow("close regions become one")
            << QVector<QColor>{QColor(0, 40, 200), QColor(0, 120, 200)} << QStringList{"#ff0050c8 1.0208333333333333 #ffe6e6e6"};
        // 4 * 90² = 32400 keeps them apart; blue weighs more by its chroma and comes first.
        QTest::newRow("distant regions stay apart")
            << QVector<QColor>{QColor(0, 30, 200), QColor(0, 120, 200)}
            << QStringList{"#ff001ec8 0.52083333333333337 #ffe6e6e6", "#ff0078c8 0.52083333333333337 #ffe6e6e6"};
        // Green 89 joins the first cluster, 90 founds a second; once the first centroid has
        // moved to 59 every sample joins it, and the second keeps only its own centroid, a
        // share of 1 / 72. The two merge: shares 73 / 72 + 1 / 72, green 59 + 31 / 73.
        QTest::newRow("merged after refinement") << QVector<QColor>{QColor(0, 0, 200), QColor(0, 89, 200), QColor(0, 90, 200)}
                                                 << QStringList{"#ff003bc8 1.0277777777777777 #ffe6e6e6"};
    }

    void regions()
    {
        QFETCH(QVector<QColor>, colors);
        QFETCH(QStringList, entries);
        const QImage image = bands(colors, 4, 6);
        const ImageData data = computePalette(image, themeBackground, themeText);
        QStringList actual;
        for (const QVariant &entry : qAsConst(data.palette)) {
            actual << entryText(entry);
        }
        QCOMPARE(actual, entries);
        QCOMPARE(describe(data), describe(ReferencePalette::compute(image, themeBackground, themeText)));
    }

    void mergeStaysInRange()
    {
        // Found by search: a cluster with share 0.75, centroid (100, 111, 102), merges into
        // one with share 0.25 at (101, 193, 79), a weight of 3. Green reaches -53: limited to
        // 0, where the low 8 bits would have made it 203, a pale green instead of a purple.
        const QRgb pixels[] = {0x4063a0, 0x846620, 0x707ca8, 0xbac2f3, 0x63c752, 0xee097f, 0x287047, 0x997752};
        QImage image(4, 2, QImage::Format_RGB32);
        for (int i = 0; i < 8; ++i) {
            image.setPixel(i % 4, i / 4, pixels[i] | 0xff000000);
        }
        const ImageData data = computePalette(image, themeBackground, themeText);
        QStringList entries;
        for (const QVariant &entry : qAsConst(data.palette)) {
            const QVariantMap map = entry.toMap();
            entries << QStringLiteral("%1 %2").arg(describe(map.value("color").value<QColor>())).arg(map.value("ratio").toDouble());
        }
        QCOMPARE(entries, (QStringList{"#ffee097f 0.25", "#ff620094 1", "#ffbac2f3 0.25", "#ff846620 0.125"}));
    }

    void averageIsIntegerMean()
    {
        // Gray pixels are no samples and take no part in the average.
        const QImage image = bands({QColor(255, 0, 0), QColor(0, 0, 255), QColor(128, 128, 128), QColor(0, 0, 254)}, 1, 1);
        const ImageData data = computePalette(image, themeBackground, themeText);
        QCOMPARE(data.sampleCount, 3);
        // (85, 0, 169) before the theme adaptation, which keeps its hue.
        QCOMPARE(data.average.hslHue(), QColor(85, 0, 169).hslHue());
    }

    // The sums of a colour that covers more than 2^32 / 255 pixels exceed 32 bits; the average
    // of a large one-colour image is still that colour, as for a small one.
    void largeOneColourArea()
    {
        const QColor red(255, 0, 0);
        // 17.2 million pixels (69 MB), just past the point where 255 per pixel wraps round.
        QImage large(4100, 4200, QImage::Format_RGB32);
        if (large.isNull()) {
            QSKIP("Not enough memory for the large image.");
        }
        large.fill(red);
        const ImageData big = computePalette(large, themeBackground, themeText);
        large = QImage();
        const ImageData small = computePalette(filled(QSize(3, 2), red), themeBackground, themeText);

        QCOMPARE(big.sampleCount, qint64(4100) * 4200);
        QCOMPARE(describe(big.average), describe(small.average));
        QCOMPARE(describe(big.dominant), describe(small.dominant));
        QCOMPARE(describe(big.highlight), describe(small.highlight));
        QCOMPARE(big.palette.size(), 1);
        QCOMPARE(big.palette.constFirst().toMap().value("color").value<QColor>(), red);
    }

    void contrastFromNearestCluster()
    {
        // Four distant colours: each contrast colour is the cluster nearest to the entry's
        // complement, or that cluster pushed away from middle lightness.
        const QVector<QColor> colors{QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 40, 210), QColor(230, 220, 40)};
        const ImageData data = computePalette(bands(colors, 3, 3), themeBackground, themeText);
        QCOMPARE(data.palette.size(), 4);
        QStringList contrasts;
        for (const QVariant &entry : qAsConst(data.palette)) {
            contrasts << describe(entry.toMap().value("contrastColor").value<QColor>());
        }
        // Blue (first by chroma) finds yellow, near enough to take as it is; green's complement
        // (200, 30, 191) is nearest to blue, which is darkened by 20 from lightness 125; red's
        // finds green, darkened from 115; yellow's finds blue.
        QCOMPARE(contrasts, (QStringList{"#ffe6dc28", "#ff2222b0", "#ff19a520", "#ff2828d2"}));
        // Blue lifted by eight lightness steps into the light theme's window.
        QCOMPARE(describe(data.dominant), QStringLiteral("#ff8b8be9"));
    }

    void premultipliedReadAsColor_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("straight") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGBA premultiplied") << int(QImage::Format_RGBA8888_Premultiplied);
    }

    void premultipliedReadAsColor()
    {
        // A translucent pixel counts with its colour, not darkened by its alpha.
        QFETCH(int, format);
        const ImageData data
            = computePalette(filled(QSize(3, 2), QColor(40, 200, 90, 100), QImage::Format(format)), themeBackground, themeText);
        QCOMPARE(data.palette.size(), 1);
        const QColor color = data.palette.constFirst().toMap().value("color").value<QColor>();
        QVERIFY2(qAbs(color.red() - 40) <= 2 && qAbs(color.green() - 200) <= 2 && qAbs(color.blue() - 90) <= 2,
                 qPrintable(describe(color)));
    }

    void sameAsLiteralAlgorithm_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");

        QRandomGenerator random(20240601);
        const struct {
            Kind kind;
            const char *name;
        } kinds[] = {{Kind::Uniform, "uniform"},
                     {Kind::FewColors, "few colours"},
                     {Kind::Translucent, "translucent"},
                     {Kind::Premultiplied, "premultiplied"},
                     {Kind::Grayish, "grayish"}};
        for (const auto &kind : kinds) {
            for (int i = 0; i < 12; ++i) {
                QTest::addRow("%s %d", kind.name, i) << randomImage(random, kind.kind) << themeBackground << themeText;
            }
        }
        // Photo-like scenes, light and dark theme.
        for (quint32 seed = 1; seed <= 4; ++seed) {
            const QImage photo = SyntheticPhoto::scene({QSize(96, 64), seed, int(seed % 2) * 10, 80});
            QTest::addRow("photo %u", seed) << photo << themeBackground << themeText;
            QTest::addRow("photo %u, dark theme", seed) << photo << QColor(0x31, 0x36, 0x3b) << QColor(0xfc, 0xfc, 0xfc);
        }
    }

    void sameAsLiteralAlgorithm()
    {
        QFETCH(QImage, image);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(describe(computePalette(image, background, text)), describe(ReferencePalette::compute(image, background, text)));
    }
};

QUILLORA_TEST_MAIN(ImagePaletteTest)
#include "tst_imagepalette.moc"
