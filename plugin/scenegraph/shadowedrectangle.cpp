/*
 * Turns an item's colour, radius and border, shadow and corner groups into either values on a
 * scene-graph node or a painted child item. On the shader path a change schedules update(), after
 * which updatePaintNode() makes or reuses the node and applyValues() copies the whole state onto
 * it. On the software path ensureSoftwareFallback() makes the child once and connects change
 * signals to updateSoftwareFallback(). That check runs both on entering a window and on
 * completion, since the graphics API is known only from a window and the render type from the
 * item's properties.
 */
#include "scenegraph/shadowedrectangle.h"

#include "loggingcategory.h"
#include "scenegraph/bordergroup.h"
#include "scenegraph/cornersgroup.h"
#include "scenegraph/paintedrectangleitem.h"
#include "scenegraph/shadowedrectanglenode.h"
#include "scenegraph/shadowgroup.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace
{
// Asked once per process, when the first node is made: weak hardware is a property of the
// device, not of an item.
bool lowPowerRequested()
{
    // Initialising a local static is thread-safe, which matters as render threads may get here
    // together. "TRUE" is lowered to "true" and counts; "yes" or an unset variable does not.
    static const bool requested = [] {
        const QByteArray value = qgetenv("QUILLORA_LOWPOWER_HARDWARE").toLower();
        return value == "1" || value == "true";
    }();
    return requested;
}
} // namespace

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(std::make_unique<BorderGroup>())
    , m_shadow(std::make_unique<ShadowGroup>())
    , m_corners(std::make_unique<CornersGroup>())
{
    setFlag(ItemHasContents);
    connect(m_border.get(), &BorderGroup::changed, this, &ShadowedRectangle::update);
    connect(m_shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::update);
    connect(m_corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::update);
}

// Defaulted here because the unique_ptr members need the complete group types, which the header
// only forward-declares.
ShadowedRectangle::~ShadowedRectangle() = default;

qreal ShadowedRectangle::radius() const
{
    return m_radius;
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (radius == m_radius) {
        return;
    }
    m_radius = radius;
    // With the fallback in place ItemHasContents is off and update() has nothing to schedule; the
    // signal below refreshes the child instead.
    if (!isSoftwareRendering()) {
        update();
    }
    Q_EMIT radiusChanged();
}

QColor ShadowedRectangle::color() const
{
    return m_color;
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    if (!isSoftwareRendering()) {
        update();
    }
    Q_EMIT colorChanged();
}

BorderGroup *ShadowedRectangle::border() const
{
    return m_border.get();
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return m_shadow.get();
}

CornersGroup *ShadowedRectangle::corners() const
{
    return m_corners.get();
}

ShadowedRectangle::RenderType ShadowedRectangle::renderType() const
{
    return m_renderType;
}

void ShadowedRectangle::setRenderType(RenderType type)
{
    if (type < Auto || type > Software) {
        qCWarning(QuilloraLog) << "Invalid value" << int(type) << "for ShadowedRectangle.renderType ignored.";
        return;
    }
    if (type == m_renderType) {
        return;
    }
    m_renderType = type;
    update();
    Q_EMIT renderTypeChanged();
}

bool ShadowedRectangle::isSoftwareGraphicsApi() const
{
    const QQuickWindow *w = window();
    // False without a window, so the answer can change once the item enters one.
    return w && w->rendererInterface() && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    return isSoftwareGraphicsApi() || m_renderType == Software;
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The window is null when the item leaves its scene; there is no graphics API to ask then.
    if (change == ItemSceneChange && value.window) {
        ensureSoftwareFallback();
        Q_EMIT softwareRenderingChanged();
    }
    QQuickItem::itemChange(change, value);
}

void ShadowedRectangle::componentComplete()
{
    QQuickItem::componentComplete();
    ensureSoftwareFallback();
}

void ShadowedRectangle::ensureSoftwareFallback()
{
    if (m_softwareItem || !isSoftwareRendering()) {
        return;
    }
    m_softwareItem = new PaintedRectangleItem(this);
    // Below the item's own children.
    m_softwareItem->setZ(-99.0);
    // The signals connected below report only later changes, so the current values are copied
    // first.
    updateSoftwareFallback();
    const auto refresh = [this] {
        updateSoftwareFallback();
    };
    // The child is the context object, so these connections end with it and refresh never runs on
    // a deleted child.
    connect(this, &QQuickItem::widthChanged, m_softwareItem, refresh);
    connect(this, &QQuickItem::heightChanged, m_softwareItem, refresh);
    connect(this, &ShadowedRectangle::colorChanged, m_softwareItem, refresh);
    connect(this, &ShadowedRectangle::radiusChanged, m_softwareItem, refresh);
    connect(m_border.get(), &BorderGroup::changed, m_softwareItem, refresh);
    // The painted child draws from now on; the scene graph stops asking for a node.
    setFlag(ItemHasContents, false);
}

void ShadowedRectangle::updateSoftwareFallback()
{
    m_softwareItem->setSize(boundingRect().size());
    m_softwareItem->setColor(m_color);
    m_softwareItem->setRadius(m_radius);
    m_softwareItem->setBorderWidth(m_border->width());
    m_softwareItem->setBorderColor(m_border->color());
}

void ShadowedRectangle::applyValues(ShadowedRectangleNode *node) const
{
    node->setFramed(!qFuzzyIsNull(m_border->width()));
    node->setRect(boundingRect());
    node->setShadowSize(m_shadow->size());
    // With radius 8 and only the top-left corner set, to 2, this passes (8, 8, 8, 2).
    node->setRadii(m_corners->resolvedRadii(float(m_radius)));
    node->setOffset(QVector2D(float(m_shadow->xOffset()), float(m_shadow->yOffset())));
    node->setFillColor(m_color);
    node->setShadowColor(m_shadow->color());
    node->setBorderWidth(m_border->width());
    node->setBorderColor(m_border->color());
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    if (isSoftwareGraphicsApi()) {
        // The software renderer cannot run shaders; the painted fallback draws instead.
        delete node;
        // The old node is already deleted, so null must replace it in the scene graph.
        return nullptr;
    }
    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode;
        // Decided only for a new node; a reused one keeps its variant. The environment variable
        // matters to Auto alone.
        if (m_renderType == LowQuality || (m_renderType == Auto && lowPowerRequested())) {
            shadowNode->setShaderVariant(ShaderVariant::LowPower);
        }
    }
    applyValues(shadowNode);
    shadowNode->update();
    return shadowNode;
}
