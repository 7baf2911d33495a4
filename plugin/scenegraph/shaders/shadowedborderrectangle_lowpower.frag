// A rounded rectangle with a border, without shadow, for hardware with little fragment power.
// The shadow uniforms are declared for the shared shader code but not used: no shadow here.

uniform lowp float opacity;
uniform mediump float size;
uniform mediump vec4 radius;
uniform lowp vec4 color;
uniform lowp vec4 shadowColor;
uniform mediump vec2 offset;
uniform mediump vec2 aspect;
uniform mediump float borderWidth;
uniform lowp vec4 borderColor;

#ifdef CORE_PROFILE
in mediump vec2 uv;
out lowp vec4 out_color;
#else
varying mediump vec2 uv;
#endif

void main()
{
    mediump float outer = sdf_rounded_rectangle(uv, aspect, radius);
    lowp vec4 col = sdf_render(outer, vec4(0.0), borderColor);
    mediump float inner = outer + borderWidth * 2.0;
    col = sdf_render(inner, col, color);

#ifdef CORE_PROFILE
    out_color = col * opacity;
#else
    gl_FragColor = col * opacity;
#endif
}
