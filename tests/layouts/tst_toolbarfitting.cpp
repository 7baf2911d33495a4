/*
 * Runs layout() on small tool bars with known widths and compares which actions are shown full, as
 * icons or not at all, where they sit, and how large the row becomes. The helpers build the input:
 * action() and three() make the slots, row() the settings of the bar. layout() writes its choice
 * and the geometry into the slots it is given, puts the indices of the overflowed actions into a
 * separate vector, and returns the figures for the row and the overflow button. Qt Test runs each
 * test function once per row of the function with the same name plus _data, so a new case is
 * usually just a new row.
 */
#include "layouts/toolbarfitting_p.h"
#include "quilloratest.h"

#include <vector>

using namespace ToolBarFitting;

namespace
{
using Slots = std::vector<Slot>;

// Each value is a separate bit, so a case can combine hints, as AlwaysHide | KeepVisible = 6 does.
// Or-ing them yields an int, which is why the helpers take int and not Hint.
enum Hint {
    IconOnly = 1,
    KeepVisible = 2,
    AlwaysHide = 4,
};

// An action whose full item is @p full wide and whose icon item is @p icon wide, both 30 tall.
Slot action(double full = 100, double icon = 40, int hints = 0, bool visible = true)
{
    Slot slot;
    slot.actionShown = visible;
    slot.prefersIconOnly = hints & IconOnly;
    slot.mustStayVisible = hints & KeepVisible;
    // KeepVisible wins over AlwaysHide: hints of 6 leave forcedHidden false and mustStayVisible
    // true.
    slot.forcedHidden = (hints & AlwaysHide) && !(hints & KeepVisible);
    slot.fullWidth = full;
    slot.iconWidth = icon;
    // Actual and implicit heights start out equal. A test that changes just one of them therefore
    // shows which of the two the result depends on.
    slot.fullHeight = slot.iconHeight = 30;
    slot.fullImplicitHeight = slot.iconImplicitHeight = 30;
    return slot;
}

Slots three(int hints0 = 0, int hints1 = 0, int hints2 = 0)
{
    return {action(100, 40, hints0), action(100, 40, hints1), action(100, 40, hints2)};
}

// Height, explicitHeight and heightMode are not set here; tests that depend on them assign them
// afterwards.
Input row(double width, double spacing = 0, Qt::Alignment alignment = Qt::AlignLeft, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    Input input;
    input.width = width;
    input.spacing = spacing;
    input.alignment = alignment;
    input.direction = direction;
    // Most expected positions follow from this 40: a bar 299 wide that overflows has 299 - 40 =
    // 259 left for its items.
    input.overflowWidth = 40;
    input.overflowHeight = 30;
    input.overflowImplicitHeight = 30;
    return input;
}

// "F" full item, "I" icon item, "-" neither, one letter per action.
QString shownOf(const Slots &entries)
{
    QString shown;
    for (const Slot &slot : entries) {
        shown += slot.shown == Shown::Full ? QLatin1Char('F') : slot.shown == Shown::Icon ? QLatin1Char('I') : QLatin1Char('-');
    }
    return shown;
}

// Hidden slots are skipped, so the list can be shorter than the actions: "F-F" yields two
// positions, the second belonging to action 2.
QVector<double> xOf(const Slots &entries)
{
    QVector<double> xs;
    for (const Slot &slot : entries) {
        if (slot.isShown()) {
            xs.append(slot.x);
        }
    }
    return xs;
}
} // namespace

// addColumn and QFETCH handle their values through Qt's meta-type system. The macro has to stand
// at global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Slots)
Q_DECLARE_METATYPE(Input)

