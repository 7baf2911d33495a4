#ifndef QUILLORA_PLUGIN_SHADOWEDRECTANGLE_H
#define QUILLORA_PLUGIN_SHADOWEDRECTANGLE_H

#include <QColor>
#include <QQuickItem>

#include <memory>

class BorderGroup;
class CornersGroup;
class PaintedRectangleItem;
class ShadowGroup;
class ShadowedRectangleNode;

/**
 * A filled rectangle with individually rounded corners, an optional border and an optional
 * soft drop shadow, drawn as one quad by distance-field shaders. Where the scene graph renders
 * in software it shows a painted rectangle instead, without shadow and with one radius.
 */
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    /// The radius of every corner that "corners" does not set.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT)
    Q_PROPERTY(CornersGroup *corners READ corners CONSTANT)
    /// Which renderer to use; the shaders are chosen when the item first paints.
    Q_PROPERTY(RenderType renderType READ renderType WRITE setRenderType)
    /// Whether the item draws through its painted fallback.
    Q_PROPERTY(bool softwareRendering READ isSoftwareRendering NOTIFY softwareRenderingChanged)

public:
    // A fixed underlying type makes every integer QML writes a value of the type.
    enum RenderType : int {
        Auto = 0, ///< the full shaders, or the low-power ones when QUILLORA_LOWPOWER_HARDWARE asks for them
        HighQuality = 1, ///< the full shaders
        LowQuality = 2, ///< the low-power shaders: no shadow
        Software = 3, ///< the painted fallback
    };
    Q_ENUM(RenderType)

    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    qreal radius() const;
    void setRadius(qreal radius);

    QColor color() const;
    void setColor(const QColor &color);

    BorderGroup *border() const;
    ShadowGroup *shadow() const;
    CornersGroup *corners() const;

    RenderType renderType() const;
    void setRenderType(RenderType type);

    bool isSoftwareRendering() const;

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();
    void renderTypeChanged();
    void softwareRenderingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

    /// Whether the window's scene graph renders in software (no shaders at all).
    bool isSoftwareGraphicsApi() const;
    /// Sets the item's values on @p node; the caller then calls the node's update().
    void applyValues(ShadowedRectangleNode *node) const;

private:
    void ensureSoftwareFallback();
    void updateSoftwareFallback();

    std::unique_ptr<BorderGroup> m_border;
    std::unique_ptr<ShadowGroup> m_shadow;
    std::unique_ptr<CornersGroup> m_corners;
    qreal m_radius = 0.0;
    QColor m_color = Qt::white;
    RenderType m_renderType = Auto;
    PaintedRectangleItem *m_softwareItem = nullptr;
};

#endif
