/*
 * Paints a rounded rectangle as two filled shapes laid over each other, with setters that store a
 * value and schedule a repaint even when it is unchanged.
 */
#include "scenegraph/paintedrectangleitem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PaintedRectangleItem::PaintedRectangleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PaintedRectangleItem::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PaintedRectangleItem::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void PaintedRectangleItem::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void PaintedRectangleItem::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

void PaintedRectangleItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::transparent);

    // Capped at half the shorter side: a radius of 15 on a 100 by 20 item becomes 10.
    const qreal radius = std::min(m_radius, std::min(width(), height()) * 0.5);
    // Whole pixels only: a fractional border would paint as a blurred line.
    const qreal border = std::floor(m_borderWidth);

    // The border is a whole filled rectangle, so it must come before the fill that covers all but
    // its rim. A width of 0.5 floors to 0 and skips it.
    if (border > 0) {
        painter->setBrush(m_borderColor);
        painter->drawRoundedRect(QRectF(0, 0, int(width()), int(height())), radius, radius, Qt::AbsoluteSize);
    }
    // The fill keeps the outer radius; it is not reduced by the border.
    painter->setBrush(m_color);
    painter->drawRoundedRect(QRectF(border, border, int(width() - 2 * border), int(height() - 2 * border)), radius, radius,
                             Qt::AbsoluteSize);
}
