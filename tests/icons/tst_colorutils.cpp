/*
 * Checks the colour arithmetic of ColorUtils, mostly through tables: each _data() function fills
 * the rows for the test function of the same name, which Qt Test runs once per row. Results are
 * mostly compared as strings of integer channels, so that a rounding difference of one shows up.
 * Colour adjustments are written as JavaScript source and evaluated into the objects that the
 * methods take. The critical messages a row should cause are announced just before the call under
 * test.
 */
#include "quilloratest.h"

#include "icons/colorutils.h"

#include <QJSEngine>

#include <cmath>

namespace
{
// Compares colours by their 8-bit channels, because QColor's own equality also looks at the colour
// model, RGB or HSL. An invalid colour needs its own word, since its channels read as plain black.
QString rgba(const QColor &color)
{
    if (!color.isValid()) {
        return QStringLiteral("invalid");
    }
    return QStringLiteral("%1,%2,%3,%4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// Has to run before the call that writes the messages; one entry stands for one message.
void expectCriticals(const QStringList &messages)
{
    for (const QString &message : messages) {
        QuilloraTest::ignoreMessage(QtCriticalMsg, message.toUtf8().constData());
    }
}
} // namespace

class ColorUtilsTest : public QObject
{
    Q_OBJECT

    QJSEngine m_engine;
    ColorUtils m_utils;

    QJSValue script(const QString &source)
    {
        // The parentheses make the source an expression. A bare {red: 20} would be read as a block
        // with a label and evaluate to the number 20 instead of an object.
        const QJSValue value = m_engine.evaluate(QStringLiteral("(") + source + QStringLiteral(")"));
        if (value.isError()) {
            qWarning() << "bad script in test row:" << source;
        }
        return value;
    }

private Q_SLOTS:
    void grayAndBrightness_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("gray");
        QTest::addColumn<int>("brightness");

        QTest::newRow("white") << QColor(Qt::white) << 1.0 << int(ColorUtils::Light);
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << int(ColorUtils::Dark);
        // Exactly one half is still dark; the next step up is light.
        QTest::newRow("exactly half") << QColor(4, 194, 109) << 0.5 << int(ColorUtils::Dark);
        // The channels weigh 0.299, 0.587 and 0.114: here 0.587 * 184 + 0.114 * 171 = 127.502, and
        // 127.502 / 255 = 0.5000078. The row before comes to 127.5 exactly.
        QTest::newRow("just above half") << QColor(0, 184, 171) << 0.5000078431 << int(ColorUtils::Light);
        QTest::newRow("pure red") << QColor(255, 0, 0) << 0.299 << int(ColorUtils::Dark);
        QTest::newRow("alpha plays no part") << QColor(255, 255, 255, 0) << 1.0 << int(ColorUtils::Light);
    }

    void grayAndBrightness()
    {
        QFETCH(QColor, color);
        QFETCH(double, gray);
        QFETCH(int, brightness);
        // The tolerance must stay far below 0.0000078, the gap between the two rows around one
        // half. Twelve digits are printed because the usual six would hide such a difference.
        QVERIFY2(std::abs(m_utils.grayForColor(color) - gray) < 1e-9, qPrintable(QString::number(m_utils.grayForColor(color), 'g', 12)));
        QCOMPARE(int(m_utils.brightnessForColor(color)), brightness);
    }

    void alphaBlend_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("expected");

        // The background comes back with its own alpha of 40, not made opaque.
        QTest::newRow("transparent foreground keeps the background") << QColor(255, 0, 0, 0) << QColor(1, 2, 3, 40) << "1,2,3,40";
        QTest::newRow("opaque foreground over anything") << QColor(10, 20, 30) << QColor(200, 100, 50, 70) << "10,20,30,255";
        // By the formula of the next row W = 255 * 127 / 255 = 127 and A = 128 + 127 = 255, so
        // blue ends at 127 while red is 128.
        QTest::newRow("half red over opaque blue") << QColor(255, 0, 0, 128) << QColor(0, 0, 255) << "128,0,127,255";
        // W = 100 * 127 / 255 = 49, A = 177; red = 128 * 255 / 177, green = 49 * 255 / 177.
        QTest::newRow("half red over translucent green") << QColor(255, 0, 0, 128) << QColor(0, 255, 0, 100) << "184,70,0,177";
        // A background without alpha must add nothing, not even its white: the blue stays pure and
        // keeps its alpha of 10.
        QTest::newRow("over a transparent background") << QColor(0, 0, 255, 10) << QColor(255, 255, 255, 0) << "0,0,255,10";
    }

