/*
 * Opens an SDL window with its GL context, turns SDL's event queue into a few flags for the loop,
 * and presents frames. The constructor acquires the video subsystem, the window and the context in
 * that order, and the destructor gives them back in reverse. Every other method relies on the
 * constructor having completed, since none checks the handles.
 */
#include "engine/render/gl/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine::gl {

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Listener listener;
};

namespace {
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("GameWindow > {}: {}", what, SDL_GetError()));
}
}  // namespace

GameWindow::GameWindow(const WindowSettings& settings) : impl_(std::make_unique<Impl>()) {
    // Checked before SDL is touched, so this throw has nothing to undo.
    if (settings.size.x <= 0 || settings.size.y <= 0)
        throw std::invalid_argument(fmt::format("GameWindow > the size {}x{} is not positive", settings.size.x, settings.size.y));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video driver");
    // SDL reads these attributes while creating the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.size.x, settings.size.y, flags);
    // A constructor that throws never runs its destructor, so each failure branch releases by hand
    // what was acquired so far.
    if (!impl_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open the window");
    }
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot create an OpenGL ES 3.0 context");
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    // The loop paces itself; where the driver refuses (Xvfb) it just keeps its own setting.
    if (SDL_GL_SetSwapInterval(0) != 0)
        Log::Info(fmt::format("GameWindow > swap interval stays as the driver has it ({})", SDL_GetError()));
}

GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::SetListener(Listener listener) { impl_->listener = std::move(listener); }

// Drains the queue, so several events of one kind collapse into a single flag.
GameWindow::Events GameWindow::PollEvents() {
    Events events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The listener runs before the window filter and therefore sees all events, including
        // those that set no flag here.
        if (impl_->listener) impl_->listener(e);
        if (e.type == SDL_QUIT) events.quit = true;
        // Events of other windows are dropped. SDL_QUIT belongs to no window and is handled above
        // this test.
        if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(impl_->window)) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                events.focusLost = true;
                // Losing focus cancels an earlier gain, so the flags tell the final state: lost
                // then gained leaves both set, gained then lost leaves only focusLost.
                events.focusGained = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: events.focusGained = true; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
            default: break;
        }
    }
    return events;
}

void GameWindow::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 GameWindow::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 GameWindow::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
}

float GameWindow::pixelScale() const {
    const glm::ivec2 points = windowSize();
    // A window 540 points wide with a 1080-pixel drawable gives 2. A zero width falls back to 1 to
    // avoid dividing by zero.
    return points.x > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(points.x) : 1.f;
}

std::string GameWindow::description() const {
    const auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        // glGetString returns null on an error, and building a std::string from null is undefined,
        // hence the placeholder.
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return fmt::format("{} ({}), {}", text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION));
}

}  // namespace engine::gl
