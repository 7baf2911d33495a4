#include "columnview/columnlayout_p.h"

#include <algorithm>
#include <cmath>

namespace ColumnLayout
{
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double columnWidth(ResizeMode mode, double viewWidth, double columnWidth, bool fillWidth, double reservedSpace, double implicitWidth)
{
    double width;
    if (mode == ResizeMode::Single) {
        width = viewWidth;
    } else if (fillWidth) {
        // What is left beside the reserved space, but never narrower than a column, and never
        // wider than the view unless a column already is.
        width = std::max(columnWidth, std::min(std::max(columnWidth, viewWidth), viewWidth - reservedSpace));
    } else if (mode == ResizeMode::Dynamic) {
        // An item without an implicit width of its own would collapse: give it a column.
        width = std::min(viewWidth, implicitWidth < 1.0 ? columnWidth : implicitWidth);
    } else {
        width = std::min(viewWidth, columnWidth);
    }
    return roundHalfUp(width);
}

double boundedContentItemX(double x, double viewWidth, double contentWidth)
{
    const double lowest = std::min(0.0, viewWidth - contentWidth);
    return roundHalfUp(std::max(lowest, std::min(x, 0.0)));
}

bool intersectsViewport(double columnX, double columnWidth, double contentItemX, double viewWidth)
{
    return columnX + contentItemX < viewWidth && columnX + columnWidth + contentItemX > 0;
}

PlacementTotals placeColumns(const ColumnInput *columns, std::size_t count, bool rightToLeft, double contentItemX, double viewWidth,
                             ColumnPlacement *placements, double startOffset)
{
    PlacementTotals totals;
    const double viewportLeft = -contentItemX;
    double offset = startOffset;
    for (std::size_t visit = 0; visit < count; ++visit) {
        const std::size_t i = rightToLeft ? count - 1 - visit : visit;
        const ColumnInput &column = columns[i];
        if (!column.visible) {
            continue;
        }
        ColumnPlacement &placement = placements[i];
        if (!column.pinned) {
            placement.x = offset;
            placement.width = column.width;
            placement.onTop = false;
            offset += column.width;
            continue;
        }
        // The x at which the column, without its separator, ends at the viewport's right edge.
        const double rightmost = viewWidth + viewportLeft - column.width;
        placement.x = std::min(std::max(offset, viewportLeft), rightmost);
        placement.width = column.width + column.separatorWidth;
        placement.onTop = true;
        if (offset <= viewportLeft) {
            totals.leftPinnedWidth = std::max(totals.leftPinnedWidth, column.width);
        } else if (offset > rightmost) {
            totals.rightPinnedWidth = std::max(totals.rightPinnedWidth, column.width + column.separatorWidth);
        }
        // The separator overlaps the next column instead of pushing it along.
        offset += column.width;
    }
    totals.contentWidth = offset;
    return totals;
}

SnapTarget chooseSnapTarget(const SnapInput &input)
{
    const bool leftwardDrag = input.dragging && input.lastDragStep < 0;
    // Less content remains right of the viewport than is hidden of the first column: move on,
    // so that the end of the content comes fully into view.
    const bool endNearer = !input.dragging && input.contentWidth - input.viewportRight < input.viewportLeft - input.firstX;
    if (input.hasNext && (leftwardDrag || endNearer)) {
        return SnapTarget::Next;
    }
    const bool rightwardDrag = input.dragging && input.lastDragStep >= 0;
    const bool firstNearer = !input.dragging && input.viewportLeft <= input.firstX + input.firstWidth / 2;
    if (rightwardDrag || firstNearer || !input.hasNext) {
        return SnapTarget::First;
    }
    return SnapTarget::Next;
}
} // namespace ColumnLayout
