#ifndef QUILLORA_PLUGIN_WHEELSCROLL_P_H
#define QUILLORA_PLUGIN_WHEELSCROLL_P_H

#include <QString>
#include <Qt>

/**
 * The arithmetic of wheel and keyboard scrolling, one axis of a flickable at a time. Pure
 * functions, so that the rules can be tested without a window.
 */
namespace WheelScroll
{
/// One axis of a flickable, as its properties read.
struct Axis {
    qreal size = 0; ///< width or height
    qreal contentSize = 0;
    qreal position = 0; ///< contentX or contentY
    qreal leadingMargin = 0; ///< leftMargin or topMargin
    qreal trailingMargin = 0; ///< rightMargin or bottomMargin
    qreal origin = 0; ///< originX or originY
};

/// Angle units of one wheel notch.
constexpr qreal notch = 120;

/// Whether Alt makes a vertical wheel scroll horizontally: everywhere but on "xcb", whose
/// platform plug-in already delivers such events as horizontal ones.
bool swapsAxesWithAlt(Qt::KeyboardModifiers modifiers, const QString &platformName);

/// @p value on the nearest device pixel, halves rounded away from zero.
qreal snappedToDevicePixels(qreal value, qreal devicePixelRatio);

/**
 * The position after one scroll along @p axis, bounded to the content and snapped to device
 * pixels; unchanged when the content fits. A page scroll moves one visible page per notch of
 * @p angleDelta, never more than a page; otherwise @p pixelDelta moves by itself, or when it
 * is 0, @p angleDelta in notches of @p stepSize. Positive deltas move towards the start.
 */
qreal scrolledPosition(const Axis &axis, qreal pixelDelta, qreal angleDelta, qreal stepSize, bool pageScroll, qreal devicePixelRatio);
} // namespace WheelScroll

#endif
