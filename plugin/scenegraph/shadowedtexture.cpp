/*
 * Keeps a scene graph node in step with a source item whose texture fills the shape. Setting or
 * losing the source only raises m_sourceChanged and may ask for a repaint; updatePaintNode() then
 * replaces the node, since a textured and a plain shape need different node classes.
 */
#include "scenegraph/shadowedtexture.h"

#include "scenegraph/shadowedtexturenode.h"

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture()
{
    // Cut before the members go: a source destroyed later in this item's teardown must not reach
    // sourceDestroyed().
    disconnect(m_sourceDestroyed);
}

QQuickItem *ShadowedTexture::source() const
{
    return m_source;
}

void ShadowedTexture::setSource(QQuickItem *source)
{
    if (source == m_source) {
        return;
    }
    disconnect(m_sourceDestroyed);
    m_source = source;
    m_sourceChanged = true;
    if (source) {
        m_sourceDestroyed = connect(source, &QObject::destroyed, this, &ShadowedTexture::sourceDestroyed);
        if (!source->parentItem()) {
            source->setParentItem(this);
        }
    }
    if (!isSoftwareRendering()) {
        update();
    }
    Q_EMIT sourceChanged();
}

void ShadowedTexture::sourceDestroyed()
{
    // The node still follows the dead source's texture provider: replace it at the next
    // frame by one without a texture.
    m_source.clear();
    m_sourceDestroyed = {};
    m_sourceChanged = true;
    if (!isSoftwareRendering()) {
        update();
    }
    Q_EMIT sourceChanged();
}

QSGNode *ShadowedTexture::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    if (isSoftwareGraphicsApi()) {
        delete node;
        return nullptr;
    }
    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (shadowNode && m_sourceChanged) {
        delete shadowNode;
        shadowNode = nullptr;
    }
    m_sourceChanged = false;
    if (!shadowNode) {
        shadowNode = m_source ? new ShadowedTextureNode : new ShadowedRectangleNode;
        // Any value at all selects the low-power shaders for textures, also "0".
        if (qEnvironmentVariableIsSet("QUILLORA_LOWPOWER_HARDWARE")) {
            shadowNode->setShaderVariant(ShaderVariant::LowPower);
        }
    }
    applyValues(shadowNode);
    if (m_source) {
        // The cast holds because a change of m_source also sets m_sourceChanged, so a node kept
        // from an earlier frame fits the current source.
        static_cast<ShadowedTextureNode *>(shadowNode)->applyTextureProvider(m_source->textureProvider());
    }
    // Comes last, as it turns the values and variant set above into material and geometry.
    shadowNode->update();
    return shadowNode;
}
