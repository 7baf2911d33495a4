/*
 * Turns a rectangle's values in item coordinates into one quad and the normalised state of its
 * material. applyFramed() comes first, because it creates the material that the other apply
 * functions write to, and applyRect() second, because the later ones divide by the shorter side it
 * stores. Each of these compares its result with what the material holds and marks the node dirty
 * only on a difference. rebuildGeometry() comes last, as it combines the rectangle, aspect, shadow
 * size and offset kept by the earlier calls. Subclasses swap in other materials through the four
 * virtual functions at the end.
 */
#include "scenegraph/shadowedrectanglenode.h"

#include "scenegraph/shadowedborderrectanglematerial.h"

#include <QSGGeometry>

#include <algorithm>
#include <cmath>

namespace
{
// The scene graph blends premultiplied colours: red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
QColor premultiplied(const QColor &color)
{
    const qreal alpha = color.alphaF();
    return QColor::fromRgbF(color.redF() * alpha, color.greenF() * alpha, color.blueF() * alpha, alpha);
}

bool fuzzyEqual(const QRectF &a, const QRectF &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width())
        && qFuzzyCompare(a.height(), b.height());
}
} // namespace

ShadowedRectangleNode::ShadowedRectangleNode()
{
    auto geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
    // The geometry starts out matching m_quad, which rebuildGeometry() relies on when it skips an
    // unchanged quad.
    QSGGeometry::updateTexturedRectGeometry(geometry, m_quad, QRectF(0, 0, 1, 1));
    setGeometry(geometry);
    setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
}

ShadowedRectangleNode::~ShadowedRectangleNode() = default;

void ShadowedRectangleNode::setShaderVariant(ShaderVariant variant)
{
    m_variant = variant;
}

ShaderVariant ShadowedRectangleNode::shaderVariant() const
{
    return m_variant;
}

ShadowedRectangleMaterial *ShadowedRectangleNode::currentMaterial() const
{
    return m_material;
}

// Goes by the material's type, which also depends on the variant: if the variant changes after the
// material was made, this is false until applyFramed() replaces the material.
bool ShadowedRectangleNode::isFramed() const
{
    return m_material && m_material->type() == framedMaterialType();
}

// Callers test for 0 before dividing, so an empty or negative rectangle yields neutral values
// instead of a division by zero.
double ShadowedRectangleNode::unit() const
{
    const double side = std::min(m_rect.width(), m_rect.height());
    return side > 0.0 && std::isfinite(side) ? side : 0.0;
}

// Keeps the material if its type already fits both the framing and the variant. A new one holds
// default values, so the remaining apply functions must run again after a switch; they compare
// against the material and so notice the difference.
void ShadowedRectangleNode::applyFramed(bool framed)
{
    if (m_material && m_material->type() == (framed ? framedMaterialType() : fillMaterialType())) {
        return;
    }
    ShadowedRectangleMaterial *material = framed ? newFramedMaterial() : newFillMaterial();
    // Must be set before type() is next asked: a low-power node whose material still said Full
    // would fail the check above and get a new material on each call.
    material->variant = m_variant;
    m_material = material;
    // Deletes the old material, which the node owns, and marks the material dirty.
    setMaterial(material);
    // The new material starts from its defaults: make the next applyRect() fill in its aspect.
    m_rect = QRectF();
}

