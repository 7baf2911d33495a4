/*
 * Checks the layout arithmetic with plain numbers, creating no view, engine or window. Each table
 * of rows feeds one slot, which fetches the values, calls one function of the ColumnLayout
 * namespace and compares the result. Placement rows describe their columns as text, which
 * parseColumns turns into the input array. Within a table, values must be streamed in the order
 * and with the exact types of the addColumn calls, so a double is written 0.0 and not 0.
 */
#include "columnview/columnlayout_p.h"

#include "quilloratest.h"

#include <QStringList>
#include <QVector>

using namespace ColumnLayout;

// QTest::addColumn and QFETCH carry values by meta type, which an enum of our own lacks until it
// is declared. The macro specializes a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(ColumnLayout::ResizeMode)
Q_DECLARE_METATYPE(QVector<double>)

namespace
{
// Columns written as "360,360p1,i640": a width, "p" for pinned followed by the separator
// width, a leading "i" for an invisible column.
QVector<ColumnInput> parseColumns(const QString &text)
{
    // The marks are stripped from the outside in, so that a bare number is left for the width:
    // "i360p2" loses its "i", then gives 2 as the separator width, is cut to "360" and becomes an
    // invisible pinned column of 360.
    QVector<ColumnInput> columns;
    // Skipping empty parts makes an empty text yield no columns; otherwise the "no columns" row
    // would get one column of width 0.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString part : parts) {
        ColumnInput column;
        if (part.startsWith(QLatin1Char('i'))) {
            column.visible = false;
            part.remove(0, 1);
        }
        const int pin = part.indexOf(QLatin1Char('p'));
        if (pin >= 0) {
            column.pinned = true;
            column.separatorWidth = part.mid(pin + 1).toDouble();
            part.truncate(pin);
        }
        column.width = part.toDouble();
        columns.append(column);
    }
    return columns;
}
} // namespace

