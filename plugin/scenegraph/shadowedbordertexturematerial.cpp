/*
 * Adds a texture to the bordered rectangle's material and shader. Sampling goes through texture
 * unit 0: initialize ties the sampler to it, and updateState binds the current texture or a
 * substitute there after the base class has run. The material holds only a raw pointer, which must
 * still be valid when updateState binds it.
 */
#include "scenegraph/shadowedbordertexturematerial.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGTexture>

// Type objects of its own keep this material apart from the untextured one; with a shared type
// both would get the same shader.
QSGMaterialType ShadowedBorderTextureMaterial::staticType;
QSGMaterialType ShadowedBorderTextureMaterial::lowPowerType;

QSGMaterialType *ShadowedBorderTextureMaterial::typeFor(ShaderVariant variant)
{
    return variant == ShaderVariant::LowPower ? &lowPowerType : &staticType;
}

ShadowedBorderTextureMaterial::ShadowedBorderTextureMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedBorderTextureMaterial::type() const
{
    return typeFor(variant);
}

QSGMaterialShader *ShadowedBorderTextureMaterial::createShader() const
{
    return new ShadowedBorderTextureShader(variant);
}

int ShadowedBorderTextureMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderTextureMaterial *>(other);
    if (!state.matches(material->state) || !borderState.matches(material->borderState)) {
        return QSGMaterial::compare(other);
    }
    if (textureSource == material->textureSource) {
        return 0;
    }
    // The pointers are compared, never followed. Equal ones, two nulls included, have returned 0
    // above; the rest sort by address, so swapping the two materials swaps the sign.
    return material->textureSource < textureSource ? 1 : -1;
}

ShadowedBorderTextureShader::ShadowedBorderTextureShader(ShaderVariant variant)
    : ShadowedBorderRectangleShader(variant)
{
    // The base constructor has already called setShader for shadowedborderrectangle; this later
    // call names the textured shader instead.
    setShader(variant, QStringLiteral("shadowedbordertexture"));
}

void ShadowedBorderTextureShader::initialize()
{
    ShadowedBorderRectangleShader::initialize();
    program()->setUniformValue("textureSource", 0);
}

void ShadowedBorderTextureShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedBorderRectangleShader::updateState(state, newMaterial, oldMaterial);
    // Unlike the border uniforms, the binding is not limited to changed materials: unit 0 belongs
    // to the whole context, and other draws may have left another texture there.
    QOpenGLFunctions *functions = state.context()->functions();
    functions->glActiveTexture(GL_TEXTURE0);
    if (QSGTexture *texture = static_cast<ShadowedBorderTextureMaterial *>(newMaterial)->textureSource) {
        texture->bind();
    } else {
        // Without a texture the shape shows its plain fill.
        m_noTexture.bind(functions);
    }
}
