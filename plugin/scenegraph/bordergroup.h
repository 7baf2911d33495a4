#ifndef QUILLORA_PLUGIN_BORDERGROUP_H
#define QUILLORA_PLUGIN_BORDERGROUP_H

#include <QColor>
#include <QObject>

/// The "border" grouped property of a ShadowedRectangle.
class BorderGroup : public QObject
{
    Q_OBJECT
    /// Width of the border, in item units; 0 draws none.
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit BorderGroup(QObject *parent = nullptr);

    qreal width() const;
    void setWidth(qreal width);

    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();

private:
    qreal m_width = 0.0;
    QColor m_color = Qt::black;
};

#endif
