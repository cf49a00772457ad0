// epoxy/gl.h (web build): OpenGL ES 3.0, which WebGL 2 is, in place of libepoxy's loader.
#pragma once

#include <GLES3/gl3.h>