// Qt Test finds a slot's rows by name: the slot called like the test plus "_data". Renaming one
// without the other leaves the test without its rows.
class TestColumnLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A filling column gets the view width less the reserved space, at most the view width and at
    // least the column width: 1000 - 360 = 640, while 1000 - 900 = 100 is raised to 360 and 1000 +
    // 500 is cut to 1000.
    void widths_data()
    {
        QTest::addColumn<ResizeMode>("mode");
        QTest::addColumn<double>("viewWidth");
        QTest::addColumn<double>("columnWidth");
        QTest::addColumn<bool>("fillWidth");
        QTest::addColumn<double>("reservedSpace");
        QTest::addColumn<double>("implicitWidth");
        QTest::addColumn<double>("expected");

        // The implicit width of 50 differs from the result on purpose: fixed mode must not look at
        // it.
        QTest::newRow("fixed") << ResizeMode::Fixed << 1000.0 << 360.0 << false << 360.0 << 50.0 << 360.0;
        QTest::newRow("fixed, view narrower than a column") << ResizeMode::Fixed << 300.0 << 360.0 << false << 360.0 << 0.0 << 300.0;
        QTest::newRow("fixed, last column fills") << ResizeMode::Fixed << 1000.0 << 360.0 << true << 360.0 << 0.0 << 640.0;
        // Where the two limits of filling collide, the column width wins over the view: the result
        // is 360 in a view of 300, unlike the row above without filling, which is cut to 300.
        QTest::newRow("fill in a view narrower than a column") << ResizeMode::Fixed << 300.0 << 360.0 << true << 360.0 << 0.0 << 360.0;
        QTest::newRow("fill, nothing reserved") << ResizeMode::Fixed << 1000.0 << 360.0 << true << 0.0 << 0.0 << 1000.0;
        QTest::newRow("fill, more reserved than there is") << ResizeMode::Fixed << 1000.0 << 360.0 << true << 900.0 << 0.0 << 360.0;
        QTest::newRow("fill, negative reserve is capped at the view")
            << ResizeMode::Fixed << 1000.0 << 360.0 << true << -500.0 << 0.0 << 1000.0;
        QTest::newRow("dynamic, implicit width") << ResizeMode::Dynamic << 1000.0 << 360.0 << false << 360.0 << 500.0 << 500.0;
        // An implicit width below 1 counts as not set and the column width is used instead; the
        // next row shows that exactly 1 is already taken.
        QTest::newRow("dynamic, implicit width below 1") << ResizeMode::Dynamic << 1000.0 << 360.0 << false << 360.0 << 0.5 << 360.0;
        QTest::newRow("dynamic, implicit width of 1") << ResizeMode::Dynamic << 1000.0 << 360.0 << false << 360.0 << 1.0 << 1.0;
        QTest::newRow("dynamic, wider than the view") << ResizeMode::Dynamic << 1000.0 << 360.0 << false << 360.0 << 2000.0 << 1000.0;
        // Filling comes before the implicit width: 1000 - 360 = 640, not 100.
        QTest::newRow("dynamic, filling") << ResizeMode::Dynamic << 1000.0 << 360.0 << true << 360.0 << 100.0 << 640.0;
        QTest::newRow("single column") << ResizeMode::Single << 1000.0 << 360.0 << false << 360.0 << 50.0 << 1000.0;
        QTest::newRow("single column ignores filling") << ResizeMode::Single << 1000.0 << 360.0 << true << 900.0 << 50.0 << 1000.0;
        QTest::newRow("35.5 rounds up") << ResizeMode::Fixed << 1000.0 << 35.5 << false << 0.0 << 0.0 << 36.0;
        QTest::newRow("35.49 rounds down") << ResizeMode::Fixed << 1000.0 << 35.49 << false << 0.0 << 0.0 << 35.0;
        QTest::newRow("fill width rounds half up") << ResizeMode::Fixed << 1000.0 << 360.0 << true << 359.5 << 0.0 << 641.0;
        QTest::newRow("dynamic implicit 99.5") << ResizeMode::Dynamic << 1000.0 << 360.0 << false << 0.0 << 99.5 << 100.0;
        // Rounding comes after the choice of width, so a column can end up wider than a view of
        // fractional width, here by 0.5.
        QTest::newRow("single column of 999.5") << ResizeMode::Single << 999.5 << 360.0 << false << 0.0 << 0.0 << 1000.0;
    }

    void widths()
    {
        QFETCH(ResizeMode, mode);
        QFETCH(double, viewWidth);
        QFETCH(double, columnWidth);
        QFETCH(bool, fillWidth);
        QFETCH(double, reservedSpace);
        QFETCH(double, implicitWidth);
        QFETCH(double, expected);
        // The qualified name is needed because the fetched variable columnWidth hides the function
        // of the same name.
        QCOMPARE(ColumnLayout::columnWidth(mode, viewWidth, columnWidth, fillWidth, reservedSpace, implicitWidth), expected);
    }

    // The content item's x is zero or negative: it runs from 0 at the start down to view width
    // less content width, for instance 1000 - 1360 = -360. Content narrower than the view has no
    // range and stays at 0.
    void boundedContentItemX_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("viewWidth");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<double>("expected");

        QTest::newRow("inside") << -200.0 << 1000.0 << 1360.0 << -200.0;
        // Halves round up, which for negative numbers is toward zero; std::round would give -13
        // here.
        QTest::newRow("-12.5 becomes -12") << -12.5 << 1000.0 << 2000.0 << -12.0;
        QTest::newRow("-12.6 becomes -13") << -12.6 << 1000.0 << 2000.0 << -13.0;
        QTest::newRow("never right of the start") << 100.0 << 1000.0 << 2000.0 << 0.0;
        QTest::newRow("never past the end") << -5000.0 << 1000.0 << 1360.0 << -360.0;
        QTest::newRow("narrow content stays at 0") << -100.0 << 1000.0 << 500.0 << 0.0;
        QTest::newRow("narrow content, scrolled right") << 100.0 << 1000.0 << 500.0 << 0.0;
        // The limit is 1000 - 1359.5 = -359.5, and the same rounding of halves makes it -359.
        QTest::newRow("fractional end rounds") << -1000.0 << 1000.0 << 1359.5 << -359.0;
    }

    void boundedContentItemX()
    {
        QFETCH(double, x);
        QFETCH(double, viewWidth);
        QFETCH(double, contentWidth);
        QFETCH(double, expected);
        QCOMPARE(ColumnLayout::boundedContentItemX(x, viewWidth, contentWidth), expected);
    }

    // A column covers columnX + contentItemX up to that plus its width, and both view edges are
    // exclusive: 0 + 360 - 360 = 0 is out, 360 - 359 = 1 is in.
    void intersectsViewport_data()
    {
        QTest::addColumn<double>("columnX");
        QTest::addColumn<double>("columnWidth");
        QTest::addColumn<double>("contentItemX");
        QTest::addColumn<bool>("expected");

        // A view 1000 wide.
        QTest::newRow("at the start") << 0.0 << 360.0 << 0.0 << true;
        QTest::newRow("ends at the left edge") << 0.0 << 360.0 << -360.0 << false;
        QTest::newRow("one pixel left in view") << 0.0 << 360.0 << -359.0 << true;
        QTest::newRow("starts at the right edge") << 1000.0 << 360.0 << 0.0 << false;
        QTest::newRow("starts one pixel before the right edge") << 999.0 << 360.0 << 0.0 << true;
        // A column without width has its right edge at 0, which does not lie past the left edge,
        // so it never counts as visible here.
        QTest::newRow("zero width at the start") << 0.0 << 0.0 << 0.0 << false;
    }

    void intersectsViewport()
    {
        QFETCH(double, columnX);
        QFETCH(double, columnWidth);
        QFETCH(double, contentItemX);
        QFETCH(bool, expected);
        QCOMPARE(ColumnLayout::intersectsViewport(columnX, columnWidth, contentItemX, 1000.0), expected);
    }

    // Expected x values are in content coordinates; adding contentItemX gives the place in the
    // view. The four lists describe the same pass, the first three with one entry per column.
    void placeColumns_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<double>("contentItemX");
        QTest::addColumn<double>("viewWidth");
        QTest::addColumn<QVector<double>>("expectedX"); // -1: not placed
        QTest::addColumn<QVector<double>>("expectedWidth");
        QTest::addColumn<QVector<double>>("expectedOnTop");
        QTest::addColumn<QVector<double>>("expectedTotals"); // content width, left and right pinned width

        QTest::newRow("side by side") << "360,360,640" << false << 0.0 << 1000.0 << QVector<double>{0, 360, 720}
                                      << QVector<double>{360, 360, 640} << QVector<double>{0, 0, 0} << QVector<double>{1360, 0, 0};
        // Positions count down from the content width: 1360 - 360 = 1000, 1000 - 360 = 640, 640 -
        // 640 = 0.
        QTest::newRow("right to left: the last column leftmost")
            << "360,360,640" << true << 0.0 << 1000.0 << QVector<double>{1000, 640, 0} << QVector<double>{360, 360, 640}
            << QVector<double>{0, 0, 0} << QVector<double>{1360, 0, 0};
        QTest::newRow("an invisible column takes no space")
            << "360,i360,640" << false << 0.0 << 1000.0 << QVector<double>{0, -1, 360} << QVector<double>{360, -1, 640}
            << QVector<double>{0, -1, 0} << QVector<double>{1000, 0, 0};
        // The separator widens the pinned column to 361 but takes no room in the row: the next
        // column still starts at 360 and the content stays 1080. The left pinned width leaves the
        // separator out as well.
        QTest::newRow("pinned first column at the start")
            << "360p1,360,360" << false << 0.0 << 1000.0 << QVector<double>{0, 360, 720} << QVector<double>{361, 360, 360}
            << QVector<double>{1, 0, 0} << QVector<double>{1080, 360, 0};
        // Held at the left edge, the column's x is the negated contentItemX, 500, while its
        // neighbours stay where they would be without pinning.
        QTest::newRow("pinned first column scrolled past the left edge")
            << "360p1,360,360,360" << false << -500.0 << 1000.0 << QVector<double>{500, 360, 720, 1080}
            << QVector<double>{361, 360, 360, 360} << QVector<double>{1, 0, 0, 0} << QVector<double>{1440, 360, 0};
        QTest::newRow("pinned column in view stays in place")
            << "360,360p1,360" << false << 0.0 << 1000.0 << QVector<double>{0, 360, 720} << QVector<double>{360, 361, 360}
            << QVector<double>{0, 1, 0} << QVector<double>{1080, 0, 0};
        // Its own place would be 720, but the view ends at 600, so it is held at 600 - 360 = 240.
        // Unlike the left pinned width, the right one includes the separator: 361.
        QTest::newRow("pinned last column held at the right edge")
            << "360,360,360p1" << false << 0.0 << 600.0 << QVector<double>{0, 360, 240} << QVector<double>{360, 360, 361}
            << QVector<double>{0, 0, 1} << QVector<double>{1080, 0, 361};
        // The view shows 300 to 900 of the content. The first column is held at 300, the last one
        // at 900 - 300 = 600, and the totals are again 300 without and 302 with the separator.
        QTest::newRow("pinned at both edges") << "300p2,300,300,300p2" << false << -300.0 << 600.0 << QVector<double>{300, 300, 600, 600}
                                              << QVector<double>{302, 300, 300, 302} << QVector<double>{1, 0, 0, 1}
                                              << QVector<double>{1200, 300, 302};
        // The pinned first column is rightmost, and 1080 do not fit into 1000: held at the right edge.
        QTest::newRow("right to left with a pinned first column")
            << "360p1,360,360" << true << 0.0 << 1000.0 << QVector<double>{640, 360, 0} << QVector<double>{361, 360, 360}
            << QVector<double>{1, 0, 0} << QVector<double>{1080, 0, 361};
        QTest::newRow("no columns") << "" << false << 0.0 << 1000.0 << QVector<double>{} << QVector<double>{} << QVector<double>{}
                                    << QVector<double>{0, 0, 0};
    }

    void placeColumns()
    {
        QFETCH(QString, columns);
        QFETCH(bool, rightToLeft);
        QFETCH(double, contentItemX);
        QFETCH(double, viewWidth);
        QFETCH(QVector<double>, expectedX);
        QFETCH(QVector<double>, expectedWidth);
        QFETCH(QVector<double>, expectedOnTop);
        QFETCH(QVector<double>, expectedTotals);

        const QVector<ColumnInput> inputs = parseColumns(columns);
        // Placements that the pass leaves alone keep this mark.
        QVector<ColumnPlacement> placements(inputs.size(), ColumnPlacement{-1, -1, false});
        // The function writes through a bare pointer, so placements must have as many entries as
        // inputs.
        const PlacementTotals totals
            = ColumnLayout::placeColumns(inputs.constData(), inputs.size(), rightToLeft, contentItemX, viewWidth, placements.data());

        QVector<double> x, width, onTop;
        for (int i = 0; i < placements.size(); ++i) {
            x << placements[i].x;
            width << placements[i].width;
            // The flag itself cannot tell an untouched placement, so an invisible column is
            // written as -1 by looking at its input.
            onTop << (inputs[i].visible ? (placements[i].onTop ? 1 : 0) : -1);
        }
        QCOMPARE(x, expectedX);
        QCOMPARE(width, expectedWidth);
        QCOMPARE(onTop, expectedOnTop);
        // The extra parentheses keep the preprocessor from splitting the braces at their commas
        // into more macro arguments.
        QCOMPARE((QVector<double>{totals.contentWidth, totals.leftPinnedWidth, totals.rightPinnedWidth}), expectedTotals);
    }

    // At rest, the next column is chosen when more than half of the first one is hidden (181 of
    // 360, not 180) or when less content remains on the right than is hidden on the left.
    void snapTarget_data()
    {
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<double>("lastDragStep");
        QTest::addColumn<double>("viewportLeft");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<bool>("expectNext");

        // Columns 360 wide, content 2000 wide, a view 1000 wide: viewportRight is viewportLeft + 1000.
        QTest::newRow("resting, a little into the first column") << true << false << 0.0 << 100.0 << 0.0 << false;
        QTest::newRow("resting, exactly half way") << true << false << 0.0 << 180.0 << 0.0 << false;
        QTest::newRow("resting, past half way") << true << false << 0.0 << 181.0 << 0.0 << true;
        QTest::newRow("leftward drag of a few pixels") << true << true << -3.0 << 5.0 << 0.0 << true;
        // The drag's direction overrides the distance: 300 of 360 are hidden, yet a rightward drag
        // returns to the first column.
        QTest::newRow("rightward drag far into the column") << true << true << 3.0 << 300.0 << 0.0 << false;
        QTest::newRow("still drag counts as rightward") << true << true << 0.0 << 300.0 << 0.0 << false;
        QTest::newRow("leftward drag without a next column") << false << true << -3.0 << 5.0 << 0.0 << false;
        QTest::newRow("past half way without a next column") << false << false << 0.0 << 300.0 << 0.0 << false;
        // 2000 - 1950 = 50 remain beyond the right edge, 60 of the first column are hidden.
        QTest::newRow("the end of the content is nearer") << true << false << 0.0 << 950.0 << 890.0 << true;
        // 2000 - 1950 = 50 remain, 50 hidden: not strictly less.
        QTest::newRow("the end of the content as near as the column") << true << false << 0.0 << 950.0 << 900.0 << false;
    }

    void snapTarget()
    {
        QFETCH(bool, hasNext);
        QFETCH(bool, dragging);
        QFETCH(double, lastDragStep);
        QFETCH(double, viewportLeft);
        QFETCH(double, firstX);
        QFETCH(bool, expectNext);

        SnapInput input;
        input.hasNext = hasNext;
        input.dragging = dragging;
        input.lastDragStep = lastDragStep;
        input.contentWidth = 2000;
        input.viewportLeft = viewportLeft;
        // In the rows up to viewportLeft 300 at least 2000 - 1300 = 700 remain beyond the right
        // edge, so the rule about the content's end cannot decide them.
        input.viewportRight = viewportLeft + 1000;
        input.firstX = firstX;
        input.firstWidth = 360;
        QCOMPARE(ColumnLayout::chooseSnapTarget(input), expectNext ? SnapTarget::Next : SnapTarget::First);
    }
};

QUILLORA_TEST_MAIN(TestColumnLayout)

#include "tst_columnlayout.moc"
