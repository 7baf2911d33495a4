#ifndef QUILLORA_PLUGIN_SHADOWEDTEXTURENODE_H
#define QUILLORA_PLUGIN_SHADOWEDTEXTURENODE_H

#include "scenegraph/shadowedrectanglenode.h"

#include <QMetaObject>
#include <QPointer>
#include <QSGTextureProvider>

/**
 * A shadowed rectangle node that shows the texture of a provider inside its shape. The
 * texture is taken from the provider before every frame, so the material never keeps a
 * texture that the provider has replaced or deleted.
 */
class ShadowedTextureNode : public ShadowedRectangleNode
{
public:
    ShadowedTextureNode();
    ~ShadowedTextureNode() override;

    /// Follows @p provider from now on; null is accepted and shows no texture.
    void applyTextureProvider(QSGTextureProvider *provider);

    void preprocess() override;

protected:
    ShadowedRectangleMaterial *newFillMaterial() override;
    ShadowedBorderRectangleMaterial *newFramedMaterial() override;
    QSGMaterialType *framedMaterialType() const override;
    QSGMaterialType *fillMaterialType() const override;
    bool fillsInteriorWithColor() const override;

private:
    QPointer<QSGTextureProvider> m_provider;
    QMetaObject::Connection m_providerConnection;
};

#endif
