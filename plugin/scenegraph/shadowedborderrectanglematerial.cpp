/*
 * Extends the plain shadowed rectangle's material and shader with a border width and colour. The
 * renderer picks a shader by type(), may batch materials that compare() calls equal, and has
 * updateState copy borderState into the uniforms. Both shader overrides run the base class first,
 * which handles the values that are not about the border.
 */
#include "scenegraph/shadowedborderrectanglematerial.h"

#include <QOpenGLShaderProgram>

bool ShadowedBorderState::matches(const ShadowedBorderState &other) const
{
    // qFuzzyCompare is relative: widths of 0.5 and 0.500001 match, while 0 matches only an exact
    // 0.
    return borderColor == other.borderColor && qFuzzyCompare(borderWidth, other.borderWidth);
}

QSGMaterialType ShadowedBorderRectangleMaterial::staticType;
QSGMaterialType ShadowedBorderRectangleMaterial::lowPowerType;

QSGMaterialType *ShadowedBorderRectangleMaterial::typeFor(ShaderVariant variant)
{
    return variant == ShaderVariant::LowPower ? &lowPowerType : &staticType;
}

ShadowedBorderRectangleMaterial::ShadowedBorderRectangleMaterial()
{
    // The shadow is partly transparent; without this flag the renderer would treat the material as
    // opaque.
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedBorderRectangleMaterial::type() const
{
    return typeFor(variant);
}

QSGMaterialShader *ShadowedBorderRectangleMaterial::createShader() const
{
    return new ShadowedBorderRectangleShader(variant);
}

int ShadowedBorderRectangleMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderRectangleMaterial *>(other);
    // Returning 0 tells the renderer that one set of uniforms serves both materials, so every
    // value the shader reads has to take part here.
    if (state.matches(material->state) && borderState.matches(material->borderState)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

ShadowedBorderRectangleShader::ShadowedBorderRectangleShader(ShaderVariant variant)
    : ShadowedRectangleShader(variant)
{
    setShader(variant, QStringLiteral("shadowedborderrectangle"));
}

void ShadowedBorderRectangleShader::initialize()
{
    ShadowedRectangleShader::initialize();
    // Locations are fixed once the program is linked, so they are looked up once here and reused
    // by each updateState.
    m_borderWidthLocation = program()->uniformLocation("borderWidth");
    m_borderColorLocation = program()->uniformLocation("borderColor");
}

void ShadowedBorderRectangleShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedRectangleShader::updateState(state, newMaterial, oldMaterial);
    if (materialChanged(state, newMaterial, oldMaterial)) {
        const ShadowedBorderState &values = static_cast<ShadowedBorderRectangleMaterial *>(newMaterial)->borderState;
        program()->setUniformValue(m_borderWidthLocation, values.borderWidth);
        program()->setUniformValue(m_borderColorLocation, values.borderColor);
    }
}
