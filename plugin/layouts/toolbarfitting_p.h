#ifndef QUILLORA_PLUGIN_TOOLBARFITTING_P_H
#define QUILLORA_PLUGIN_TOOLBARFITTING_P_H

#include <QtGlobal>
#include <qnamespace.h>

#include <vector>

/**
 * The arithmetic of one toolbar layout pass, on plain numbers: which of an action's two items
 * is shown, which actions fold into the overflow button, how tall everything becomes and where
 * it goes. ToolBarLayout copies its delegates' measures into Slots, runs layout() and applies
 * the outcome; tests call it directly.
 *
 * Nothing here allocates once the vectors it is given have grown to the number of actions, so
 * that a pass per window resize stays cheap.
 */
namespace ToolBarFitting
{
/// Which of an action's items a pass shows.
enum class Shown : unsigned char {
    None,
    Full,
    Icon,
};

/// The same values as ToolBarLayout::HeightMode.
enum class HeightMode {
    AlwaysCenter = 0,
    AlwaysFill = 1,
    ConstrainIfLarger = 2,
};

/// One action: what its delegate reports, then what the pass decided for it.
struct Slot {
    // Input.
    bool actionShown = true; ///< the action's "visible"
    bool prefersIconOnly = false; ///< IconOnly
    bool mustStayVisible = false; ///< KeepVisible
    bool forcedHidden = false; ///< AlwaysHide without KeepVisible
    double fullWidth = 0;
    double iconWidth = 0;
    double fullHeight = 0;
    double iconHeight = 0;
    double fullImplicitHeight = 0;
    double iconImplicitHeight = 0;

    // Output: the item shown; for a shown one its position and its height (both items get
    // that height unless the mode keeps heights).
    Shown shown = Shown::None;
    double x = 0;
    double y = 0;
    double height = 0;

    bool isShown() const
    {
        return shown != Shown::None;
    }
    double shownWidth() const
    {
        return shown == Shown::Icon ? iconWidth : fullWidth;
    }
    double shownHeight() const
    {
        return shown == Shown::Icon ? iconHeight : fullHeight;
    }
    double shownImplicitHeight() const
    {
        return shown == Shown::Icon ? iconImplicitHeight : fullImplicitHeight;
    }
    double tallestHeight() const
    {
        return qMax(fullHeight, iconHeight);
    }
};

/// The layout's own state for a pass.
struct Input {
    double width = 0;
    double height = 0;
    bool explicitHeight = false; ///< the height was set, not implicit
    double spacing = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    HeightMode heightMode = HeightMode::ConstrainIfLarger;
    double overflowWidth = 0;
    double overflowHeight = 0;
    double overflowImplicitHeight = 0;
};

/// What a pass gives the layout and its overflow button.
struct Result {
    double total = 0; ///< the row with every item as first chosen: the implicit width
    double used = 0; ///< the row after fitting, without the overflow button
    double rowHeight = 0;
    double finalHeight = 0; ///< the implicit height
    double startX = 0; ///< where the row starts (its right edge in right-to-left)
    double visibleWidth = 0; ///< the row and the overflow button together
    bool overflowShown = false;
    double overflowX = 0;
    double overflowY = 0;
    double overflowHeight = 0;
};

/**
 * Runs the pass over @p entries (in action order). @p hidden receives the indices of the actions
 * listed as hidden: the AlwaysHide ones in action order, then those pushed out by fitting in the
 * order they went.
 */
Result layout(const Input &input, std::vector<Slot> &entries, std::vector<int> &hidden);

/// The first sweep and the fitting alone: fills Result::total, used and rowHeight.
Result fit(const Input &input, std::vector<Slot> &entries, std::vector<int> &hidden);

/// Where a row of width @p used starts for the alignment and direction of @p input.
double rowStartX(const Input &input, double used, bool overflowShown);

/// An item's height in @p mode: its own, the layout's, or its implicit one capped at the row.
double itemHeight(HeightMode mode, double current, double implicit, double rowHeight, double layoutHeight);

/// The y that centres an item of @p height in a row of @p rowHeight, rounded half up.
double centredY(double rowHeight, double height);
} // namespace ToolBarFitting

#endif
