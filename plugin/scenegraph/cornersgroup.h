#ifndef QUILLORA_PLUGIN_CORNERSGROUP_H
#define QUILLORA_PLUGIN_CORNERSGROUP_H

#include <QObject>
#include <QVector4D>

/// The "corners" grouped property of a ShadowedRectangle: a radius per corner, where a
/// negative radius (the default) means that the corner takes the item's radius.
class CornersGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal topLeftRadius READ topLeft WRITE setTopLeft NOTIFY changed)
    Q_PROPERTY(qreal topRightRadius READ topRight WRITE setTopRight NOTIFY changed)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeft WRITE setBottomLeft NOTIFY changed)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRight WRITE setBottomRight NOTIFY changed)

public:
    explicit CornersGroup(QObject *parent = nullptr);

    qreal topLeft() const;
    void setTopLeft(qreal radius);

    qreal topRight() const;
    void setTopRight(qreal radius);

    qreal bottomLeft() const;
    void setBottomLeft(qreal radius);

    qreal bottomRight() const;
    void setBottomRight(qreal radius);

    /// The four radii, unset ones replaced by @p all, in the shaders' order: bottom-right,
    /// top-right, bottom-left, top-left.
    QVector4D resolvedRadii(float all) const;

Q_SIGNALS:
    void changed();

private:
    void setRadius(float &stored, qreal radius);

    float m_topLeft = -1.0f;
    float m_topRight = -1.0f;
    float m_bottomLeft = -1.0f;
    float m_bottomRight = -1.0f;
};

#endif
