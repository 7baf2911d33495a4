#ifndef QUILLORA_PLUGIN_SHADOWEDRECTANGLENODE_H
#define QUILLORA_PLUGIN_SHADOWEDRECTANGLENODE_H

#include "scenegraph/shadowedrectanglematerial.h"

#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>
#include <QVector2D>
#include <QVector4D>

class ShadowedBorderRectangleMaterial;

/**
 * Draws a rounded rectangle, its border and its soft shadow.
 *
 * Items set their values in item coordinates, in any order, then call update(), which
 * normalises them into the material, marking it dirty only for a real change, and writes the
 * geometry. The distance-field shaders draw a ring that covers the shadow's reach and the
 * rectangle's edge; where the fill is opaque and nothing but the fill can show, a child node
 * draws it as a plain opaque quad, which costs no distance field and hides whatever lies below
 * it from the renderer's depth test. An item of zero (or negative) width or height draws
 * nothing: its geometry has no area and every value sent to the shaders stays finite.
 */
class ShadowedRectangleNode : public QSGGeometryNode
{
public:
    ShadowedRectangleNode();
    ~ShadowedRectangleNode() override;

    /// Picks the shaders of materials made from now on; call it before the first update().
    void setShaderVariant(ShaderVariant variant);
    ShaderVariant shaderVariant() const;

    /// Whether the bordered material is used; the border's values count only with it.
    void setFramed(bool framed);
    void setRect(const QRectF &rect);
    void setShadowSize(double size);
    /// Bottom-right, top-right, bottom-left, top-left.
    void setRadii(const QVector4D &radii);
    void setOffset(const QVector2D &offset);
    void setFillColor(const QColor &color);
    void setShadowColor(const QColor &color);
    void setBorderWidth(double width);
    void setBorderColor(const QColor &color);

    /// Brings the material and the geometry up to date with the values set.
    void update();

    /// The part drawn as a plain opaque quad, in item coordinates; empty when there is none.
    QRectF opaqueInterior() const;

protected:
    virtual ShadowedRectangleMaterial *newFillMaterial();
    virtual ShadowedBorderRectangleMaterial *newFramedMaterial();
    virtual QSGMaterialType *framedMaterialType() const;
    virtual QSGMaterialType *fillMaterialType() const;
    /// False where something else than the fill colour shows inside the shape (a texture).
    virtual bool fillsInteriorWithColor() const;

    /// The material in use; null until the first update().
    ShadowedRectangleMaterial *currentMaterial() const;

private:
    void updateMaterial();
    void updateGeometry();
    // The item's shorter side, the unit of the shaders' lengths; 0 for an empty rectangle.
    double unit() const;
    QRectF interiorRect() const;
    // The part of @p quad where the item or its shadow can show.
    QRectF visibleArea(const QRectF &quad) const;

    ShadowedRectangleMaterial *m_material = nullptr;
    QSGGeometryNode *m_interior = nullptr;
    ShaderVariant m_variant = ShaderVariant::Full;
    bool m_framed = false;
    bool m_changed = true;
    QRectF m_rect;
    double m_shadowSize = 0.0;
    QVector4D m_radii;
    QVector2D m_offset;
    QVector2D m_aspect{1.0f, 1.0f};
    QColor m_fillColor = Qt::white;
    QColor m_shadowColor = Qt::black;
    double m_borderWidth = 0.0;
    QColor m_borderColor = Qt::black;
    // The quad the shaders map the item into, and the part of it drawn.
    QRectF m_quad;
    QRectF m_drawn;
    QRectF m_hole;
    QColor m_interiorColor;
};

#endif
