/*
 * Works out one toolbar row on plain numbers, without touching any item. layout() calls fit(),
 * which picks a form for each slot and lists the actions that go to the overflow; it then places
 * the overflow button and walks the slots again for their height and position. The order matters:
 * rowStartX() needs the fitted width and the overflow state, and the slots are centred in the
 * final height.
 */
#include "layouts/toolbarfitting_p.h"

#include <cmath>

namespace ToolBarFitting
{
namespace
{
bool fitsFull(double used, const Slot &slot, double rowWidth)
{
    // used already holds the spacing after each earlier item, so none is added here. An exact fit
    // counts.
    return used + slot.fullWidth <= rowWidth;
}

bool fitsIcon(double used, const Slot &slot, double rowWidth)
{
    return used + slot.iconWidth <= rowWidth;
}

// After room was made: the full item if it fits now, else the icon if that does.
bool showWhatFits(Slot &slot, double used, double rowWidth)
{
    if (fitsFull(used, slot, rowWidth)) {
        slot.shown = Shown::Full;
        return true;
    }
    if (fitsIcon(used, slot, rowWidth)) {
        slot.shown = Shown::Icon;
        return true;
    }
    return false;
}

// Decides slot i against the row. Once one action has gone to the overflow every later one
// without KeepVisible follows it, even when it would fit, so the order of the row is kept.
void fitSlot(std::vector<Slot> &entries, int i, double &used, double rowWidth, double spacing, int &firstOverflow, std::vector<int> &hidden)
{
    Slot &slot = entries[i];
    if (!slot.isShown()) {
        return;
    }
    if (used + slot.shownWidth() < rowWidth && (firstOverflow == -1 || firstOverflow > i)) {
        return;
    }
    // An ordinary action is not tried as an icon; it folds, and the first index to do so makes
    // later ordinary ones follow.
    if (!slot.mustStayVisible) {
        slot.shown = Shown::None;
        hidden.push_back(i);
        if (firstOverflow == -1) {
            firstOverflow = i;
        }
        return;
    }
    if (fitsIcon(used, slot, rowWidth)) {
        slot.shown = Shown::Icon;
        return;
    }

    // Make room by folding earlier ordinary actions, the nearest first.
    for (int j = i - 1; j >= 0; --j) {
        Slot &earlier = entries[j];
        if (!earlier.isShown() || earlier.mustStayVisible) {
            continue;
        }
        // Folding gives back the item and its spacing. With a row of 250, spacing 10 and two shown
        // items of 100, used is 220; a kept slot 120 wide with an icon of 40 does not fit. Folding
        // the nearer item leaves 110, and 110 + 120 = 230 fits in full.
        used -= earlier.shownWidth() + spacing;
        earlier.shown = Shown::None;
        hidden.push_back(j);
        if (showWhatFits(slot, used, rowWidth)) {
            break;
        }
    }

    // Then shrink earlier kept-visible actions to their icons.
    if (used + slot.shownWidth() > rowWidth) {
        for (int j = i - 1; j >= 0; --j) {
            Slot &earlier = entries[j];
            if (!earlier.isShown() || !earlier.mustStayVisible) {
                continue;
            }
            // The shrunk item stays in the row, so its spacing stays counted; one already shown as
            // an icon yields 0.
            used -= earlier.shownWidth() - earlier.iconWidth;
            earlier.shown = Shown::Icon;
            if (showWhatFits(slot, used, rowWidth)) {
                break;
            }
        }
    }

    // Even a kept-visible action folds when the row cannot hold its icon; what was folded or
    // shrunk for it stays that way.
    if (used + slot.shownWidth() > rowWidth) {
        slot.shown = Shown::None;
        hidden.push_back(i);
    }
}
} // namespace

Result fit(const Input &input, std::vector<Slot> &entries, std::vector<int> &hidden)
{
    const double spacing = input.spacing;
    Result result;
    hidden.clear();

    bool anyShown = false;
    for (int i = 0; i < int(entries.size()); ++i) {
        Slot &slot = entries[i];
        slot.shown = Shown::None;
        // An action that is not visible is left out of both the row and the hidden list.
        if (!slot.actionShown) {
            continue;
        }
        if (slot.forcedHidden) {
            hidden.push_back(i);
            continue;
        }
        slot.shown = slot.prefersIconOnly ? Shown::Icon : Shown::Full;
        result.total += slot.shownWidth() + spacing;
        // Both forms are measured, so the row height does not depend on which one is shown.
        result.rowHeight = qMax(result.rowHeight, slot.tallestHeight());
        anyShown = true;
    }
    // The spacing after the last item; with nothing shown there is none to take back, so that
    // an empty row is 0 wide rather than -spacing.
    if (anyShown) {
        result.total -= spacing;
    }
    if (input.explicitHeight && input.height > 0) {
        result.rowHeight = input.height;
    }

    const double overflowRoom = input.overflowWidth + spacing;
    const double available = input.width - (hidden.empty() ? 0 : overflowRoom);
    // Three items of 100 with spacing 10 total 320. In a width of 300 with a button of 40, the row
    // gets 300 - 50 = 250: two items stay, the third folds, and used ends at 220 - 10 = 210.
    if (result.total > available) {
        double rowWidth = input.width - overflowRoom;
        if (input.alignment & Qt::AlignHCenter) {
            // A centred row keeps the overflow button's room free on both sides.
            rowWidth -= overflowRoom;
        }
        double used = 0;
        int firstOverflow = -1;
        for (int i = 0; i < int(entries.size()); ++i) {
            fitSlot(entries, i, used, rowWidth, spacing, firstOverflow, hidden);
            if (entries[i].isShown()) {
                used += entries[i].shownWidth() + spacing;
            }
        }
        if (std::abs(used) > 1e-12) {
            used -= spacing;
        }
        result.used = used;
    } else {
        result.used = result.total;
    }
    return result;
}

// Returns the left edge of the row, or its right edge in right-to-left. With width 300 and used
// 210, a centred row starts at 45 or at 255.
double rowStartX(const Input &input, double used, bool overflowShown)
{
    const double width = input.width;
    const bool leftToRight = input.direction != Qt::RightToLeft;
    const double available = width - (overflowShown ? input.overflowWidth + input.spacing : 0);
    if (input.alignment & Qt::AlignLeft) {
        return leftToRight ? 0 : width;
    }
    if (input.alignment & Qt::AlignHCenter) {
        return leftToRight ? width * 0.5 - used * 0.5 : width * 0.5 + used * 0.5;
    }
    if (input.alignment & Qt::AlignRight) {
        return leftToRight ? available - used : width - (available - used);
    }
    return 0;
}

double itemHeight(HeightMode mode, double current, double implicit, double rowHeight, double layoutHeight)
{
    switch (mode) {
    case HeightMode::AlwaysCenter:
        return current;
    case HeightMode::AlwaysFill:
        return layoutHeight;
    case HeightMode::ConstrainIfLarger:
        return implicit > rowHeight ? rowHeight : implicit;
    }
    return current;
}

double centredY(double rowHeight, double height)
{
    // Works in whole pixels: a height of 25 in a row of 40 gives 7.5, which becomes 8.
    return std::floor((rowHeight - height) * 0.5 + 0.5);
}

Result layout(const Input &input, std::vector<Slot> &entries, std::vector<int> &hidden)
{
    Result result = fit(input, entries, hidden);
    const double spacing = input.spacing;
    const bool leftToRight = input.direction != Qt::RightToLeft;

    result.overflowShown = !hidden.empty();
    result.overflowHeight = input.overflowHeight;
    if (result.overflowShown) {
        result.overflowX = leftToRight ? input.width - input.overflowWidth : 0;
        result.overflowHeight
            = itemHeight(input.heightMode, input.overflowHeight, input.overflowImplicitHeight, result.rowHeight, input.height);
        result.overflowY = centredY(result.rowHeight, result.overflowHeight);
    }

    result.finalHeight = result.rowHeight;
    // A button taller than the actions raises an implicit height, while a height that was set is
    // kept.
    if (result.overflowShown && !input.explicitHeight) {
        result.finalHeight = qMax(result.rowHeight, input.overflowImplicitHeight);
    }

    result.startX = rowStartX(input, result.used, result.overflowShown);
    double x = result.startX;
    for (Slot &slot : entries) {
        if (!slot.isShown()) {
            continue;
        }
        slot.height = itemHeight(input.heightMode, slot.shownHeight(), slot.shownImplicitHeight(), result.finalHeight, input.height);
        slot.y = centredY(result.finalHeight, slot.height);
        const double width = slot.shownWidth();
        if (leftToRight) {
            slot.x = x;
            x += width + spacing;
        } else {
            // In right-to-left, x is the right edge of the next item: from 300, two items of 100
            // with spacing 10 land at 200 and 90.
            slot.x = x - width;
            x -= width + spacing;
        }
    }

    result.visibleWidth = result.used;
    if (result.overflowShown) {
        // A button standing alone has no gap beside it; a row of 210 with a button of 40 and
        // spacing 10 is 260 wide.
        result.visibleWidth += input.overflowWidth + (result.used > 0 ? spacing : 0);
    }
    return result;
}
} // namespace ToolBarFitting
