#ifndef QUILLORA_PLUGIN_COLUMNLAYOUT_P_H
#define QUILLORA_PLUGIN_COLUMNLAYOUT_P_H

#include <cstddef>

/**
 * The arithmetic of the column view, kept apart from the items so that it can be tested and
 * fuzzed without a window: column widths, the placement of columns (pinned ones included),
 * the bounds of the content position, and the choice of the column to snap to.
 */
namespace ColumnLayout
{
/// Mirrors ColumnView::ColumnResizeMode.
enum class ResizeMode {
    Fixed = 0,
    Dynamic = 1,
    Single = 2,
};

/// Rounds to the nearest integer, halves up: 35.5 gives 36, -12.5 gives -12.
double roundHalfUp(double value);

/**
 * The width of one column: @p viewWidth is the width of the view, @p columnWidth the view's
 * column width; @p fillWidth and @p reservedSpace come from the column's attached object and
 * @p implicitWidth from the column. Always an integral value.
 */
double columnWidth(ResizeMode mode, double viewWidth, double columnWidth, bool fillWidth, double reservedSpace, double implicitWidth);

/**
 * The x of the content item for a requested @p x: never right of 0, never further left than
 * needed to show the right end of content @p contentWidth wide in a view @p viewWidth wide;
 * rounded. (The view's contentX is the negated x of its content item.)
 */
double boundedContentItemX(double x, double viewWidth, double contentWidth);

/// Whether a column at @p columnX, @p columnWidth wide, shows in the view while the content item is at @p contentItemX.
bool intersectsViewport(double columnX, double columnWidth, double contentItemX, double viewWidth);

/// One column as the placement sees it.
struct ColumnInput {
    bool visible = true;
    bool pinned = false; ///< pinned and not in single-column mode
    double width = 0; ///< the column's own width, without a trailing separator
    double separatorWidth = 0; ///< the width of the trailing separator inside a pinned column
};

/// Where a visible column goes.
struct ColumnPlacement {
    double x = 0;
    double width = 0; ///< item width: a pinned column also holds its trailing separator
    bool onTop = false; ///< pinned columns are stacked above the others
};

struct PlacementTotals {
    double contentWidth = 0;
    double leftPinnedWidth = 0; ///< width covered by pinned columns at the viewport's left edge
    double rightPinnedWidth = 0; ///< same at the right edge
};

/**
 * Places @p count columns, given in list order, side by side from x = 0, last column first
 * when @p rightToLeft. A pinned column stays inside the viewport (content item at
 * @p contentItemX, view @p viewWidth wide) while its place is scrolled out of it; the columns
 * after it keep their place. Writes one placement per visible column, in list order; those of
 * invisible columns are left as they were. The first column placed starts at @p startOffset
 * (the end of columns placed before, which keep their place).
 */
PlacementTotals placeColumns(const ColumnInput *columns, std::size_t count, bool rightToLeft, double contentItemX, double viewWidth,
                             ColumnPlacement *placements, double startOffset = 0);

/// The column that snapping aligns to the viewport's left edge.
enum class SnapTarget {
    First, ///< the column under the viewport's left edge
    Next, ///< the column after it
};

struct SnapInput {
    bool hasNext = false; ///< a column follows the one under the left edge
    bool dragging = false;
    double lastDragStep = 0; ///< negative when the last drag step went left
    double contentWidth = 0;
    double viewportLeft = 0; ///< in content coordinates, right of the left pinned columns
    double viewportRight = 0; ///< in content coordinates, left of the right pinned columns
    double firstX = 0;
    double firstWidth = 0;
};

/**
 * While dragging, the direction of the last step decides; otherwise the nearer boundary,
 * except that the end of the content is brought fully into view.
 */
SnapTarget chooseSnapTarget(const SnapInput &input);
} // namespace ColumnLayout

#endif
