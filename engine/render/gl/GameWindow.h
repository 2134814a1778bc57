#pragma once
// The game's window: an SDL2 window with an OpenGL ES 3.0 context, made
// current on the calling thread. High-DPI aware: drawableSize() is in pixels
// and may exceed windowSize() (in points). The video driver is SDL's choice,
// steered by SDL_VIDEODRIVER (x11 under Xvfb, offscreen for EGL with no
// display). Main thread only; SDL stays inside the .cpp file.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine::gl {

struct WindowSettings {
    std::string title = "Shadowshot";
    glm::ivec2 size{540, 960};  // points
    bool fullscreen = false;    // the desktop's size
    bool resizable = true;
    bool hidden = false;
};

class GameWindow {
public:
    // What one PollEvents saw.
    struct Events {
        bool quit = false;            // closed by the user or the system
        bool focusLost = false;
        bool focusGained = false;     // after focusLost when both happened
        bool resized = false;
    };
    using Listener = std::function<void(const SDL_Event&)>;

    // Opens the window; throws std::runtime_error with SDL's reason when the
    // video driver, the window or the GL ES 3.0 context cannot be had.
    explicit GameWindow(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Receives every polled event (input backends subscribe here).
    void SetListener(Listener listener);
    // Handles every pending event and reports what concerns the loop.
    Events PollEvents();
    // Shows the frame drawn since the last call.
    void SwapBuffers();

    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    // Pixels per point.
    float pixelScale() const;
    // The GL implementation, for the log ("llvmpipe ... OpenGL ES 3.2 ...").
    std::string description() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gl
