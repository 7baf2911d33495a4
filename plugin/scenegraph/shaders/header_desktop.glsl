#version 120
// Desktop OpenGL: GLSL 1.20 knows no precision qualifiers, so they become no-ops.

#ifndef lowp
#define lowp
#endif

#ifndef mediump
#define mediump
#endif

#ifndef highp
#define highp mediump
#endif
