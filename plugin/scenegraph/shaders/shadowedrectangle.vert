// One quad per item. uv runs from -aspect to +aspect across the quad, y growing downwards, so
// the fragment shaders measure distances in units of half the item's shorter side.

uniform highp mat4 matrix;
// mediump, not lowp: lowp only guarantees the range (-2, 2), too small for an aspect ratio.
uniform mediump vec2 aspect;

#ifdef CORE_PROFILE
in highp vec4 in_vertex;
in mediump vec2 in_uv;
out mediump vec2 uv;
#else
attribute highp vec4 in_vertex;
attribute mediump vec2 in_uv;
varying mediump vec2 uv;
#endif

void main()
{
    uv = (-1.0 + 2.0 * in_uv) * aspect;
    gl_Position = matrix * in_vertex;
}
