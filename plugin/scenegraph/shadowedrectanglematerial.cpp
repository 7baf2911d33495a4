/*
 * Draws a rounded rectangle with a soft shadow through a Qt Quick material and its OpenGL shader.
 * The renderer takes type() as the key to a shader made by createShader(), and compare() to tell
 * whether items can share a draw. The shader picks its source files in its constructor and looks
 * up uniform locations in initialize(); updateState() then sends the values before drawing,
 * skipping those that have not changed.
 */
#include "scenegraph/shadowedrectanglematerial.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

namespace
{
const QString shaderPrefix = QStringLiteral(":/org/vesk/quillora/shaders/");

bool fuzzyEqual(const QVector4D &a, const QVector4D &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.z(), b.z()) && qFuzzyCompare(a.w(), b.w());
}
} // namespace

bool ShadowedRectangleState::matches(const ShadowedRectangleState &other) const
{
    // Colours, offset and aspect must be identical. The fuzzy test is relative, about one part in
    // 100000 for floats: 0.5 and 0.500001 match, since 0.000001 * 100000 = 0.1 is no more than
    // 0.5, while zero matches only zero.
    return color == other.color && shadowColor == other.shadowColor && offset == other.offset && aspect == other.aspect
        && qFuzzyCompare(size, other.size) && fuzzyEqual(radius, other.radius);
}

QSGMaterialType ShadowedRectangleMaterial::staticType;
QSGMaterialType ShadowedRectangleMaterial::lowPowerType;

QSGMaterialType *ShadowedRectangleMaterial::typeFor(ShaderVariant variant)
{
    return variant == ShaderVariant::LowPower ? &lowPowerType : &staticType;
}

ShadowedRectangleMaterial::ShadowedRectangleMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedRectangleMaterial::type() const
{
    return typeFor(variant);
}

QSGMaterialShader *ShadowedRectangleMaterial::createShader() const
{
    // Must use the same variant as type(): the renderer keeps the shader under that type and
    // reuses it for other materials of the type.
    return new ShadowedRectangleShader(variant);
}

int ShadowedRectangleMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedRectangleMaterial *>(other);
    if (state.matches(material->state)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

ShadowedRectangleShader::ShadowedRectangleShader(ShaderVariant variant)
{
    setShader(variant, QStringLiteral("shadowedrectangle"));
}

void ShadowedRectangleShader::setShader(ShaderVariant variant, const QString &baseName)
{
    const QOpenGLContext *context = QOpenGLContext::currentContext();
    const QString header
        = shaderPrefix + (context && context->isOpenGLES() ? QStringLiteral("header_es.glsl") : QStringLiteral("header_desktop.glsl"));
    const bool lowPower = variant == ShaderVariant::LowPower;
    // Files are joined in list order, so the header comes first. The vertex file is the same for
    // every baseName; with LowPower and "shadowedrectangle" the last fragment file is
    // shadowedrectangle_lowpower.frag.
    setShaderSourceFiles(QOpenGLShader::Vertex, {header, shaderPrefix + QStringLiteral("shadowedrectangle.vert")});
    // The distance functions are shared; only the edge ramp differs between the variants.
    setShaderSourceFiles(QOpenGLShader::Fragment,
                         {header, shaderPrefix + QStringLiteral("sdf.glsl"),
                          shaderPrefix + (lowPower ? QStringLiteral("sdf_lowpower.glsl") : QStringLiteral("sdf_render.glsl")),
                          shaderPrefix + baseName + (lowPower ? QStringLiteral("_lowpower.frag") : QStringLiteral(".frag"))});
}

char const *const *ShadowedRectangleShader::attributeNames() const
{
    // A name's position is its attribute index in the node's vertices: 0 is the point, 1 its
    // texture coordinate. The null ends the list.
    static char const *const names[] = {"in_vertex", "in_uv", nullptr};
    return names;
}

void ShadowedRectangleShader::initialize()
{
    QSGMaterialShader::initialize();
    QOpenGLShaderProgram *shader = program();
    // A uniform the linked program lacks gives -1, and setting a value at -1 does nothing.
    m_matrixLocation = shader->uniformLocation("matrix");
    m_aspectLocation = shader->uniformLocation("aspect");
    m_opacityLocation = shader->uniformLocation("opacity");
    m_sizeLocation = shader->uniformLocation("size");
    m_radiusLocation = shader->uniformLocation("radius");
    m_colorLocation = shader->uniformLocation("color");
    m_shadowColorLocation = shader->uniformLocation("shadowColor");
    m_offsetLocation = shader->uniformLocation("offset");
}

bool ShadowedRectangleShader::materialChanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    // The order counts: compare() casts its argument to its own class, so the types must be known
    // to be equal first.
    return !oldMaterial || oldMaterial->type() != newMaterial->type() || newMaterial->compare(oldMaterial) != 0
        || state.isCachedMaterialDataDirty();
}

void ShadowedRectangleShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    QOpenGLShaderProgram *shader = program();
    if (state.isMatrixDirty()) {
        shader->setUniformValue(m_matrixLocation, state.combinedMatrix());
    }
    if (state.isOpacityDirty()) {
        shader->setUniformValue(m_opacityLocation, state.opacity());
    }
    if (materialChanged(state, newMaterial, oldMaterial)) {
        const ShadowedRectangleState &values = static_cast<ShadowedRectangleMaterial *>(newMaterial)->state;
        shader->setUniformValue(m_aspectLocation, values.aspect);
        shader->setUniformValue(m_sizeLocation, values.size);
        shader->setUniformValue(m_radiusLocation, values.radius);
        shader->setUniformValue(m_colorLocation, values.color);
        shader->setUniformValue(m_shadowColorLocation, values.shadowColor);
        shader->setUniformValue(m_offsetLocation, values.offset);
    }
}
