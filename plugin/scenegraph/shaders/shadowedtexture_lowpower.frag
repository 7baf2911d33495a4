// A rounded rectangle that shows a texture, without shadow, for hardware with little fragment power.
// The shadow uniforms are declared for the shared shader code but not used: no shadow here.

uniform lowp float opacity;
uniform mediump float size;
uniform mediump vec4 radius;
uniform lowp vec4 color;
uniform lowp vec4 shadowColor;
uniform mediump vec2 offset;
uniform mediump vec2 aspect;
uniform sampler2D textureSource;

#ifdef CORE_PROFILE
#define texture2D texture
in mediump vec2 uv;
out lowp vec4 out_color;
#else
varying mediump vec2 uv;
#endif

void main()
{
    mediump float rect = sdf_rounded_rectangle(uv, aspect, radius);
    lowp vec4 col = sdf_render(rect, vec4(0.0), color);

    // The texture spans the rectangle, under the border too, and shows inside the fill.
    mediump vec2 texture_uv = ((uv / aspect) + 1.0) / 2.0;
    lowp vec4 texel = texture2D(textureSource, texture_uv);
    col = sdf_render(rect, col, texel, texel.a, sdf_default_smoothing);

#ifdef CORE_PROFILE
    out_color = col * opacity;
#else
    gl_FragColor = col * opacity;
#endif
}
