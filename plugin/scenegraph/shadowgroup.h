#ifndef QUILLORA_PLUGIN_SHADOWGROUP_H
#define QUILLORA_PLUGIN_SHADOWGROUP_H

#include <QColor>
#include <QObject>

/// The "shadow" grouped property of a ShadowedRectangle.
class ShadowGroup : public QObject
{
    Q_OBJECT
    /// How far the shadow blurs out from the rectangle's edge, in item units; 0 draws none.
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit ShadowGroup(QObject *parent = nullptr);

    qreal size() const;
    void setSize(qreal size);

    qreal xOffset() const;
    void setXOffset(qreal offset);

    qreal yOffset() const;
    void setYOffset(qreal offset);

    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();

private:
    qreal m_size = 0.0;
    qreal m_xOffset = 0.0;
    qreal m_yOffset = 0.0;
    QColor m_color = Qt::black;
};

#endif
