/*
 * Plays the game in a desktop window as one loop on the calling thread: each pass polls the
 * window, asks the PlaySession for a time step, gives that step to the scene and sleeps until the
 * FramePacer's due time. The window is made first, then the scene with its systems, then the
 * session, and they are destroyed in reverse. A quit, a stop signal or an empty step leaves the
 * loop before the scene's frame, and these exits share the closing steps below the loop with a run
 * that used up its frames.
 */
#include "app/WindowedRun.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <fmt/format.h>
#include <thread>

#include "app/Composition.h"
#include "app/FramePacer.h"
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

// Frames before this one start the run (shader builds, first uploads) and are
// left out of the frame-time line.
constexpr int kFirstTimedFrame = 10;

// Runs once before the scene is made and again on a resize, so that the screen size and the
// input's pixel scale change together.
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
    // Only a std::runtime_error gets the hint added; an exception of another type passes through
    // with its own text.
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
    auto backend = std::make_unique<engine::gl::GlRenderBackend>(options.countFragments);
    // Taken before the move below: that gives the pointer away but leaves the object in place, and
    // the loop still needs it for the fragment counts and the last Present.
    engine::gl::GlRenderBackend& gl = *backend;
    gl.SetPresenter([&window] { window.SwapBuffers(); });
    AddSystems(scene, std::make_unique<engine::SdlAudioBackend>(), std::move(backend));
    LoadFirstScene(scene, options);
    engine::RenderSystem& render = *scene.GetSystem<engine::RenderSystem>();
    PlaySession session(options);

    bool paused = false;
    int exitCode = 0;
    Clock::time_point last = Clock::now();
    int drawnFrames = 0, timedFrames = 0;
    Clock::duration busy{}, elapsed{};
    double fragments = 0.0;
    FramePacer pacer;
    // A negative options.frames means no limit; with 3, the passes are 0, 1 and 2.
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const engine::gl::GameWindow::Events events = window.PollEvents();
        if (events.quit || engine::DeviceServices::Current().quitRequested() || StopSignalled()) break;
        // The flag keeps a repeated focus event from sending the same pause twice. If one poll
        // reports both a loss and a gain, the loss is handled first and the game ends up running.
        if (events.focusLost && !paused) {
            paused = true;
            scene.SendApplicationPause(true);
        }
        if (events.focusGained && paused) {
            paused = false;
            scene.SendApplicationPause(false);
        }
        if (events.resized) UpdateScreen(window);

        // Measured from the start of one pass to the start of the next, so it includes the
        // previous pass's sleep.
        const std::optional<float> dt = session.NextFrame(std::chrono::duration<float>(start - last).count());
        if (!dt) break;
        scene.Frame(*dt);
        last = start;

        // Matches only on the last planned frame, so a run without a frame limit, or one that ends
        // early, writes no picture.
        if (options.screenshot && frame + 1 == options.frames) {
            std::string error;
            if (WritePng(*options.screenshot, render.backend().ReadPixels(), error)) {
                engine::Log::Info("shadowshot > wrote " + *options.screenshot);
            } else {
                engine::Log::Error("shadowshot > screenshot: " + error);
                exitCode = 1;
            }
        }
        ++drawnFrames;
        if (options.countFragments) fragments += gl.stats().fragmentsPerPixel;
        // Both sums count from the same start: busy stops before the sleep and elapsed after it,
        // so their difference is the waiting time.
        if (frame >= kFirstTimedFrame) {
            ++timedFrames;
            busy += Clock::now() - start;
        }

        std::this_thread::sleep_until(pacer.NextFrameDue(start, engine::Time::targetFrameRate()));
        if (frame >= kFirstTimedFrame) elapsed += Clock::now() - start;
    }
    gl.Present();
    if (timedFrames > 0) {
        const double ms = std::chrono::duration<double, std::milli>(elapsed).count() / timedFrames;
        const double busyMs = std::chrono::duration<double, std::milli>(busy).count() / timedFrames;
        // Frames are printed counting from 1: in a run of 30, passes 10 to 29 are timed and the
        // line says 11 to 30. An average of 16 ms gives 62.5 per second.
        engine::Log::Info(fmt::format("shadowshot > frames {} to {}: {:.1f} ms a frame ({:.1f} per second), {:.1f} ms "
                                      "of it playing and drawing",
                                      kFirstTimedFrame + 1, kFirstTimedFrame + timedFrames, ms, 1000.0 / ms, busyMs));
    }
    if (options.countFragments && drawnFrames > 0)
        engine::Log::Info(fmt::format("shadowshot > {:.2f} fragments drawn per pixel, on average over {} frames",
                                      fragments / drawnFrames, drawnFrames));
    scene.SendApplicationQuit();
    // Each step runs even if the one before it failed, and a failure can only turn the exit code
    // to 1, never back to 0.
    if (!session.Finish()) exitCode = 1;
    if (!FinishRun(scene, options)) exitCode = 1;
    return exitCode;
}

}  // namespace app
