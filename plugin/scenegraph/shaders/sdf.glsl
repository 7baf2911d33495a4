// Signed distance functions, shared by every variant: negative inside a shape, zero on its edge,
// positive outside, in the units of the point they are given.
//
// Precision: distances and geometry are mediump, because lowp only guarantees the range (-2, 2)
// on OpenGL ES; colours and factors in [0, 1] are lowp.

#ifdef GL_ES
precision mediump float;
#endif

// How far the antialiased edge reaches to either side, in multiples of a pixel's distance step.
const lowp float sdf_default_smoothing = 0.625;
// A distance outside of every shape.
const mediump float sdf_null = 99999.0;
// The most points a polygon may have.
const int sdf_polygon_max_points = 400;

mediump float sdf_circle(in mediump vec2 point, in mediump float radius)
{
    return length(point) - radius;
}

// Exact distance to the triangle p0, p1, p2 (in either winding).
mediump float sdf_triangle(in mediump vec2 point, in mediump vec2 p0, in mediump vec2 p1, in mediump vec2 p2)
{
    mediump vec2 e0 = p1 - p0;
    mediump vec2 e1 = p2 - p1;
    mediump vec2 e2 = p0 - p2;

    mediump vec2 v0 = point - p0;
    mediump vec2 v1 = point - p1;
    mediump vec2 v2 = point - p2;

    // The nearest point of each edge.
    mediump vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    mediump vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    mediump vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);

    // The side of each edge, oriented by the winding.
    mediump float s = sign(e0.x * e2.y - e0.y * e2.x);
    mediump vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                             vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
                         vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

// A rectangle of half-size rect around the origin whose corners have their own radius:
// radius.x bottom-right, radius.y top-right, radius.z bottom-left, radius.w top-left.
mediump float sdf_rounded_rectangle(in mediump vec2 point, in mediump vec2 rect, in mediump vec4 radius)
{
    mediump vec2 pair = point.x > 0.0 ? radius.xy : radius.zw;
    mediump float r = point.y > 0.0 ? pair.x : pair.y;
    mediump vec2 d = abs(point) - rect + r;
    return min(max(d.x, d.y), 0.0) + length(max(d, 0.0)) - r;
}

mediump float sdf_rectangle(in mediump vec2 point, in mediump vec2 rect)
{
    mediump vec2 d = abs(point) - rect;
    return min(max(d.x, d.y), 0.0) + length(max(d, 0.0));
}

// A ring of the given thickness around the edge of a shape.
mediump float sdf_annular(in mediump float sdf, in mediump float thickness)
{
    return abs(sdf) - thickness;
}

mediump float sdf_union(in mediump float sdf1, in mediump float sdf2)
{
    return min(sdf1, sdf2);
}

// sdf1 with sdf2 cut out of it.
mediump float sdf_subtract(in mediump float sdf1, in mediump float sdf2)
{
    return max(sdf1, -sdf2);
}

mediump float sdf_intersect(in mediump float sdf1, in mediump float sdf2)
{
    return max(sdf1, sdf2);
}

// An intersection whose inner corners are rounded over the given distance.
mediump float sdf_intersect_smooth(in mediump float sdf1, in mediump float sdf2, in mediump float smoothing)
{
    mediump float h = clamp(0.5 - 0.5 * (sdf1 - sdf2) / smoothing, 0.0, 1.0);
    return mix(sdf1, sdf2, h) + smoothing * h * (1.0 - h);
}

// The shape grown by amount, its corners rounded.
mediump float sdf_round(in mediump float sdf, in mediump float amount)
{
    return sdf - amount;
}

// Only the edge of the shape.
mediump float sdf_outline(in mediump float sdf)
{
    return abs(sdf);
}

// The edge ramp: the file that follows this one in the program gives its body, smoothstep in
// sdf_render.glsl, a cheaper linear ramp in sdf_lowpower.glsl. Paints sdfColor, weighted by alpha,
// over sourceColor inside the shape.
lowp vec4 sdf_render(in mediump float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float alpha, in lowp float smoothing);

lowp vec4 sdf_render(in mediump float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float smoothing)
{
    return sdf_render(sdf, sourceColor, sdfColor, 1.0, smoothing);
}

lowp vec4 sdf_render(in mediump float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor)
{
    return sdf_render(sdf, sourceColor, sdfColor, 1.0, sdf_default_smoothing);
}