void ShadowedRectangleNode::applyRect(const QRectF &rect)
{
    if (fuzzyEqual(rect, m_rect)) {
        return;
    }
    // Stored before unit() is called, which reads it.
    m_rect = rect;
    const double side = unit();
    QVector2D aspect(1.0f, 1.0f);
    if (side > 0.0) {
        // The shorter side counts as 1: a 200 by 100 rectangle gives (2, 1), a 100 by 200 one
        // gives (1, 2).
        aspect = rect.width() >= rect.height() ? QVector2D(float(rect.width() / rect.height()), 1.0f)
                                               : QVector2D(1.0f, float(rect.height() / rect.width()));
    }
    m_aspect = aspect;
    if (!m_material || m_material->state.aspect == aspect) {
        return;
    }
    m_material->state.aspect = aspect;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyShadowSize(double size)
{
    // A negative size would turn the edge ramp around; it means no shadow.
    size = std::max(size, 0.0);
    // Kept in item units even when the shaders' value stays the same, because the quad grows
    // by it: a proportionally resized item keeps its normalised size but not its reach.
    m_shadowSize = size;
    const double side = unit();
    // A size of 10 on a shorter side of 100 gives 0.2, as the unit is half that side.
    const float value = side > 0.0 ? float(size / side * 2.0) : 0.0f;
    if (!m_material || qFuzzyCompare(value, m_material->state.size)) {
        return;
    }
    m_material->state.size = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyRadii(const QVector4D &radii)
{
    m_radii = radii;
    const double side = unit();
    QVector4D value;
    if (side > 0.0) {
        // Negative radii mean square corners; more than half the shorter side is a half circle.
        const auto normalise = [side](float radius) {
            // With a shorter side of 100, a radius of 25 gives 0.5, while 80 gives 1.6 and is cut
            // to 1.
            return float(qBound(0.0, 2.0 * radius / side, 1.0));
        };
        value = QVector4D(normalise(radii.x()), normalise(radii.y()), normalise(radii.z()), normalise(radii.w()));
    }
    if (!m_material || m_material->state.radius == value) {
        return;
    }
    m_material->state.radius = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyOffset(const QVector2D &offset)
{
    m_offset = offset;
    const double side = unit();
    // Divided by the whole shorter side, unlike the shadow size and radii: an offset of (0, 5) on
    // a side of 100 gives (0, 0.05).
    const QVector2D value = side > 0.0 ? offset / float(side) : QVector2D();
    if (!m_material || m_material->state.offset == value) {
        return;
    }
    m_material->state.offset = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyFillColor(const QColor &color)
{
    const QColor value = premultiplied(color);
    if (!m_material || m_material->state.color == value) {
        return;
    }
    m_material->state.color = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyShadowColor(const QColor &color)
{
    const QColor value = premultiplied(color);
    if (!m_material || m_material->state.shadowColor == value) {
        return;
    }
    m_material->state.shadowColor = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyBorderWidth(double width)
{
    // A width passed while the unframed material is in use is dropped, not kept for later. The
    // check also makes the cast below valid.
    if (!isFramed()) {
        return;
    }
    m_borderWidth = width;
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(m_material);
    const double side = unit();
    const float value = side > 0.0 ? float(width / side) : 0.0f;
    if (qFuzzyCompare(value, material->borderState.borderWidth)) {
        return;
    }
    material->borderState.borderWidth = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::applyBorderColor(const QColor &color)
{
    if (!isFramed()) {
        return;
    }
    m_borderColor = color;
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(m_material);
    const QColor value = premultiplied(color);
    if (material->borderState.borderColor == value) {
        return;
    }
    material->borderState.borderColor = value;
    markDirty(QSGNode::DirtyMaterial);
}

// Growth is scaled by the aspect so that the quad keeps the rectangle's proportions. For 200 by
// 100 with shadow size 10 and offset (3, 4), the reach is 10 + 5 = 15, so the sides move out by 30
// and 15, giving 260 by 130, still 2 to 1. The low-power variant draws no shadow and keeps the
// plain rectangle.
void ShadowedRectangleNode::rebuildGeometry()
{
    // An empty rectangle collapses to a point, which covers no pixels.
    QRectF quad(m_rect.topLeft(), QSizeF(0.0, 0.0));
    if (unit() > 0.0) {
        quad = m_rect;
        if (m_variant == ShaderVariant::Full) {
            // The shaders scale the rectangle down by exactly this growth, so the shadow fits.
            const double reach = m_shadowSize + double(m_offset.length());
            const double dx = reach * double(m_aspect.x());
            const double dy = reach * double(m_aspect.y());
            quad.adjust(-dx, -dy, dx, dy);
        }
    }
    if (quad == m_quad) {
        return;
    }
    m_quad = quad;
    QSGGeometry::updateTexturedRectGeometry(geometry(), quad, QRectF(0, 0, 1, 1));
    markDirty(QSGNode::DirtyGeometry);
}

ShadowedRectangleMaterial *ShadowedRectangleNode::newFillMaterial()
{
    return new ShadowedRectangleMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedRectangleNode::newFramedMaterial()
{
    return new ShadowedBorderRectangleMaterial;
}

// An override must return the type that its newFramedMaterial() produces, and likewise for the
// fill pair; otherwise applyFramed() would never find a match and would replace the material on
// every call.
QSGMaterialType *ShadowedRectangleNode::framedMaterialType() const
{
    return ShadowedBorderRectangleMaterial::typeFor(m_variant);
}

QSGMaterialType *ShadowedRectangleNode::fillMaterialType() const
{
    return ShadowedRectangleMaterial::typeFor(m_variant);
}
