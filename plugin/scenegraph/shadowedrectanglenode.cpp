#include "scenegraph/shadowedrectanglenode.h"

#include "scenegraph/shadowedborderrectanglematerial.h"

#include <QSGGeometry>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace
{
// How far inside the fill's edge the opaque interior starts, in item units. The shaders smooth
// an edge over 0.625 of a pixel's distance step to either side, up to 0.9 pixels across a
// diagonal; the margin keeps the interior clear of that ramp for items scaled down to about
// half their size too.
constexpr double interiorMargin = 2.0;
// How far outside the item's edge its edge ramp may show, in item units: the ramp reaches 0.9
// pixels out across a diagonal, which this covers for items scaled down to about a quarter.
constexpr double edgeMargin = 4.0;
// Slack for the shaders' precision at the outer end of the shadow's blur, in item units.
constexpr double blurMargin = 0.5;

// The ring around the hole left for the opaque interior: vertices 0-3 are the quad's corners
// (top-left, bottom-left, top-right, bottom-right), 4-7 the hole's in the same order. Without
// an interior the hole shrinks to the quad's centre and the ring covers the whole quad.
constexpr int ringVertexCount = 8;
const quint16 ringIndices[] = {0, 2, 4, 4, 2, 6, 2, 3, 6, 6, 3, 7, 3, 1, 7, 7, 1, 5, 1, 0, 5, 5, 0, 4};
constexpr int ringIndexCount = int(sizeof(ringIndices) / sizeof(ringIndices[0]));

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

// Writes the ring between @p drawn and @p hole. The texture coordinates of every corner are
// those of its place in @p quad, the quad the shaders map the item into, so that each pixel
// drawn sees the same values as on one quad over the whole.
void writeRing(QSGGeometry *geometry, const QRectF &quad, const QRectF &drawn, const QRectF &hole)
{
    QSGGeometry::TexturedPoint2D *v = geometry->vertexDataAsTexturedPoint2D();
    const QPointF points[ringVertexCount] = {drawn.topLeft(), drawn.bottomLeft(), drawn.topRight(), drawn.bottomRight(),
                                             hole.topLeft(),  hole.bottomLeft(),  hole.topRight(),  hole.bottomRight()};
    const double width = quad.width() > 0.0 ? quad.width() : 1.0;
    const double height = quad.height() > 0.0 ? quad.height() : 1.0;
    // The quad's own edges keep their exact coordinates.
    const auto coordinate = [](double value, double start, double end, double length) {
        return value == start ? 0.0f : value == end ? 1.0f : float((value - start) / length);
    };
    for (int i = 0; i < ringVertexCount; ++i) {
        const float tx = coordinate(points[i].x(), quad.left(), quad.right(), width);
        const float ty = coordinate(points[i].y(), quad.top(), quad.bottom(), height);
        v[i].set(float(points[i].x()), float(points[i].y()), tx, ty);
    }
}
} // namespace

ShadowedRectangleNode::ShadowedRectangleNode()
{
    auto geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), ringVertexCount, ringIndexCount,
                                    QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::copy(std::begin(ringIndices), std::end(ringIndices), geometry->indexDataAsUShort());
    writeRing(geometry, m_quad, m_drawn, m_hole);
    setGeometry(geometry);
    setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
}

ShadowedRectangleNode::~ShadowedRectangleNode() = default;

void ShadowedRectangleNode::setShaderVariant(ShaderVariant variant)
{
    if (m_variant != variant) {
        m_variant = variant;
        m_changed = true;
    }
}

ShaderVariant ShadowedRectangleNode::shaderVariant() const
{
    return m_variant;
}

