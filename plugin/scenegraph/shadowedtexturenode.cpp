#include "scenegraph/shadowedtexturenode.h"

#include "scenegraph/shadowedbordertexturematerial.h"
#include "scenegraph/shadowedtexturematerial.h"

#include <QSGDynamicTexture>

ShadowedTextureNode::ShadowedTextureNode()
{
    setFlag(QSGNode::UsePreprocess);
}

ShadowedTextureNode::~ShadowedTextureNode()
{
    QObject::disconnect(m_providerConnection);
}

void ShadowedTextureNode::applyTextureProvider(QSGTextureProvider *provider)
{
    if (provider && provider == m_provider) {
        return;
    }
    QObject::disconnect(m_providerConnection);
    m_providerConnection = {};
    m_provider = provider;
    if (provider) {
        // Delivered in the provider's thread; it only marks the node, which the renderer
        // picks up on that same thread.
        m_providerConnection = QObject::connect(
            provider, &QSGTextureProvider::textureChanged, provider,
            [this] {
                markDirty(QSGNode::DirtyMaterial);
            },
            Qt::DirectConnection);
    }
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedTextureNode::preprocess()
{
    ShadowedRectangleMaterial *material = currentMaterial();
    if (!material) {
        return;
    }
    QSGTexture *texture = m_provider ? m_provider->texture() : nullptr;
    if (auto dynamic = qobject_cast<QSGDynamicTexture *>(texture)) {
        dynamic->updateTexture();
    }
    // The shaders map the whole 0..1 range onto the shape, which an atlas texture does not
    // allow; it hands out a copy of its own.
    if (texture && texture->isAtlasTexture()) {
        texture = texture->removedFromAtlas();
    }
    // A gone provider or texture leaves no texture at all rather than a dangling one.
    QSGTexture *&current = material->type() == fillMaterialType() ? static_cast<ShadowedTextureMaterial *>(material)->textureSource
                                                                  : static_cast<ShadowedBorderTextureMaterial *>(material)->textureSource;
    if (current != texture) {
        current = texture;
        markDirty(QSGNode::DirtyMaterial);
    }
}

ShadowedRectangleMaterial *ShadowedTextureNode::newFillMaterial()
{
    return new ShadowedTextureMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedTextureNode::newFramedMaterial()
{
    return new ShadowedBorderTextureMaterial;
}

QSGMaterialType *ShadowedTextureNode::framedMaterialType() const
{
    return ShadowedBorderTextureMaterial::typeFor(shaderVariant());
}

QSGMaterialType *ShadowedTextureNode::fillMaterialType() const
{
    return ShadowedTextureMaterial::typeFor(shaderVariant());
}

bool ShadowedTextureNode::fillsInteriorWithColor() const
{
    // The texture shows inside the shape, over the fill.
    return false;
}
