#ifndef QUILLORA_PLUGIN_SHADOWEDBORDERRECTANGLEMATERIAL_H
#define QUILLORA_PLUGIN_SHADOWEDBORDERRECTANGLEMATERIAL_H

#include "scenegraph/shadowedrectanglematerial.h"

/// The border part of a bordered rectangle's shader values: width normalised like the other
/// lengths, colour premultiplied.
struct ShadowedBorderState {
    float borderWidth = 0.0f;
    QColor borderColor = Qt::black;

    bool matches(const ShadowedBorderState &other) const;
};

/// The material of a rounded rectangle with a border and a soft shadow.
class ShadowedBorderRectangleMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedBorderRectangleMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;
    int compare(const QSGMaterial *other) const override;

    /// The type of the full shaders; the renderer makes one shader per type.
    static QSGMaterialType staticType;
    /// The type of the low-power shaders, so that both variants can be in use at once.
    static QSGMaterialType lowPowerType;
    static QSGMaterialType *typeFor(ShaderVariant variant);

    ShadowedBorderState borderState;
};

/// Draws a ShadowedBorderRectangleMaterial.
class ShadowedBorderRectangleShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedBorderRectangleShader(ShaderVariant variant);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    int m_borderWidthLocation = -1;
    int m_borderColorLocation = -1;
};

#endif
