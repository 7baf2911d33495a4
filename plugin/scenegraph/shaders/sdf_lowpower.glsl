// The edge for hardware with little fragment power: a linear ramp that starts at the edge and ends
// a smoothed pixel's distance step outside it.

lowp vec4 sdf_render(in mediump float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float alpha, in lowp float smoothing)
{
    mediump float g = smoothing * fwidth(sdf);
    return mix(sourceColor, sdfColor, alpha * (1.0 - clamp(sdf / g, 0.0, 1.0)));
}