void ShadowedRectangleNode::setFramed(bool framed)
{
    if (m_framed != framed) {
        m_framed = framed;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setRect(const QRectF &rect)
{
    // Float noise keeps the old rectangle, so that it changes nothing for the shaders.
    if (!fuzzyEqual(rect, m_rect)) {
        m_rect = rect;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setShadowSize(double size)
{
    // A negative size would turn the edge ramp around; it means no shadow.
    size = std::max(size, 0.0);
    if (m_shadowSize != size) {
        m_shadowSize = size;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setRadii(const QVector4D &radii)
{
    if (m_radii != radii) {
        m_radii = radii;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setOffset(const QVector2D &offset)
{
    if (m_offset != offset) {
        m_offset = offset;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setFillColor(const QColor &color)
{
    if (m_fillColor != color) {
        m_fillColor = color;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setShadowColor(const QColor &color)
{
    if (m_shadowColor != color) {
        m_shadowColor = color;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setBorderWidth(double width)
{
    if (m_borderWidth != width) {
        m_borderWidth = width;
        m_changed = true;
    }
}

void ShadowedRectangleNode::setBorderColor(const QColor &color)
{
    if (m_borderColor != color) {
        m_borderColor = color;
        m_changed = true;
    }
}

void ShadowedRectangleNode::update()
{
    if (!m_changed && m_material) {
        return;
    }
    m_changed = false;
    updateMaterial();
    updateGeometry();
}

ShadowedRectangleMaterial *ShadowedRectangleNode::currentMaterial() const
{
    return m_material;
}

QRectF ShadowedRectangleNode::opaqueInterior() const
{
    return m_interior ? m_hole : QRectF();
}

// Callers test for 0 before dividing, so an empty or negative rectangle yields neutral values
// instead of a division by zero.
double ShadowedRectangleNode::unit() const
{
    const double side = std::min(m_rect.width(), m_rect.height());
    return side > 0.0 && std::isfinite(side) ? side : 0.0;
}

void ShadowedRectangleNode::updateMaterial()
{
    bool dirty = false;
    if (!m_material || m_material->type() != (m_framed ? framedMaterialType() : fillMaterialType())) {
        ShadowedRectangleMaterial *material = m_framed ? newFramedMaterial() : newFillMaterial();
        material->variant = m_variant;
        m_material = material;
        // Deletes the old material, which the node owns, and marks the material dirty.
        setMaterial(material);
        dirty = true;
    }

    const double side = unit();
    m_aspect = QVector2D(1.0f, 1.0f);
    if (side > 0.0) {
        m_aspect = m_rect.width() >= m_rect.height() ? QVector2D(float(m_rect.width() / m_rect.height()), 1.0f)
                                                     : QVector2D(1.0f, float(m_rect.height() / m_rect.width()));
    }
    // Each value is written only when it makes a difference to the shaders; sizes compare
    // fuzzily, so that float noise keeps the material as it is.
    ShadowedRectangleState &state = m_material->state;
    const auto assign = [&dirty](auto &field, const auto &value, bool same) {
        if (!same) {
            field = value;
            dirty = true;
        }
    };
    assign(state.aspect, m_aspect, state.aspect == m_aspect);
    const float size = side > 0.0 ? float(m_shadowSize / side * 2.0) : 0.0f;
    assign(state.size, size, qFuzzyCompare(size, state.size));
    QVector4D radius;
    if (side > 0.0) {
        // Negative radii mean square corners; more than half the shorter side is a half circle.
        const auto normalise = [side](float r) {
            return float(qBound(0.0, 2.0 * r / side, 1.0));
        };
        radius = QVector4D(normalise(m_radii.x()), normalise(m_radii.y()), normalise(m_radii.z()), normalise(m_radii.w()));
    }
    assign(state.radius, radius, state.radius == radius);
    const QVector2D offset = side > 0.0 ? m_offset / float(side) : QVector2D();
    assign(state.offset, offset, state.offset == offset);
    const QColor color = premultiplied(m_fillColor);
    assign(state.color, color, state.color == color);
    const QColor shadowColor = premultiplied(m_shadowColor);
    assign(state.shadowColor, shadowColor, state.shadowColor == shadowColor);
    if (m_framed) {
        ShadowedBorderState &border = static_cast<ShadowedBorderRectangleMaterial *>(m_material)->borderState;
        const float width = side > 0.0 ? float(m_borderWidth / side) : 0.0f;
        assign(border.borderWidth, width, qFuzzyCompare(width, border.borderWidth));
        const QColor borderColor = premultiplied(m_borderColor);
        assign(border.borderColor, borderColor, border.borderColor == borderColor);
    }
    if (dirty) {
        markDirty(QSGNode::DirtyMaterial);
    }
}

QRectF ShadowedRectangleNode::interiorRect() const
{
    const double side = unit();
    if (side <= 0.0 || m_fillColor.alphaF() < 1.0 || !fillsInteriorWithColor()) {
        return QRectF();
    }
    // Inside the border, clear of the edge ramp, the shaders show nothing but the fill colour.
    const double depth = (m_framed ? std::max(m_borderWidth, 0.0) : 0.0) + interiorMargin;
    // The inset of a corner that keeps the rectangle inside its rounding: the fill's corner has
    // the radius less the depth, and the rectangle's corner touches it at 45 degrees.
    const auto inset = [side, depth](float radius) {
        const double r = qBound(0.0, double(radius), side / 2.0);
        return r > depth ? r - (r - depth) * M_SQRT1_2 : depth;
    };
    const double bottomRight = inset(m_radii.x());
    const double topRight = inset(m_radii.y());
    const double bottomLeft = inset(m_radii.z());
    const double topLeft = inset(m_radii.w());
    const QRectF interior = m_rect.adjusted(std::max(topLeft, bottomLeft), std::max(topLeft, topRight), -std::max(topRight, bottomRight),
                                            -std::max(bottomLeft, bottomRight));
    return interior.width() > 0.0 && interior.height() > 0.0 ? interior : QRectF();
}

QRectF ShadowedRectangleNode::visibleArea(const QRectF &quad) const
{
    // The item itself, with its edge ramp.
    QRectF area = m_rect.adjusted(-edgeMargin, -edgeMargin, edgeMargin, edgeMargin);
    if (m_shadowSize > 0.0) {
        // The shadow is the item's shape moved by the offset, blurred over half the shadow's
        // size to either side of its edge, measured in the quad's units: half the shorter side
        // of the quad. Its distance is never less than the distance to the moved rectangle,
        // so nothing of it shows beyond the blur around that rectangle.
        const double side = unit();
        const double reach = m_shadowSize + double(m_offset.length());
        const double blur = m_shadowSize * (side + 2.0 * reach) / (2.0 * side) + blurMargin;
        const QRectF shadow = m_rect.translated(double(m_offset.x()), double(m_offset.y())).adjusted(-blur, -blur, blur, blur);
        area = area.united(shadow);
    }
    return area.intersected(quad);
}

void ShadowedRectangleNode::updateGeometry()
{
    QRectF quad(m_rect.topLeft(), QSizeF(0.0, 0.0));
    QRectF drawn = quad;
    QRectF interior;
    if (unit() > 0.0) {
        quad = m_rect;
        drawn = quad;
        if (m_variant == ShaderVariant::Full) {
            // The shaders scale the rectangle down by exactly this growth, so the shadow fits.
            const double reach = m_shadowSize + double(m_offset.length());
            const double dx = reach * double(m_aspect.x());
            const double dy = reach * double(m_aspect.y());
            quad.adjust(-dx, -dy, dx, dy);
            // Only part of that growth can show anything: the rest of the quad is left out.
            drawn = visibleArea(quad);
        }
        interior = interiorRect();
    }
    const QRectF hole = interior.isEmpty() ? QRectF(drawn.center(), QSizeF(0.0, 0.0)) : interior;
    if (quad != m_quad || drawn != m_drawn || hole != m_hole) {
        m_quad = quad;
        m_drawn = drawn;
        m_hole = hole;
        writeRing(geometry(), quad, drawn, hole);
        markDirty(QSGNode::DirtyGeometry);
    }

    if (interior.isEmpty()) {
        if (m_interior) {
            removeChildNode(m_interior);
            delete m_interior;
            m_interior = nullptr;
        }
        return;
    }
    bool interiorDirty = false;
    if (!m_interior) {
        m_interior = new QSGGeometryNode;
        auto geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4);
        m_interior->setGeometry(geometry);
        auto material = new QSGVertexColorMaterial;
        // Only ever made for an opaque fill: the renderer draws it in its opaque pass, front to
        // back, and skips what it hides.
        material->setFlag(QSGMaterial::Blending, false);
        m_interior->setMaterial(material);
        m_interior->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(m_interior);
        m_interiorColor = QColor();
        interiorDirty = true;
    }
    const QColor color = m_fillColor.toRgb();
    interiorDirty = interiorDirty || color != m_interiorColor;
    m_interiorColor = color;
    QSGGeometry::ColoredPoint2D *v = m_interior->geometry()->vertexDataAsColoredPoint2D();
    const QPointF corners[4] = {interior.topLeft(), interior.bottomLeft(), interior.topRight(), interior.bottomRight()};
    const uchar r = uchar(color.red()), g = uchar(color.green()), b = uchar(color.blue());
    for (int i = 0; i < 4; ++i) {
        const float x = float(corners[i].x()), y = float(corners[i].y());
        if (interiorDirty || v[i].x != x || v[i].y != y) {
            v[i].set(x, y, r, g, b, 255);
            interiorDirty = true;
        }
    }
    if (interiorDirty) {
        m_interior->markDirty(QSGNode::DirtyGeometry);
    }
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

bool ShadowedRectangleNode::fillsInteriorWithColor() const
{
    return true;
}
