// The edge of the full shaders: smoothed over a pixel's distance step on either side.

lowp vec4 sdf_render(in mediump float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float alpha, in lowp float smoothing)
{
    mediump float g = fwidth(sdf);
    return mix(sourceColor, sdfColor, alpha * (1.0 - smoothstep(-smoothing * g, smoothing * g, sdf)));
}
