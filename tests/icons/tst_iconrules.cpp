/*
 * Checks the rules that recognise mask names, pick size classes, judge images monochrome and fit
 * icons into items, then the cache that remembers tinted images and monochrome verdicts. The rule
 * tests are table driven: a slot ending in _data fills the rows, and Qt Test runs the slot of the
 * same name once per row. Test images are drawn in code, so their colours and alpha are known
 * exactly. The rules take plain values, but the cache is shared state, so its test resets it at
 * both ends and depends on the order of its calls.
 */
#include "quilloratest.h"

#include "icons/iconrules_p.h"
#include "icons/sharediconimages.h"

#include <QPainter>

using namespace IconRules;

namespace
{
// Vertical stripes of the given colours, one pixel each, repeated over a 22-pixel square.
QImage stripes(const QVector<QColor> &colors)
{
    // The format is not premultiplied, so a colour with low alpha is stored with the channels it
    // was given.
    QImage image(22, 22, QImage::Format_ARGB32);
    for (int x = 0; x < 22; ++x) {
        for (int y = 0; y < 22; ++y) {
            // The list must not be empty, since its size is the divisor. If 22 is not a multiple
            // of the size, the first colours get one column more: five colours cover 5, 5, 4, 4
            // and 4 columns.
            image.setPixelColor(x, y, colors.at(x % colors.size()));
        }
    }
    return image;
}

QImage shapeOn(const QColor &shape, const QColor &ground)
{
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    // The circle has radius 9 around (11, 11). Antialiasing gives its rim partial coverage, so on
    // a transparent ground the image also holds pixels between clear and opaque.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shape);
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    return image;
}

QVector<QColor> grays(int count)
{
    QVector<QColor> colors;
    for (int i = 0; i < count; ++i) {
        // Levels are 40 apart, so count may be at most 7: the last level is then 240, and an
        // eighth would be 280, beyond the range of a channel.
        colors.append(QColor(i * 40, i * 40, i * 40));
    }
    return colors;
}
} // namespace

class IconRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maskNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mask");

        // The marker counts at the end of the name, or directly before a closing -rtl or -ltr. The
        // false rows keep the word but move it, change its case or put another suffix behind it.
        QTest::newRow("symbolic") << "go-home-symbolic" << true;
        QTest::newRow("symbolic, right to left") << "go-next-symbolic-rtl" << true;
        QTest::newRow("symbolic, left to right") << "go-next-symbolic-ltr" << true;
        QTest::newRow("plain") << "go-home" << false;
        QTest::newRow("symbolic in the middle") << "go-symbolic-home" << false;
        QTest::newRow("case matters") << "go-home-Symbolic" << false;
        QTest::newRow("other suffix") << "go-home-symbolic-up" << false;
        QTest::newRow("empty") << "" << false;
    }

    void maskNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, mask);
        QCOMPARE(nameSuggestsMask(name), mask);
    }

    void sizeClasses_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sizeClass");
        // Each pair holds a width and its expected class, the smallest one that is not below the
        // width. The rows sit on both sides of each limit, such as 22 to 22 and 23 to 24. Above 64
        // the class is 128, even for 255.
        const int rows[][2] = {{1, 16},  {16, 16}, {17, 22}, {22, 22}, {23, 24}, {24, 24},  {25, 32},
                               {32, 32}, {33, 48}, {48, 48}, {49, 64}, {64, 64}, {65, 128}, {255, 128}};
        for (const auto &row : rows) {
            QTest::addRow("%d", row[0]) << row[0] << row[1];
        }
    }

    void sizeClasses()
    {
        QFETCH(int, width);
        QFETCH(int, sizeClass);
        QCOMPARE(monochromeSizeClass(width), sizeClass);
    }

    void monochrome_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("monochrome");

        QTest::newRow("black shape") << shapeOn(Qt::black, Qt::transparent) << true;
        QTest::newRow("gray shape") << shapeOn(QColor(120, 120, 120), Qt::transparent) << true;
        // One single colour is not enough to pass: here the channels lie 200 apart, in the pale
        // row below only 20.
        QTest::newRow("saturated shape") << shapeOn(QColor(220, 20, 20), Qt::transparent) << false;
        QTest::newRow("pale colour is not saturated") << shapeOn(QColor(200, 180, 180), Qt::transparent) << true;
        QTest::newRow("colourful") << stripes({Qt::red, Qt::green, Qt::blue, Qt::yellow}) << false;
        // Equal shares of k gray levels have entropy ln k / ln 255: 0.29 for five, 0.32 for six.
        QTest::newRow("two grays") << stripes(grays(2)) << true;
        // Five and six levels bracket the entropy limit. The uneven column counts shift the values
        // only slightly, to about 0.289 and 0.322.
        QTest::newRow("five grays") << stripes(grays(5)) << true;
        QTest::newRow("six grays") << stripes(grays(6)) << false;
        // Pixels with alpha below 100 do not count, whatever their colour.
        QTest::newRow("faint colours ignored") << stripes(
            {QColor(0, 0, 0), QColor(255, 0, 0, 99), QColor(0, 255, 0, 99), QColor(0, 0, 255, 99)})
                                               << true;
        // The same stripes as in the row before, one alpha step higher. There only the black
        // columns counted, here all four colours do.
        QTest::newRow("colours at alpha 100 count")
            << stripes({QColor(0, 0, 0), QColor(255, 0, 0, 100), QColor(0, 255, 0, 100), QColor(0, 0, 255, 100)}) << false;
        // No pixel counts at all, and the verdict is then true.
        QTest::newRow("fully transparent") << stripes({Qt::transparent}) << true;
    }

    void monochrome()
    {
        QFETCH(QImage, image);
        QFETCH(bool, monochrome);
        QCOMPARE(looksMonochrome(image), monochrome);
    }

    void paintedSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSizeF>("item");
        QTest::addColumn<bool>("explicitSize");
        QTest::addColumn<QSizeF>("painted");

        // The smaller of the two scale factors wins: 48 / 64 is 0.75 and 16 / 64 is 0.25, so 64x64
        // becomes 16x16.
        QTest::newRow("48x16 item, 64x64 image") << QSize(64, 64) << QSizeF(48, 16) << true << QSizeF(16, 16);
        QTest::newRow("size not set: the image's") << QSize(64, 64) << QSizeF(48, 16) << false << QSizeF(64, 64);
        QTest::newRow("wide image in a square") << QSize(32, 16) << QSizeF(40, 40) << true << QSizeF(40, 20);
        QTest::newRow("tall image in a square") << QSize(10, 40) << QSizeF(20, 20) << true << QSizeF(5, 20);
        QTest::newRow("no image") << QSize(0, 0) << QSizeF(20, 20) << true << QSizeF(0, 0);
        QTest::newRow("empty image row") << QSize(10, 0) << QSizeF(20, 20) << true << QSizeF(0, 0);
    }

    void paintedSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSizeF, item);
        QFETCH(bool, explicitSize);
        QFETCH(QSizeF, painted);
        // The qualification is needed because this slot has the same name and would hide the
        // function. One flag serves for both width and height, so no row sets just one of them.
        QCOMPARE(IconRules::paintedSize(image, item.width(), explicitSize, item.height(), explicitSize), painted);
    }

    void target_data()
    {
        QTest::addColumn<QSize>("item");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("target");

        // 47 / 2 - 15 / 2 = 23 - 7.
        QTest::newRow("48x16, 64x64") << QSize(48, 16) << QSize(64, 64) << QRect(16, 0, 16, 16);
        QTest::newRow("16x48, 64x64") << QSize(16, 48) << QSize(64, 64) << QRect(0, 16, 16, 16);
        QTest::newRow("same size") << QSize(22, 22) << QSize(22, 22) << QRect(0, 0, 22, 22);
        QTest::newRow("smaller image is scaled up") << QSize(32, 32) << QSize(22, 22) << QRect(0, 0, 32, 32);
        // 10x20 fits 15x15 as 7x15: 7 - 3 = 4.
        QTest::newRow("odd sizes") << QSize(15, 15) << QSize(10, 20) << QRect(4, 0, 7, 15);
        // The halves are rounded down before they are subtracted: 8 / 2 - 3 / 2 = 4 - 1 = 3,
        // whereas (9 - 4) / 2 would give 2.
        QTest::newRow("even into odd") << QSize(9, 4) << QSize(2, 2) << QRect(3, 0, 4, 4);
    }

    void target()
    {
        QFETCH(QSize, item);
        QFETCH(QSize, image);
        QFETCH(QRect, target);
        QCOMPARE(targetRect(item, image), target);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "icon.png" << QByteArray(".png");
        // The format starts at the first dot and includes it. Without a dot the whole name comes
        // back.
        QTest::newRow("two dots") << "icon.tar.gz" << QByteArray(".tar.gz");
        QTest::newRow("no dot") << "icon" << QByteArray("icon");
        QTest::newRow("empty") << "" << QByteArray("");
    }

    void formats()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        QCOMPARE(formatFromFileName(fileName), format);
    }

    void sharedImageFacts()
    {
        // The sizes below are absolute counts, so entries left by earlier use would break them.
        SharedIconImages::reset();
        const QImage mask = shapeOn(Qt::black, Qt::transparent);
        const QImage copy = mask;
        const QImage red = SharedIconImages::tinted(mask, Qt::red);
        // A QImage copy shares its data and cache key with the original, so it must hit the entry
        // made for mask. Equal keys of the results show that the same image came back, not an
        // equal one.
        QCOMPARE(SharedIconImages::tinted(copy, Qt::red).cacheKey(), red.cacheKey());
        QVERIFY(SharedIconImages::tinted(mask, Qt::blue).cacheKey() != red.cacheKey());
        QCOMPARE(SharedIconImages::size(), 2);
        // The monochrome verdict is remembered per image too.
        QCOMPARE(SharedIconImages::looksMonochrome(mask), true);
        QCOMPARE(SharedIconImages::looksMonochrome(red), false);
        // Two tints plus two verdicts make four entries. The lookup through copy afterwards must
        // not add a fifth.
        QCOMPARE(SharedIconImages::size(), 4);
        QCOMPARE(SharedIconImages::looksMonochrome(copy), true);
        QCOMPARE(SharedIconImages::size(), 4);
        // Every pixel takes the tint and keeps its coverage.
        QCOMPARE(red.pixelColor(11, 11), QColor(Qt::red));
        QCOMPARE(qAlpha(red.pixel(0, 0)), 0);
        // Column 2 holds the left rim of the circle, where coverage is partial, so a tint that
        // made pixels opaque would show here.
        QCOMPARE(qAlpha(red.pixel(2, 11)), qAlpha(mask.pixel(2, 11)));
        // The source is left alone.
        QCOMPARE(mask.pixelColor(11, 11), QColor(Qt::black));
        SharedIconImages::reset();
        QCOMPARE(SharedIconImages::size(), 0);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
QUILLORA_TEST_MAIN(IconRulesTest)
#include "tst_iconrules.moc"