class TestToolBarFitting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values streamed into a row must match the column types exactly and in order, so the
    // double columns need 0.0 and not 0.
    void layoutPass_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<Slots>("actions");
        QTest::addColumn<QString>("shown");
        // The order matters as well as the content: indices appear as actions were hidden, so {1,
        // 0} means action 1 went before action 0.
        QTest::addColumn<QVector<int>>("hidden");
        QTest::addColumn<QVector<double>>("xs"); // of the shown items, in action order
        QTest::addColumn<bool>("overflowShown");
        QTest::addColumn<double>("overflowX");
        // Counts the overflow button and the gap before it when it is shown: "spacing one short"
        // gives 100 + 10 + 100 + 10 + 40 = 260.
        QTest::addColumn<double>("visibleWidth");

        // Three actions, full items 100 wide, icons 40, overflow button 40, spacing 0.
        QTest::newRow("exactly fits") << row(300) << three() << "FFF" << QVector<int>{} << QVector<double>{0, 100, 200} << false << 0.0
                                      << 300.0;
        // With the button taking 40, the items may end at 259 at most. Two end at 200, the third
        // would end at 300.
        QTest::newRow("one short") << row(299) << three() << "FF-" << QVector<int>{2} << QVector<double>{0, 100} << true << 259.0 << 240.0;
        QTest::newRow("spacing fits") << row(320, 10) << three() << "FFF" << QVector<int>{} << QVector<double>{0, 110, 220} << false << 0.0
                                      << 320.0;
        // The row is 319 - 50 = 269: the third starts at 220 and would end at 320.
        QTest::newRow("spacing one short") << row(319, 10) << three() << "FF-" << QVector<int>{2} << QVector<double>{0, 110} << true
                                           << 279.0 << 260.0;
        // Once one action overflowed, a later one that would fit follows it.
        QTest::newRow("overflow keeps order") << row(260) << Slots{action(100), action(150), action(50)} << "F--" << QVector<int>{1, 2}
                                              << QVector<double>{0} << true << 220.0 << 140.0;
        QTest::newRow("icon only") << row(300) << three(0, IconOnly) << "FIF" << QVector<int>{} << QVector<double>{0, 100, 140} << false
                                   << 0.0 << 240.0;

        // KeepVisible: as an icon when the full item does not fit; else room is made by
        // folding earlier ordinary actions, nearest first; else kept ones shrink to icons.
        QTest::newRow("kept as icon") << row(299) << three(0, 0, KeepVisible) << "FFI" << QVector<int>{} << QVector<double>{0, 100, 200}
                                      << false << 0.0 << 240.0;
        // Items may end at 110. Action 0 fits and action 1 overflows; action 2 after action 0
        // would end at 200, or at 140 as an icon. Folding action 0 lets it start at 0 and stay
        // full, hence the hidden order 1, 0.
        QTest::newRow("kept makes room") << row(150) << three(0, 0, KeepVisible) << "--F" << QVector<int>{1, 0} << QVector<double>{0}
                                         << true << 110.0 << 140.0;
        // Items may end at 60. Even with both ordinary actions folded, the full 100 is too wide,
        // so the icon of 40 is used.
        QTest::newRow("kept makes room for its icon") << row(100) << Slots{action(50, 40), action(50, 40), action(100, 40, KeepVisible)}
                                                      << "--I" << QVector<int>{1, 0} << QVector<double>{0} << true << 60.0 << 80.0;
        // Nothing ordinary precedes action 1, so there is nothing to fold. Items may end at 110:
        // 100 + 40 is too wide, while two icons end at 80.
        QTest::newRow("kept shrink kept") << row(150) << three(KeepVisible, KeepVisible) << "II-" << QVector<int>{2}
                                          << QVector<double>{0, 40} << true << 110.0 << 120.0;
        // KeepVisible is not a guarantee: 60 - 40 leaves 20, less than the icon's 40, so the
        // action is hidden and the button stands alone.
        QTest::newRow("kept cannot fit") << row(60) << Slots{action(100, 40, KeepVisible)} << "-" << QVector<int>{0} << QVector<double>{}
                                         << true << 20.0 << 40.0;

        // Invisible actions take no space and are not listed; AlwaysHide ones come first.
        QTest::newRow("invisible") << row(200) << Slots{action(), action(100, 40, 0, false), action()} << "F-F" << QVector<int>{}
                                   << QVector<double>{0, 100} << false << 0.0 << 200.0;
        // The hidden action leaves no gap, so action 2 starts at 100. Action 3 would end at 300,
        // beyond 250 - 40 = 210.
        QTest::newRow("always hide first") << row(250) << Slots{action(), action(100, 40, AlwaysHide), action(), action()} << "F-F-"
                                           << QVector<int>{1, 3} << QVector<double>{0, 100} << true << 210.0 << 240.0;
        QTest::newRow("always hide but kept") << row(300) << three(0, AlwaysHide | KeepVisible) << "FFF" << QVector<int>{}
                                              << QVector<double>{0, 100, 200} << false << 0.0 << 300.0;
        // An empty row is 0 wide, whatever the spacing: never -spacing.
        QTest::newRow("nothing shown") << row(300, 10) << Slots{action(100, 40, 0, false)} << "-" << QVector<int>{} << QVector<double>{}
                                       << false << 0.0 << 0.0;
        // The button appears even without any item beside it, and no spacing is added before it:
        // the visible width is 40, not 50.
        QTest::newRow("all always hide") << row(300, 10) << Slots{action(100, 40, AlwaysHide), action(100, 40, AlwaysHide)} << "--"
                                         << QVector<int>{0, 1} << QVector<double>{} << true << 260.0 << 40.0;

        // Centred: the fitting keeps the overflow room free on both sides (250 - 80 = 170),
        // the centring uses the whole width: (250 - 100) / 2.
        QTest::newRow("centred fits") << row(300, 0, Qt::AlignHCenter) << three() << "FFF" << QVector<int>{} << QVector<double>{0, 100, 200}
                                      << false << 0.0 << 300.0;
        QTest::newRow("centred overflow") << row(250, 0, Qt::AlignHCenter) << three() << "F--" << QVector<int>{1, 2} << QVector<double>{75}
                                          << true << 210.0 << 140.0;
        // Same width as the centred case, but the button's room is kept free on one side only: 250
        // - 40 = 210 holds two items.
        QTest::newRow("left overflow") << row(250) << three() << "FF-" << QVector<int>{2} << QVector<double>{0, 100} << true << 210.0
                                       << 240.0;
        QTest::newRow("right") << row(400, 0, Qt::AlignRight) << three() << "FFF" << QVector<int>{} << QVector<double>{100, 200, 300}
                               << false << 0.0 << 300.0;
        // The items end where the button begins: 259 - 200 = 59.
        QTest::newRow("right overflow") << row(299, 0, Qt::AlignRight) << three() << "FF-" << QVector<int>{2} << QVector<double>{59, 159}
                                        << true << 259.0 << 240.0;
        QTest::newRow("no horizontal flag") << row(400, 0, Qt::AlignVCenter) << three() << "FFF" << QVector<int>{}
                                            << QVector<double>{0, 100, 200} << false << 0.0 << 300.0;

        // Right-to-left: the first action is rightmost, the overflow button at x 0.
        QTest::newRow("rtl fits") << row(300, 0, Qt::AlignLeft, Qt::RightToLeft) << three() << "FFF" << QVector<int>{}
                                  << QVector<double>{200, 100, 0} << false << 0.0 << 300.0;
        // Positions are mirrored as width - x - item width: 299 - 0 - 100 = 199 and 299 - 100 -
        // 100 = 99. The button goes from 259 to 299 - 259 - 40 = 0.
        QTest::newRow("rtl overflow") << row(299, 0, Qt::AlignLeft, Qt::RightToLeft) << three() << "FF-" << QVector<int>{2}
                                      << QVector<double>{199, 99} << true << 0.0 << 240.0;
        QTest::newRow("rtl spacing") << row(319, 10, Qt::AlignLeft, Qt::RightToLeft) << three() << "FF-" << QVector<int>{2}
                                     << QVector<double>{219, 109} << true << 0.0 << 260.0;
        QTest::newRow("rtl centred") << row(400, 0, Qt::AlignHCenter, Qt::RightToLeft) << three() << "FFF" << QVector<int>{}
                                     << QVector<double>{250, 150, 50} << false << 0.0 << 300.0;
        // The alignment is mirrored too: the left-to-right positions 59 and 159 become 140 and 40,
        // so the items again sit against the button.
        QTest::newRow("rtl right") << row(299, 0, Qt::AlignRight, Qt::RightToLeft) << three() << "FF-" << QVector<int>{2}
                                   << QVector<double>{140, 40} << true << 0.0 << 240.0;
    }

    void layoutPass()
    {
        QFETCH(Input, input);
        // QFETCH makes a local copy, so layout() can modify the slots without touching the stored
        // row.
        QFETCH(Slots, actions);

        std::vector<int> hidden;
        const Result result = layout(input, actions, hidden);

        QTEST(shownOf(actions), "shown");
        // QTEST needs the type of the column, hence the conversion from std::vector.
        QTEST(QVector<int>(hidden.begin(), hidden.end()), "hidden");
        QTEST(xOf(actions), "xs");
        QTEST(result.overflowShown, "overflowShown");
        // Rows without an overflow button carry 0.0 as a filler for overflowX, which is not
        // compared.
        if (result.overflowShown) {
            QTEST(result.overflowX, "overflowX");
        }
        QTEST(result.visibleWidth, "visibleWidth");
    }

    void implicitSize_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<Slots>("actions");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("finalHeight");

        Slots tall = three();
        // The implicit height stays 30, so an expected height of 44 shows that the actual height
        // of the item counts here.
        tall[1].fullHeight = 44;
        Input overflowTaller = row(200);
        overflowTaller.overflowImplicitHeight = 50;
        // Copied after the implicit height was raised to 50, so this case shows that a set height
        // of 36 takes precedence over the button.
        Input explicitHeight = overflowTaller;
        explicitHeight.height = 36;
        explicitHeight.explicitHeight = true;

        QTest::newRow("tallest item") << row(300) << tall << 300.0 << 44.0;
        // 3 * 100 + 2 * 8 = 316. The total covers the overflowing actions as well, and leaves out
        // the button, although the bar is just 300 wide.
        QTest::newRow("spacing once less") << row(300, 8) << three() << 316.0 << 30.0;
        // Overflowing: the button's implicit height counts unless the height is set.
        QTest::newRow("overflow button taller") << overflowTaller << three() << 300.0 << 50.0;
        QTest::newRow("explicit height") << explicitHeight << three() << 300.0 << 36.0;
        QTest::newRow("wider than the row") << row(100) << three() << 300.0 << 30.0;
    }

    void implicitSize()
    {
        QFETCH(Input, input);
        QFETCH(Slots, actions);
        std::vector<int> hidden;
        const Result result = layout(input, actions, hidden);
        QTEST(result.total, "total");
        QTEST(result.finalHeight, "finalHeight");
    }

    void itemHeights_data()
    {
        // The mode travels as an int, so the enum needs no meta-type declaration of its own; the
        // test casts it back.
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("layoutHeight"); // explicit when > 0
        QTest::addColumn<double>("implicitHeight"); // of the second action's full item
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("y");

        const int center = int(HeightMode::AlwaysCenter);
        const int fill = int(HeightMode::AlwaysFill);
        const int constrain = int(HeightMode::ConstrainIfLarger);
        // The item is 30 tall; the others are 30 tall too.
        QTest::newRow("constrain larger") << constrain << 24.0 << 50.0 << 24.0 << 0.0;
        QTest::newRow("constrain smaller") << constrain << 40.0 << 20.0 << 20.0 << 10.0;
        // (40 - 25) / 2 = 7.5 becomes 8.
        QTest::newRow("constrain odd rounds half up") << constrain << 40.0 << 25.0 << 25.0 << 8.0;
        // No height is set, so the row takes 30 from its items and the offset is (30 - 20) / 2 =
        // 5.
        QTest::newRow("constrain implicit row") << constrain << 0.0 << 20.0 << 20.0 << 5.0;
        QTest::newRow("fill") << fill << 40.0 << 20.0 << 40.0 << 0.0;
        // The item keeps its actual 30 and ignores the implicit 20: (41 - 30) / 2 = 5.5 becomes 6.
        QTest::newRow("center keeps height") << center << 41.0 << 20.0 << 30.0 << 6.0;
        // (21 - 30) / 2 = -4.5 becomes -4: halves go towards the larger number, not away from
        // zero.
        QTest::newRow("center taller than row rounds up") << center << 21.0 << 20.0 << 30.0 << -4.0;
    }

    void itemHeights()
    {
        QFETCH(int, mode);
        QFETCH(double, layoutHeight);
        QFETCH(double, implicitHeight);

        // At 300 wide the three actions fit, so the second one is shown full and its full-item
        // heights apply.
        Input input = row(300);
        input.heightMode = HeightMode(mode);
        input.height = layoutHeight;
        input.explicitHeight = layoutHeight > 0;
        Slots actions = three();
        actions[1].fullImplicitHeight = implicitHeight;

        std::vector<int> hidden;
        layout(input, actions, hidden);
        QTEST(actions[1].height, "height");
        QTEST(actions[1].y, "y");
    }

    void overflowHeight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("implicitHeight");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("y");

        // Row of 30-tall items, layout 40 tall (explicit), button currently 36 tall.
        QTest::newRow("constrain larger") << int(HeightMode::ConstrainIfLarger) << 60.0 << 40.0 << 0.0;
        // (40 - 21) / 2 = 9.5 becomes 10, rounded as for the items.
        QTest::newRow("constrain smaller") << int(HeightMode::ConstrainIfLarger) << 21.0 << 21.0 << 10.0;
        QTest::newRow("fill") << int(HeightMode::AlwaysFill) << 21.0 << 40.0 << 0.0;
        // Centring uses the button's current 36, not its implicit 21: (40 - 36) / 2 = 2.
        QTest::newRow("center") << int(HeightMode::AlwaysCenter) << 21.0 << 36.0 << 2.0;
    }

    void overflowHeight()
    {
        QFETCH(int, mode);
        QFETCH(double, implicitHeight);

        // Narrow enough that three items of 100 overflow, as these cases need the button.
        Input input = row(150);
        input.heightMode = HeightMode(mode);
        input.height = 40;
        input.explicitHeight = true;
        input.overflowHeight = 36;
        input.overflowImplicitHeight = implicitHeight;
        Slots actions = three();

        std::vector<int> hidden;
        const Result result = layout(input, actions, hidden);
        QVERIFY(result.overflowShown);
        QTEST(result.overflowHeight, "height");
        QTEST(result.overflowY, "y");
    }

    // A pass starts from the delegates' preferences, not from the last pass's choice.
    void passesAreIndependent()
    {
        Slots actions = three(0, 0, KeepVisible);
        std::vector<int> hidden;
        layout(row(150), actions, hidden);
        QCOMPARE(shownOf(actions), QStringLiteral("--F"));
        // Reuses the slots and the vector from the narrow pass, which left two actions hidden.
        // layout() has to reset both, or the old choice would show up here.
        layout(row(300), actions, hidden);
        QCOMPARE(shownOf(actions), QStringLiteral("FFF"));
        QVERIFY(hidden.empty());
    }
};

QUILLORA_TEST_MAIN(TestToolBarFitting)

#include "tst_toolbarfitting.moc"
