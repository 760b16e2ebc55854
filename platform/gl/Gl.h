#pragma once

// The one place the OpenGL ES 3.0 header is included (WebGL2 under emscripten has the same one).
#include <GLES3/gl3.h>
