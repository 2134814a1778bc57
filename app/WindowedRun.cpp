#include "app/WindowedRun.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <fmt/format.h>
#include <thread>

#include "app/Composition.h"
#include "app/PlaySession.h"
#include "app/PngFile.h"
#include "app/StopSignal.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceServices.h"
#include "engine/core/Screen.h"
#include "engine/core/TimerService.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

void UpdateScreen(const engine::gl::GameWindow& window) {
    const glm::ivec2 pixels = window.drawableSize();
    engine::Screen::SetSize(pixels.x, pixels.y);
    engine::SdlInput::SetPixelScale(window.pixelScale());
}

}  // namespace

int RunWindowed(const Options& options) {
    // A record or the autoplay repeats only when timers follow the frames.
    if (PlaySession::NeedsFrameClock(options)) engine::TimerService::UseFrameClock(true);
    // Before the window: a second copy on the same data folder stops here.
    PrepareRun(options);
    engine::gl::WindowSettings settings;
    settings.size = options.window;
    settings.fullscreen = options.fullscreen;
    // The window must outlive the scene: its GL context is the backend's.
    std::unique_ptr<engine::gl::GameWindow> opened;
    try {
        opened = std::make_unique<engine::gl::GameWindow>(settings);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(std::string(failure.what()) +
                                 "\n(with no display, run with --headless, or set SDL_VIDEODRIVER=offscreen to draw "
                                 "without a screen)");
    }
    engine::gl::GameWindow& window = *opened;
    engine::Log::Info("shadowshot > drawing with " + window.description());
    UpdateScreen(window);
    window.SetListener([](const SDL_Event& event) { engine::SdlInput::HandleEvent(event); });

    engine::Scene scene;
    scene.MakeActive();
    AddSystems(scene, std::make_unique<engine::SdlAudioBackend>(), std::make_unique<engine::gl::GlRenderBackend>());
    LoadFirstScene(scene, options);
    engine::RenderSystem& render = *scene.GetSystem<engine::RenderSystem>();
    PlaySession session(options);

    bool paused = false;
    int exitCode = 0;
    Clock::time_point last = Clock::now();
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const engine::gl::GameWindow::Events events = window.PollEvents();
        if (events.quit || engine::DeviceServices::Current().quitRequested() || StopSignalled()) break;
        if (events.focusLost && !paused) {
            paused = true;
            scene.SendApplicationPause(true);
        }
        if (events.focusGained && paused) {
            paused = false;
            scene.SendApplicationPause(false);
        }
        if (events.resized) UpdateScreen(window);

        const std::optional<float> dt = session.NextFrame(std::chrono::duration<float>(start - last).count());
        if (!dt) break;
        scene.Frame(*dt);
        last = start;

        if (options.screenshot && frame + 1 == options.frames) {
            std::string error;
            if (WritePng(*options.screenshot, render.backend().ReadPixels(), error)) {
                engine::Log::Info("shadowshot > wrote " + *options.screenshot);
            } else {
                engine::Log::Error("shadowshot > screenshot: " + error);
                exitCode = 1;
            }
        }
        window.SwapBuffers();

        if (const int fps = engine::Time::targetFrameRate(); fps > 0) {
            const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(due);
        }
    }
    scene.SendApplicationQuit();
    if (!session.Finish()) exitCode = 1;
    if (!FinishRun(scene, options)) exitCode = 1;
    return exitCode;
}

}  // namespace app
