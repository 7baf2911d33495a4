#include "scenegraph/shadowedtexturematerial.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGTexture>

// Separate from the base class's types, so the renderer does not reuse the plain rectangle's
// shader for textures.
QSGMaterialType ShadowedTextureMaterial::staticType;
QSGMaterialType ShadowedTextureMaterial::lowPowerType;

QSGMaterialType *ShadowedTextureMaterial::typeFor(ShaderVariant variant)
{
    return variant == ShaderVariant::LowPower ? &lowPowerType : &staticType;
}

ShadowedTextureMaterial::ShadowedTextureMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedTextureMaterial::type() const
{
    return typeFor(variant);
}

QSGMaterialShader *ShadowedTextureMaterial::createShader() const
{
    return new ShadowedTextureShader(variant);
}

int ShadowedTextureMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedTextureMaterial *>(other);
    if (!state.matches(material->state)) {
        return QSGMaterial::compare(other);
    }
    if (textureSource == material->textureSource) {
        return 0;
    }
    // Orders by address, so swapping the two materials flips the sign. Different textures must not
    // compare equal, or they would be batched and drawn with one texture.
    return material->textureSource < textureSource ? 1 : -1;
}

ShadowedTextureShader::ShadowedTextureShader(ShaderVariant variant)
    : ShadowedRectangleShader(variant)
{
    // The base constructor has already chosen the plain rectangle's files; this replaces them
    // before the program is compiled.
    setShader(variant, QStringLiteral("shadowedtexture"));
}

void ShadowedTextureShader::initialize()
{
    ShadowedRectangleShader::initialize();
    program()->setUniformValue("textureSource", 0);
}

void ShadowedTextureShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedRectangleShader::updateState(state, newMaterial, oldMaterial);
    QOpenGLFunctions *functions = state.context()->functions();
    // Another material may have left a different unit active, and bind() acts on the active one.
    functions->glActiveTexture(GL_TEXTURE0);
    if (QSGTexture *texture = static_cast<ShadowedTextureMaterial *>(newMaterial)->textureSource) {
        texture->bind();
    } else {
        // Without a texture the shape shows its plain fill.
        m_noTexture.bind(functions);
    }
}
