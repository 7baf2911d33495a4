// A rounded rectangle that shows a texture, with a border and a soft shadow.

uniform lowp float opacity;
uniform mediump float size;
uniform mediump vec4 radius;
uniform lowp vec4 color;
uniform lowp vec4 shadowColor;
uniform mediump vec2 offset;
uniform mediump vec2 aspect;
uniform mediump float borderWidth;
uniform lowp vec4 borderColor;
uniform sampler2D textureSource;

#ifdef CORE_PROFILE
#define texture2D texture
in mediump vec2 uv;
out lowp vec4 out_color;
#else
varying mediump vec2 uv;
#endif

const mediump float minimum_shadow_radius = 0.05;

void main()
{
    // The quad is larger than the rectangle by the shadow's reach; inverse_scale maps the
    // rectangle into it.
    mediump float inverse_scale = 1.0 / (1.0 + size + length(offset) * 2.0);
    lowp vec4 col = vec4(0.0);

    // A uniform branch: no shadow costs nothing, and smoothstep never gets an empty edge range.
    if (size > 0.0) {
        // Square corners still cast a slightly rounded shadow that grows with its size.
        mediump vec4 shadow_radius = radius + size * 0.5 * (minimum_shadow_radius / max(radius, minimum_shadow_radius));
        mediump float shadow = sdf_rounded_rectangle(uv - offset * 2.0 * inverse_scale, aspect * inverse_scale, shadow_radius * inverse_scale);
        col = mix(col, shadowColor, 1.0 - smoothstep(-size * 0.5, size * 0.5, shadow));
    }

    mediump float outer = sdf_rounded_rectangle(uv, aspect * inverse_scale, radius * inverse_scale);
    col = sdf_render(outer, col, borderColor);
    mediump float inner = outer + borderWidth * inverse_scale * 2.0;
    col = sdf_render(inner, col, color);

    // The texture spans the rectangle, under the border too, and shows inside the fill.
    mediump vec2 texture_uv = ((uv / aspect) + inverse_scale) / (2.0 * inverse_scale);
    lowp vec4 texel = texture2D(textureSource, texture_uv);
    col = sdf_render(inner, col, texel, texel.a, sdf_default_smoothing);

#ifdef CORE_PROFILE
    out_color = col * opacity;
#else
    gl_FragColor = col * opacity;
#endif
}
