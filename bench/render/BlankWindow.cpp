// The memory floor of the game's window: the same window and GL context,
// cleared and shown for 600 frames with nothing drawn. Its peak resident
// size, next to the game's windowed run, is what the platform (SDL, X11,
// Mesa and its LLVM) holds before the game draws anything.
#include <epoxy/gl.h>

#include "engine/render/gl/GameWindow.h"

int main() {
    engine::gl::GameWindow window(engine::gl::WindowSettings{});
    for (int frame = 0; frame < 600 && !window.PollEvents().quit; ++frame) {
        glClearColor(0.1f, 0.1f, 0.15f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.SwapBuffers();
    }
}
