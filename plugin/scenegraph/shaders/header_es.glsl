#version 100
// OpenGL ES 2: the edge smoothing needs fwidth(), which comes with standard derivatives.
#extension GL_OES_standard_derivatives : enable
