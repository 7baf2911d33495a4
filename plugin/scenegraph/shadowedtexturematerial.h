#ifndef QUILLORA_PLUGIN_SHADOWEDTEXTUREMATERIAL_H
#define QUILLORA_PLUGIN_SHADOWEDTEXTUREMATERIAL_H

#include "scenegraph/shadowedrectanglematerial.h"
#include "scenegraph/transparenttexture.h"

class QSGTexture;

/// The material of a rounded rectangle that shows a texture, with a soft shadow and no border.
class ShadowedTextureMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedTextureMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;
    int compare(const QSGMaterial *other) const override;

    /// The type of the full shaders; the renderer makes one shader per type.
    static QSGMaterialType staticType;
    /// The type of the low-power shaders, so that both variants can be in use at once.
    static QSGMaterialType lowPowerType;
    static QSGMaterialType *typeFor(ShaderVariant variant);

    /// Not owned: the source's texture provider keeps it; the node refreshes it every frame.
    QSGTexture *textureSource = nullptr;
};

/// Draws a ShadowedTextureMaterial.
class ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShaderVariant variant);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    TransparentTexture m_noTexture;
};

#endif
