#ifndef QUILLORA_PLUGIN_SHADOWEDBORDERTEXTUREMATERIAL_H
#define QUILLORA_PLUGIN_SHADOWEDBORDERTEXTUREMATERIAL_H

#include "scenegraph/shadowedborderrectanglematerial.h"
#include "scenegraph/transparenttexture.h"

class QSGTexture;

/// The material of a rounded rectangle that shows a texture, with a border and a soft shadow.
class ShadowedBorderTextureMaterial : public ShadowedBorderRectangleMaterial
{
public:
    ShadowedBorderTextureMaterial();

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

/// Draws a ShadowedBorderTextureMaterial.
class ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShaderVariant variant);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    TransparentTexture m_noTexture;
};

#endif
