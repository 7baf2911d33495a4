#ifndef QUILLORA_PLUGIN_PAINTEDRECTANGLEITEM_H
#define QUILLORA_PLUGIN_PAINTEDRECTANGLEITEM_H

#include <QColor>
#include <QQuickPaintedItem>

/**
 * A rounded rectangle with an optional border, painted: the stand-in for ShadowedRectangle
 * where the scene graph renders in software. One radius for every corner, no shadow.
 */
class PaintedRectangleItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PaintedRectangleItem(QQuickItem *parent = nullptr);

    void setColor(const QColor &color);
    void setRadius(qreal radius);
    void setBorderColor(const QColor &color);
    void setBorderWidth(qreal width);

    void paint(QPainter *painter) override;

private:
    QColor m_color;
    qreal m_radius = 0.0;
    QColor m_borderColor;
    qreal m_borderWidth = 0.0;
};

#endif
