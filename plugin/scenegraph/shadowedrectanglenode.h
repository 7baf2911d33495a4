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
 * One quad that draws a rounded rectangle, its border and its soft shadow.
 *
 * Items pass their values in item coordinates, in the order of the apply functions below,
 * then call rebuildGeometry(). The node normalises them into its material, marking the
 * material dirty only for a real change, and grows the quad so that the shadow fits. An item
 * of zero (or negative) width or height draws nothing: its quad has no area and every value
 * sent to the shaders stays finite.
 */
class ShadowedRectangleNode : public QSGGeometryNode
{
public:
    ShadowedRectangleNode();
    ~ShadowedRectangleNode() override;

    /// Picks the shaders of materials made from now on; call it right after construction.
    void setShaderVariant(ShaderVariant variant);
    ShaderVariant shaderVariant() const;

    /// Switches between the bordered and the unbordered material when needed.
    void applyFramed(bool framed);
    void applyRect(const QRectF &rect);
    void applyShadowSize(double size);
    /// Bottom-right, top-right, bottom-left, top-left.
    void applyRadii(const QVector4D &radii);
    void applyOffset(const QVector2D &offset);
    void applyFillColor(const QColor &color);
    void applyShadowColor(const QColor &color);
    /// Only with the bordered material, so call applyFramed() first.
    void applyBorderWidth(double width);
    void applyBorderColor(const QColor &color);
    /// Writes the quad: the rectangle, grown by the shadow's reach with the full shaders.
    void rebuildGeometry();

protected:
    virtual ShadowedRectangleMaterial *newFillMaterial();
    virtual ShadowedBorderRectangleMaterial *newFramedMaterial();
    virtual QSGMaterialType *framedMaterialType() const;
    virtual QSGMaterialType *fillMaterialType() const;

    /// The material in use; null until the first applyFramed().
    ShadowedRectangleMaterial *currentMaterial() const;

private:
    bool isFramed() const;
    // The item's shorter side, the unit of the shaders' lengths; 0 for an empty rectangle.
    double unit() const;

    ShadowedRectangleMaterial *m_material = nullptr;
    ShaderVariant m_variant = ShaderVariant::Full;
    QRectF m_rect;
    double m_shadowSize = 0.0;
    QVector4D m_radii;
    QVector2D m_offset;
    QVector2D m_aspect{1.0f, 1.0f};
    double m_borderWidth = 0.0;
    QColor m_borderColor;
    QRectF m_quad;
};

#endif
