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
    return w && w->rendererInterface() && w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    return isSoftwareGraphicsApi() || m_renderType == Software;
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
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
    updateSoftwareFallback();
    const auto refresh = [this] {
        updateSoftwareFallback();
    };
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
        return nullptr;
    }
    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode;
        if (m_renderType == LowQuality || (m_renderType == Auto && lowPowerRequested())) {
            shadowNode->setShaderVariant(ShaderVariant::LowPower);
        }
    }
    applyValues(shadowNode);
    shadowNode->update();
    return shadowNode;
}

/*!
    \qmltype ShadowedRectangle
    \instantiates ShadowedRectangle
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-shapes
    \since org.vesk.quillora 2.12
    \inherits Item
    \brief A rectangle with rounded corners, a border and a soft shadow, drawn in one pass.

    Each corner may have a radius of its own, the border is drawn inside the rectangle, and the
    shadow is a blur of the rectangle's shape, grown by \c shadow.size and moved by its offsets;
    all of it is drawn by one shader on the scene graph, so that a list of cards with shadows
    costs no more than plain rectangles. Without OpenGL it draws through a painted fallback
    (see \l softwareRendering).

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Q.ShadowedRectangle {
        width: Q.Units.gridUnit * 12
        height: Q.Units.gridUnit * 8
        color: Q.Theme.backgroundColor
        radius: Q.Units.smallSpacing * 2
        corners.bottomLeftRadius: 0
        border.width: 1
        border.color: Q.Theme.focusColor
        shadow.size: Q.Units.gridUnit
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }
    \endqml

    ShadowedTexture draws an item's texture, such as an image, in the same shape.
*/

/*!
    \qmlproperty real ShadowedRectangle::radius
    The radius of every corner that \l corners does not set: 0 by default. A radius larger
    than half the shorter side is drawn as half of it.
*/

/*!
    \qmlproperty color ShadowedRectangle::color
    The fill colour: white by default.
*/

/*!
    \qmlproperty BorderGroup ShadowedRectangle::border
    \readonly
    The border, drawn inside the rectangle: \c border.width (0, no border, by default) and
    \c border.color (black by default). See BorderGroup.
*/

/*!
    \qmlproperty ShadowGroup ShadowedRectangle::shadow
    \readonly
    The shadow: \c shadow.size, the distance it spreads beyond the rectangle (0, no shadow, by
    default), \c shadow.xOffset and \c shadow.yOffset (0 by default) and \c shadow.color (black
    by default). See ShadowGroup.
*/

/*!
    \qmlproperty CornersGroup ShadowedRectangle::corners
    \readonly
    Radii of single corners: \c corners.topLeftRadius, \c corners.topRightRadius,
    \c corners.bottomLeftRadius and \c corners.bottomRightRadius. A corner whose radius is
    negative (the default) takes \l radius. See CornersGroup.
*/

/*!
    \qmlproperty enumeration ShadowedRectangle::renderType
    Which renderer to use, chosen when the item first paints:
    \value ShadowedRectangle.Auto        the full shaders, or the low-power ones when the
                                         environment variable \c QUILLORA_LOWPOWER_HARDWARE
                                         asks for them (the default)
    \value ShadowedRectangle.HighQuality the full shaders
    \value ShadowedRectangle.LowQuality  the low-power shaders, which draw no shadow
    \value ShadowedRectangle.Software    the painted fallback
*/

/*!
    \qmlproperty bool ShadowedRectangle::softwareRendering
    \readonly
    Whether the item draws through its painted fallback: with \c ShadowedRectangle.Software,
    or when the window's scene graph renders in software. The fallback draws the rounded
    rectangle and its border but no shadow.
*/

/*!
    \qmltype BorderGroup
    \instantiates BorderGroup
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-shapes
    \since org.vesk.quillora 2.12
    \brief The border of a ShadowedRectangle, as its grouped property \c border.

    Not created on its own: it exists as ShadowedRectangle::border.
*/

/*!
    \qmlproperty real BorderGroup::width
    The width of the border, drawn inside the rectangle: 0, no border, by default.
*/

/*!
    \qmlproperty color BorderGroup::color
    The colour of the border: black by default.
*/

/*!
    \qmlsignal BorderGroup::changed()
    Emitted when \l width or \l color changes.
*/

/*!
    \qmltype ShadowGroup
    \instantiates ShadowGroup
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-shapes
    \since org.vesk.quillora 2.12
    \brief The shadow of a ShadowedRectangle, as its grouped property \c shadow.

    Not created on its own: it exists as ShadowedRectangle::shadow.
*/

/*!
    \qmlproperty real ShadowGroup::size
    How far the shadow spreads beyond the rectangle, blurred over that distance: 0, no
    shadow, by default.
*/

/*!
    \qmlproperty real ShadowGroup::xOffset
    How far the shadow is moved to the right: 0 by default.
*/

/*!
    \qmlproperty real ShadowGroup::yOffset
    How far the shadow is moved down: 0 by default.
*/

/*!
    \qmlproperty color ShadowGroup::color
    The colour of the shadow at its darkest: black by default; give it some transparency.
*/

/*!
    \qmlsignal ShadowGroup::changed()
    Emitted when any property of the shadow changes.
*/

/*!
    \qmltype CornersGroup
    \instantiates CornersGroup
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-shapes
    \since org.vesk.quillora 2.12
    \brief The radii of single corners of a ShadowedRectangle, as its grouped property
    \c corners.

    Not created on its own: it exists as ShadowedRectangle::corners. A negative radius, the
    default of each corner, means the rectangle's own \c radius.
*/

/*!
    \qmlproperty real CornersGroup::topLeftRadius
    The radius of the top left corner: -1, the rectangle's radius, by default.
*/

/*!
    \qmlproperty real CornersGroup::topRightRadius
    The radius of the top right corner: -1, the rectangle's radius, by default.
*/

/*!
    \qmlproperty real CornersGroup::bottomLeftRadius
    The radius of the bottom left corner: -1, the rectangle's radius, by default.
*/

/*!
    \qmlproperty real CornersGroup::bottomRightRadius
    The radius of the bottom right corner: -1, the rectangle's radius, by default.
*/

/*!
    \qmlsignal CornersGroup::changed()
    Emitted when any of the radii changes.
*/
