#pragma once

// The one place the OpenGL ES 3.0 header is included (WebGL2 under emscripten has the same one),
// with the extensions' names.
#include <GLES3/gl3.h>
// After gl3.h, which it builds on.
#include <GLES2/gl2ext.h>
