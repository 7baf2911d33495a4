#include "scenegraph/shadowedtexture.h"

#include "scenegraph/shadowedtexturenode.h"

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture()
{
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
        static_cast<ShadowedTextureNode *>(shadowNode)->applyTextureProvider(m_source->textureProvider());
    }
    shadowNode->update();
    return shadowNode;
}

/*!
    \qmltype ShadowedTexture
    \instantiates ShadowedTexture
    \inqmlmodule org.vesk.quillora
    \ingroup quillora-shapes
    \since org.vesk.quillora 2.12
    \inherits ShadowedRectangle
    \brief A ShadowedRectangle filled with the texture of another item, such as an image.

    The \l source item is drawn in the rectangle's shape, with its rounded corners, border and
    shadow; hide the source itself. Where the source is transparent, \c color shows through.

    \qml
    import QtQuick 2.15
    import org.vesk.quillora 2.20 as Q

    Q.ShadowedTexture {
        width: 200
        height: 120
        radius: 12
        shadow.size: 8
        source: Image { source: "harbour.jpg"; visible: false }
    }
    \endqml
*/

/*!
    \qmlproperty Item ShadowedTexture::source
    The item whose texture fills the rectangle: an \l Image, or any item that is a texture
    provider (such as a \l ShaderEffectSource). Null by default, which leaves the plain colour.
*/
