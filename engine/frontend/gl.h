#pragma once
// OpenGL 3.3 core declarations. The functions come from the vendor-neutral libOpenGL,
// which dispatches to whatever context SDL made current (GLX or EGL).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
