/*
 * Holds a border's width and colour and emits one shared changed signal for both, only when a
 * value differs and after it is stored.
 */
#include "scenegraph/bordergroup.h"

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
{
}

qreal BorderGroup::width() const
{
    return m_width;
}

void BorderGroup::setWidth(qreal width)
{
    if (width == m_width) {
        return;
    }
    m_width = width;
    Q_EMIT changed();
}

QColor BorderGroup::color() const
{
    return m_color;
}

void BorderGroup::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    Q_EMIT changed();
}
