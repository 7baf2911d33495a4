/*
 * Turns one wheel delta into a new position on one axis: choose a step, subtract it, clamp to the
 * content, round to device pixels.
 */
#include "input/wheelscroll_p.h"

#include <QtGlobal>

#include <cmath>

namespace WheelScroll
{
bool swapsAxesWithAlt(Qt::KeyboardModifiers modifiers, const QString &platformName)
{
    return modifiers.testFlag(Qt::AltModifier) && platformName != QLatin1String("xcb");
}

qreal snappedToDevicePixels(qreal value, qreal devicePixelRatio)
{
    // Negated so that a NaN ratio also falls back to 1.
    if (!(devicePixelRatio > 0)) {
        devicePixelRatio = 1;
    }
    return std::round(value * devicePixelRatio) / devicePixelRatio;
}

qreal scrolledPosition(const Axis &axis, qreal pixelDelta, qreal angleDelta, qreal stepSize, bool pageScroll, qreal devicePixelRatio)
{
    const qreal visible = axis.size - axis.leadingMargin - axis.trailingMargin;
    if (!(visible < axis.contentSize)) {
        return axis.position;
    }
    qreal step;
    if (pageScroll) {
        // With 400 visible, a delta of 60 gives 200; 240 would give 800 and is cut to 400.
        step = qBound(-visible, visible * angleDelta / notch, visible);
    } else {
        step = pixelDelta != 0 ? pixelDelta : angleDelta / notch * stepSize;
    }
    qreal position = axis.position - step;
    // Size 400, content 1000, trailing margin 20 and origin 0 put the end at 620.
    position = qMin(position, axis.contentSize + axis.trailingMargin + axis.origin - axis.size);
    position = qMax(position, axis.origin - axis.leadingMargin);
    return snappedToDevicePixels(position, devicePixelRatio);
}
} // namespace WheelScroll
