/*
 * Keeps four corner radii as floats and hands them to the shaders as one vector. The setters all
 * go through setRadius, which stores the value before it emits the shared changed signal. Negative
 * values stay as stored until resolvedRadii swaps in the common radius.
 */
#include "scenegraph/cornersgroup.h"

CornersGroup::CornersGroup(QObject *parent)
    : QObject(parent)
{
}

void CornersGroup::setRadius(float &stored, qreal radius)
{
    // Compared as stored: a value that rounds to the stored float changes nothing.
    const float value = float(radius);
    if (value == stored) {
        return;
    }
    stored = value;
    Q_EMIT changed();
}

qreal CornersGroup::topLeft() const
{
    return m_topLeft;
}

void CornersGroup::setTopLeft(qreal radius)
{
    setRadius(m_topLeft, radius);
}

qreal CornersGroup::topRight() const
{
    return m_topRight;
}

void CornersGroup::setTopRight(qreal radius)
{
    setRadius(m_topRight, radius);
}

qreal CornersGroup::bottomLeft() const
{
    return m_bottomLeft;
}

void CornersGroup::setBottomLeft(qreal radius)
{
    setRadius(m_bottomLeft, radius);
}

qreal CornersGroup::bottomRight() const
{
    return m_bottomRight;
}

void CornersGroup::setBottomRight(qreal radius)
{
    setRadius(m_bottomRight, radius);
}

QVector4D CornersGroup::resolvedRadii(float all) const
{
    // Zero is not negative, so it keeps a corner square: with all at 8 and only the top-left set
    // to 0, the result is (8, 8, 8, 0).
    const auto resolve = [all](float radius) {
        return radius < 0.0f ? all : radius;
    };
    return QVector4D(resolve(m_bottomRight), resolve(m_topRight), resolve(m_bottomLeft), resolve(m_topLeft));
}