    void alphaBlend()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QString, expected);
        QCOMPARE(rgba(m_utils.alphaBlend(foreground, background)), expected);
    }

    void linearInterpolation_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("two");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("expected");

        QTest::newRow("balance 0 gives the first") << QColor(200, 40, 40) << QColor(40, 40, 200) << 0.0 << "200,40,40,255";
        QTest::newRow("balance 1 gives the second") << QColor(200, 40, 40) << QColor(40, 40, 200) << 1.0 << "40,40,200,255";
        // Qt::transparent is black without alpha, yet no gray may appear on the way: white's
        // channels are kept and only alpha moves. 255 * 0.5 = 127.5 is expected cut to 127, and in
        // the next row 255 * 0.75 = 191.25 gives 191.
        QTest::newRow("from transparent to white") << QColor(Qt::transparent) << QColor(Qt::white) << 0.5 << "255,255,255,127";
        QTest::newRow("from white to transparent") << QColor(Qt::white) << QColor(Qt::transparent) << 0.25 << "255,255,255,191";
        // Straight through the hues, not the short way round through red: yellow to magenta
        // passes cyan.
        QTest::newRow("straight hue path") << QColor(255, 255, 0) << QColor(255, 0, 255) << 0.5 << "0,255,255,255";
        // Red has hue 0 and keeps it: halfway to blue (240°) is green (120°).
        QTest::newRow("red counts as a hue") << QColor(255, 0, 0) << QColor(0, 0, 255) << 0.5 << "0,255,0,255";
        // Gray borrows green's hue; saturation and value move: s 0.5, v (128/255 + 1) / 2.
        QTest::newRow("gray to green keeps green's hue") << QColor(128, 128, 128) << QColor(0, 255, 0) << 0.5 << "96,192,96,255";
        // Blue without alpha is not Qt::transparent, and here the halfway alpha of 127.5 is
        // expected rounded up to 128, where the rows with Qt::transparent expect 127.
        QTest::newRow("alpha interpolates") << QColor(0, 0, 255, 0) << QColor(0, 0, 255, 255) << 0.5 << "0,0,255,128";
        // Red has hue 0 and green 120, so a balance of 2 leads to hue 240, which is blue.
        QTest::newRow("balance beyond 1 stays on the circle") << QColor(255, 0, 0) << QColor(0, 255, 0) << 2.0 << "0,0,255,255";
    }

    void linearInterpolation()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, two);
        QFETCH(double, balance);
        QFETCH(QString, expected);
        QCOMPARE(rgba(m_utils.linearInterpolation(one, two, balance)), expected);
    }

    // A gray has no hue of its own; QColor reports -1 for it. If that number or a 0 were mixed in,
    // the result would drift away from green's 120, most of all at small balances, where gray
    // weighs most.
    void grayKeepsTheOtherHueThroughout()
    {
        const QColor gray(90, 90, 90);
        const QColor green(0, 200, 0);
        for (double balance : {0.1, 0.3, 0.6, 0.9}) {
            const QColor result = m_utils.linearInterpolation(gray, green, balance);
            QCOMPARE(result.hsvHue(), 120);
        }
    }

    void adjustColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("messages");

        const QColor gray(100, 100, 100);
        QTest::newRow("empty object") << gray << "{}"
                                      << "100,100,100,255" << QStringList();
        // Only real numbers count as amounts: a string is not converted, and neither it nor null
        // is reported.
        QTest::newRow("red as a string") << gray << "{red: '20'}"
                                         << "100,100,100,255" << QStringList();
        QTest::newRow("red as null") << gray << "{red: null}"
                                     << "100,100,100,255" << QStringList();
        // A plain number in place of the object leaves the colour alone, without a message.
        QTest::newRow("not an object") << gray << "42"
                                       << "100,100,100,255" << QStringList();
        QTest::newRow("red amount") << gray << "{red: 20}"
                                    << "120,100,100,255" << QStringList();
        // Amounts lose their fraction: 5.9 adds 5, so blue is 105. Green reaches 100 - 100 = 0.
        QTest::newRow("negative amounts") << gray << "{red: -20, green: -100, blue: 5.9}"
                                          << "80,0,105,255" << QStringList();
        QTest::newRow("rgb and hsl mixed: rgb wins")
            << gray << "{red: 20, hue: 10}"
            << "120,100,100,255" << QStringList{"It is an error to have both RGB and HSL values in an adjustment."};
        // Alpha replaces the old value instead of adding to it: the result is 128, not 10 + 128 =
        // 138.
        QTest::newRow("alpha is a new alpha") << QColor(10, 20, 30, 10) << "{alpha: 128}"
                                              << "10,20,30,128" << QStringList();
        // The new alpha is cut like the amounts, 100.7 to 100, while blue is added as usual: 30 +
        // 10 = 40.
        QTest::newRow("alpha with rgb") << QColor(10, 20, 30) << "{alpha: 100.7, blue: 10}"
                                        << "10,20,40,100" << QStringList();
        // A hue of 0 counts as absent, so no mix message is expected although the object names
        // both hue and red.
        QTest::newRow("alpha takes no part in the mix test") << gray << "{alpha: 50, hue: 0, red: 1}"
                                                             << "101,100,100,50" << QStringList();
        // Bounds are only reported, not enforced on the amount: 10 + 300 = 310 is then limited to
        // the channel's 255.
        QTest::newRow("red out of bounds still adds") << QColor(10, 20, 30) << "{red: 300}"
                                                      << "255,20,30,255" << QStringList{"Red is out of bounds"};
        // The list is in the order in which the messages are expected. Since RGB wins, the HSL
        // amounts are reported but change nothing: red and blue end at 255, green at 100 - 256,
        // limited to 0, and alpha 256 at 255.
        QTest::newRow("all out of bounds, in order")
            << gray << "{hue: 361, red: 256, green: -256, blue: 1000, saturation: 300, value: -300, alpha: 256}"
            << "255,0,255,255"
            << QStringList{"It is an error to have both RGB and HSL values in an adjustment.",
                           "Hue is out of bounds",
                           "Red is out of bounds",
                           "Green is out of bounds",
                           "Blue is out of bounds",
                           "Saturation is out of bounds",
                           "Value is out of bounds",
                           "Alpha is out of bounds"};
        // Amounts of exactly 255 and -255 pass without a message, and the sums 355 and -155 are
        // limited to 255 and 0.
        QTest::newRow("bounds are inclusive") << gray << "{red: 255, green: -255}"
                                              << "255,0,100,255" << QStringList();
        // Pure red is HSL (0, 255, 128) in integers, so rebuilt colours carry a 1 where red had 0.
        QTest::newRow("hue amount") << QColor(255, 0, 0) << "{hue: 120}"
                                    << "1,255,1,255" << QStringList();
        // 480 lies beyond the bound of 360 and is reported, but 480 - 360 = 120 gives the same
        // green as the row before.
        QTest::newRow("hue wraps at 360") << QColor(255, 0, 0) << "{hue: 480}"
                                          << "1,255,1,255" << QStringList{"Hue is out of bounds"};
        // Lightness 128 + 64 = 192 at full saturation raises green and blue to 129 and leaves red
        // at 255.
        QTest::newRow("lightness amount") << QColor(255, 0, 0) << "{lightness: 64}"
                                          << "255,129,129,255" << QStringList();
        // The value amount is dropped when lightness is there too, so the result equals that of
        // the row before.
        QTest::newRow("lightness wins over value") << QColor(255, 0, 0) << "{value: -127, lightness: 64}"
                                                   << "255,129,129,255" << QStringList();
        // Saturation 255 - 255 = 0 leaves a gray of the lightness alone, which is 128 for pure
        // red.
        QTest::newRow("saturation amount") << QColor(255, 0, 0) << "{saturation: -255}"
                                           << "128,128,128,255" << QStringList();
        QTest::newRow("hsl keeps alpha") << QColor(255, 0, 0, 90) << "{saturation: -255}"
                                         << "128,128,128,90" << QStringList();
        // 255 + 10 = 265 is out of range, and HSL sums are not limited as RGB sums are: the result
        // is an invalid colour. The amount itself is within bounds, so there is no message.
        QTest::newRow("hsl sum out of range") << QColor(255, 0, 0) << "{saturation: 10}"
                                              << "invalid" << QStringList();
        // The hue keeps the sign of the sum, and below -1 there is no colour.
        QTest::newRow("negative hue sum") << QColor(255, 0, 0) << "{hue: -10}"
                                          << "invalid" << QStringList();
        // NaN counts as no amount and goes unreported, whereas the infinite amount below is
        // reported and drives green to its limit.
        QTest::newRow("not a number") << gray << "{red: NaN}"
                                      << "100,100,100,255" << QStringList();
        QTest::newRow("infinite amount") << gray << "{green: Infinity}"
                                         << "100,255,100,255" << QStringList{"Green is out of bounds"};
    }

    void adjustColor()
    {
        QFETCH(QColor, color);
        QFETCH(QString, adjustments);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);
        const QJSValue object = script(adjustments);
        // Announced after the script is evaluated and right before the call, so that the messages
        // are tied to adjustColor() itself.
        expectCriticals(messages);
        QCOMPARE(rgba(m_utils.adjustColor(color, object)), expected);
    }

    void scaleColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("messages");

        // Amounts here are percentages of the way left to the end of the range: red gains 100 % of
        // 255 - 10 = 245.
        QTest::newRow("red 100 drives red to 255") << QColor(10, 20, 30) << "{red: 100}"
                                                   << "255,20,30,255" << QStringList();
        // Downwards the way left is the value itself: 201 - 100.5 = 100.5, cut to 100.
        QTest::newRow("red -50 halves red") << QColor(201, 20, 30) << "{red: -50}"
                                            << "100,20,30,255" << QStringList();
        QTest::newRow("red -100 drives red to 0") << QColor(201, 20, 30) << "{red: -100}"
                                                  << "0,20,30,255" << QStringList();
        // Red gains a tenth of 255 - 100 = 155, so 115.5 is cut to 115. With an RGB amount present
        // alpha is not scaled and stays 200.
        QTest::newRow("rgb ignores alpha") << QColor(100, 100, 100, 200) << "{red: 10, alpha: -100}"
                                           << "115,100,100,200" << QStringList();
        // Unlike in adjustColor(), the amount itself is limited: 150 counts as 100, which takes
        // green to 255.
        QTest::newRow("out of bounds is limited") << QColor(10, 20, 30) << "{green: 150}"
                                                  << "10,255,30,255" << QStringList{"Green is out of bounds"};
        // The hue is reported and left alone, but the colour still passes through integer HSL,
        // where pure red has lightness 128 and comes back as 255,1,1.
        QTest::newRow("hue cannot be scaled") << QColor(255, 0, 0) << "{hue: 10}"
                                              << "255,1,1,255" << QStringList{"Hue cannot be scaled"};
        // The hue message comes last here, while adjustColor() reports its hue before the other
        // bounds.
        QTest::newRow("bounds in order") << QColor(10, 20, 30)
                                         << "{red: 101, green: -101, blue: 200, saturation: 101, value: 101, alpha: -101, hue: 1}"
                                         << "255,0,255,255"
                                         << QStringList{"It is an error to have both RGB and HSL values in an adjustment.",
                                                        "Red is out of bounds",
                                                        "Green is out of bounds",
                                                        "Blue is out of bounds",
                                                        "Saturation is out of bounds",
                                                        "Value is out of bounds",
                                                        "Alpha is out of bounds",
                                                        "Hue cannot be scaled"};
        QTest::newRow("lightness up to white") << QColor(255, 0, 0) << "{lightness: 100}"
                                               << "255,255,255,255" << QStringList();
        QTest::newRow("saturation down to gray") << QColor(255, 0, 0) << "{saturation: -100}"
                                                 << "128,128,128,255" << QStringList();
        // Without an RGB amount alpha is scaled too, together with the rebuilding from HSL that
        // turns the zeros of red into ones.
        QTest::newRow("alpha down to 0") << QColor(255, 0, 0) << "{alpha: -100}"
                                         << "255,1,1,0" << QStringList();
        // Half of the way left from 55 to 255 is 100, so alpha becomes 155.
        QTest::newRow("alpha half way up") << QColor(255, 0, 0, 55) << "{alpha: 50}"
                                           << "255,1,1,155" << QStringList();
        // Rebuilt from HSL even when nothing changes.
        QTest::newRow("nothing at all") << QColor(255, 0, 0) << "{}"
                                        << "255,1,1,255" << QStringList();
    }

    void scaleColor()
    {
        QFETCH(QColor, color);
        QFETCH(QString, adjustments);
        QFETCH(QString, expected);
        QFETCH(QStringList, messages);
        const QJSValue object = script(adjustments);
        expectCriticals(messages);
        QCOMPARE(rgba(m_utils.scaleColor(color, object)), expected);
    }

    // The channels are not divided by the resulting alpha, as they are in alphaBlend(): over a
    // transparent target the red comes out at 64 with alpha 64, not at 255.
    void tintWithAlpha_data()
    {
        QTest::addColumn<QColor>("target");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("expected");

        QTest::newRow("alpha 0 gives the target") << QColor(10, 20, 30, 40) << QColor(255, 0, 0) << 0.0 << "10,20,30,40";
        // The tint's own alpha multiplies the argument: 0 * 1.0 = 0, so the target is kept with
        // its alpha.
        QTest::newRow("transparent tint gives the target") << QColor(10, 20, 30, 40) << QColor(255, 0, 0, 0) << 1.0 << "10,20,30,40";
        QTest::newRow("opaque tint at 1 gives the tint") << QColor(10, 20, 30) << QColor(255, 0, 0) << 1.0 << "255,0,0,255";
        // Each channel is rounded by itself: 127.5 becomes 128 for red and for blue, where
        // alphaBlend() expects 128 and 127 for a similar mix.
        QTest::newRow("half red over blue") << QColor(0, 0, 255) << QColor(255, 0, 0) << 0.5 << "128,0,128,255";
        // a = 0.5 * 0.5: red 0.25, alpha 0.25 + 0.75 * 0.
        QTest::newRow("over a transparent target") << QColor(0, 0, 0, 0) << QColor(255, 0, 0, 128) << 0.5 << "64,0,0,64";
        // A NaN strength acts like 0 and gives the target back.
        QTest::newRow("not a number") << QColor(1, 2, 3) << QColor(255, 0, 0) << qQNaN() << "1,2,3,255";
    }

    void tintWithAlpha()
    {
        QFETCH(QColor, target);
        QFETCH(QColor, tint);
        QFETCH(double, alpha);
        QFETCH(QString, expected);
        QCOMPARE(rgba(m_utils.tintWithAlpha(target, tint, alpha)), expected);
    }

    void cie_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("chroma");

        // Reference values of sRGB colours under D65.
        QTest::newRow("white") << QColor(Qt::white) << 0.9505 << 1.0 << 1.089 << 100.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Chroma is the distance from the gray axis: the root of 80.09² + 67.20² is 104.55. For
        // grays a and b are 0, and so is the chroma.
        QTest::newRow("red") << QColor(255, 0, 0) << 0.4124 << 0.2126 << 0.0193 << 53.24 << 80.09 << 67.20 << 104.55;
        QTest::newRow("green") << QColor(0, 255, 0) << 0.3576 << 0.7152 << 0.1192 << 87.73 << -86.18 << 83.18 << 119.78;
        QTest::newRow("blue") << QColor(0, 0, 255) << 0.1805 << 0.0722 << 0.9505 << 32.30 << 79.19 << -107.86 << 133.81;
        QTest::newRow("mid gray") << QColor(128, 128, 128) << 0.2052 << 0.2159 << 0.2351 << 53.59 << 0.0 << 0.0 << 0.0;
        // Below the linear threshold of the sRGB curve: 10 / 255 / 12.92.
        QTest::newRow("dark gray") << QColor(10, 10, 10) << 0.002883 << 0.003035 << 0.003303 << 2.74 << 0.0 << 0.0 << 0.0;
    }

    void cie()
    {
        QFETCH(QColor, color);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(double, l);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, chroma);

        const ColorUtils::XYZColor xyz = ColorUtils::colorToXYZ(color);
        // The tolerances follow the digits of the table: four decimals for XYZ, two for Lab and
        // chroma.
        QVERIFY2(std::abs(xyz.x - x) < 2e-4 && std::abs(xyz.y - y) < 2e-4 && std::abs(xyz.z - z) < 2e-4,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(xyz.x).arg(xyz.y).arg(xyz.z)));
        // Luminance must be the very Y of colorToXYZ(), so it is compared with the computed value
        // and not with the rounded one of the table.
        QCOMPARE(ColorUtils::luminance(color), xyz.y);
        const ColorUtils::LabColor lab = ColorUtils::colorToLab(color);
        QVERIFY2(std::abs(lab.l - l) < 0.05 && std::abs(lab.a - a) < 0.05 && std::abs(lab.b - b) < 0.05,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(lab.l).arg(lab.a).arg(lab.b)));
        QVERIFY2(std::abs(ColorUtils::chroma(color) - chroma) < 0.05, qPrintable(QString::number(ColorUtils::chroma(color))));
    }

    void quickChromaTestAgreesWithChroma()
    {
        // The palette job's quick test must decide exactly as the chroma itself, also for the
        // colours closest to the limit.
        int nearLimit = 0;
        // A step of 3 reaches both 0 and 255, since 255 = 85 * 3. That makes 86 values per channel
        // and 636056 colours in all.
        for (int r = 0; r < 256; r += 3) {
            for (int g = 0; g < 256; g += 3) {
                for (int b = 0; b < 256; b += 3) {
                    const QRgb rgb = qRgb(r, g, b);
                    const double exact = ColorUtils::chroma(QColor(rgb));
                    if (ColorMath::chromaBelow(rgb, 20) != (exact < 20)) {
                        // Seventeen digits show a double in full, which is needed as a
                        // disagreement would be likeliest right at 20.
                        QFAIL(qPrintable(QStringLiteral("%1,%2,%3: chroma %4").arg(r).arg(g).arg(b).arg(exact, 0, 'g', 17)));
                    }
                    // Adds 1 for a colour within 0.05 of the limit. Without enough of these the
                    // sweep could pass on colours that are easy to decide.
                    nearLimit += std::abs(exact - 20) < 0.05;
                }
            }
        }
        QVERIFY2(nearLimit > 10, "the grid must reach colours at the limit");
    }

    void luminanceOfWhiteIsOne()
    {
        // Far tighter than the table's 2e-4: the weights of Y, 0.2126 + 0.7152 + 0.0722, must add
        // up to 1.
        QVERIFY(std::abs(ColorUtils::luminance(Qt::white) - 1.0) < 1e-12);
    }
};

QUILLORA_TEST_MAIN(ColorUtilsTest)
#include "tst_colorutils.moc"
