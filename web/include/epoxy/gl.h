#pragma once
// The browser build's GL is WebGL 2, reached through emscripten's OpenGL ES
// 3.0 headers; this header stands in for libepoxy's, which loads the
// functions on the desktop, with the two queries the backend asks.
#include <GLES3/gl3.h>

static inline int epoxy_is_desktop_gl(void) { return 0; }
static inline int epoxy_gl_version(void) { return 30; }
