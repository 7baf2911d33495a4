#ifndef QUILLORA_PLUGIN_SHADOWEDRECTANGLEMATERIAL_H
#define QUILLORA_PLUGIN_SHADOWEDRECTANGLEMATERIAL_H

#include <QColor>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QVector2D>
#include <QVector4D>

/// Which shader files a material uses: shadow, border and smooth edges, or a cheaper set
/// without shadow for weak hardware.
enum class ShaderVariant {
    Full = 0,
    LowPower = 1,
};

/**
 * What a shadowed rectangle sends to its shaders, normalised by the node: lengths are in
 * units of half the item's shorter side, colours premultiplied.
 */
struct ShadowedRectangleState {
    QVector2D aspect{1.0f, 1.0f};
    float size = 0.0f;
    /// Per corner: bottom-right, top-right, bottom-left, top-left.
    QVector4D radius;
    QColor color = Qt::white;
    QColor shadowColor = Qt::black;
    QVector2D offset;

    /// Equal for batching: sizes and radii compare fuzzily, so float noise keeps items batched.
    bool matches(const ShadowedRectangleState &other) const;
};

/// The material of a rounded rectangle with a soft shadow and no border.
class ShadowedRectangleMaterial : public QSGMaterial
{
public:
    ShadowedRectangleMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;
    int compare(const QSGMaterial *other) const override;

    /// The type of the full shaders; the renderer makes one shader per type.
    static QSGMaterialType staticType;
    /// The type of the low-power shaders, so that both variants can be in use at once.
    static QSGMaterialType lowPowerType;
    static QSGMaterialType *typeFor(ShaderVariant variant);

    ShadowedRectangleState state;
    ShaderVariant variant = ShaderVariant::Full;
};

/// Draws a ShadowedRectangleMaterial; the base of every shadowed rectangle shader.
class ShadowedRectangleShader : public QSGMaterialShader
{
public:
    explicit ShadowedRectangleShader(ShaderVariant variant);

    char const *const *attributeNames() const override;
    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

protected:
    /// Assembles the shader files of @p baseName for @p variant; a derived shader calls it
    /// again with its own name, which replaces the base's files.
    void setShader(ShaderVariant variant, const QString &baseName);
    /// Whether the material uniforms must be sent: a new shader, other values, or lost state.
    static bool materialChanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial);

private:
    int m_matrixLocation = -1;
    int m_aspectLocation = -1;
    int m_opacityLocation = -1;
    int m_sizeLocation = -1;
    int m_radiusLocation = -1;
    int m_colorLocation = -1;
    int m_shadowColorLocation = -1;
    int m_offsetLocation = -1;
};

#endif
