// The memory floor of the game's window: the same window and GL context,
// showing one small triangle of the plainest program for 600 frames. Its
// peak resident size, next to the game's windowed run, is what the platform
// (SDL, X11, Mesa and its LLVM, the shader compiler) holds before the game
// draws anything of its own. With NOTHING_DRAWN=1 it only clears.
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/GlProgram.h"

namespace {

constexpr const char* kVertex = "#version 300 es\nin vec2 position;\nvoid main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
constexpr const char* kFragment =
    "#version 300 es\nprecision mediump float;\nout vec4 colour;\nvoid main() { colour = vec4(0.9, 0.8, 0.2, 1.0); }\n";

}  // namespace

int main() {
    engine::gl::GameWindow window(engine::gl::WindowSettings{});
    const char* nothing = std::getenv("NOTHING_DRAWN");
    const bool draw = !(nothing && std::strcmp(nothing, "1") == 0);
    GLuint buffer = 0, vertices = 0;
    std::optional<engine::gl::GlProgram> program;  // goes before the window's context
    if (draw) {
        program.emplace("plain", kVertex, kFragment);
        program->Use();
        const float corners[] = {-0.1f, -0.1f, 0.1f, -0.1f, 0.f, 0.1f};
        glGenVertexArrays(1, &vertices);
        glBindVertexArray(vertices);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    for (int frame = 0; frame < 600 && !window.PollEvents().quit; ++frame) {
        glClearColor(0.1f, 0.1f, 0.15f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (draw) glDrawArrays(GL_TRIANGLES, 0, 3);
        window.SwapBuffers();
    }
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertices);
}
