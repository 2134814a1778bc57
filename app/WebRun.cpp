// The windowed run of the browser build, in place of WindowedRun.cpp: the
// same frame as the desktop's, driven by the browser's animation frames
// (emscripten_set_main_loop), since a page must hand control back after
// every frame. The data folder is kept in the page's storage; the game starts
// once its files are in.
#include "app/WindowedRun.h"

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/Composition.h"
#include "app/PlaySession.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/TimerService.h"
#include "engine/core/Workers.h"
#include "engine/input/SdlInput.h"
#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/services/DeviceServices.h"
#include "engine/storage/BrowserStorage.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The folder of the settings store when the page names none.
constexpr const char* kBrowserDataDir = "/shadowshot";
// The built-in player's frames run at the fixed frame time, as many in one
// animation frame as fit in this much wall time: its matches need not take
// as long as a person's.
constexpr auto kAutoplayBudget = std::chrono::milliseconds(12);

struct WebGame {
    explicit WebGame(Options chosen) : options(std::move(chosen)) {}

    Options options;
    std::unique_ptr<engine::gl::GameWindow> window;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<PlaySession> session;
    Clock::time_point last;
    bool paused = false;
};

WebGame* game = nullptr;

void SetPaused(WebGame& g, bool paused) {
    if (!g.scene || g.paused == paused) return;
    g.paused = paused;
    g.scene->SendApplicationPause(paused);
}

void UpdateScreen(const engine::gl::GameWindow& window) {
    const glm::ivec2 pixels = window.drawableSize();
    engine::Screen::SetSize(pixels.x, pixels.y);
    engine::SdlInput::SetPixelScale(window.pixelScale());
}

void Start(WebGame& g) {
    PrepareRun(g.options);
    engine::gl::WindowSettings settings;
    settings.size = g.options.window;
    g.window = std::make_unique<engine::gl::GameWindow>(settings);
    engine::Log::Info("shadowshot > drawing with " + g.window->description());
    UpdateScreen(*g.window);
    g.window->SetListener([](const SDL_Event& event) { engine::SdlInput::HandleEvent(event); });
    g.scene = std::make_unique<engine::Scene>();
    g.scene->MakeActive();
    AddSystems(*g.scene, std::make_unique<engine::SdlAudioBackend>(), std::make_unique<engine::gl::GlRenderBackend>());
    LoadFirstScene(*g.scene, g.options);
    g.session = std::make_unique<PlaySession>(g.options);
    g.last = Clock::now();
    // The page hides its loading bar on this.
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
}

void Stop(WebGame& g, int exitCode) {
    emscripten_cancel_main_loop();
    if (g.scene) {
        g.scene->SendApplicationQuit();
        if (!g.session->Finish()) exitCode = 1;
        if (!FinishRun(*g.scene, g.options)) exitCode = 1;
    }
    std::fflush(stdout);
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, exitCode);
}

// One animation frame; false when the run is over.
bool Step(WebGame& g) {
    if (!g.scene) {
        if (engine::BrowserStorage::Loaded()) Start(g);
        return true;
    }
    const engine::gl::GameWindow::Events events = g.window->PollEvents();
    if (events.quit || engine::DeviceServices::Current().quitRequested()) return false;
    if (events.focusLost) SetPaused(g, true);
    if (events.focusGained) SetPaused(g, false);
    if (events.resized) UpdateScreen(*g.window);

    const Clock::time_point start = Clock::now();
    const float live = std::chrono::duration<float>(start - g.last).count();
    g.last = start;
    do {
        const std::optional<float> dt = g.session->NextFrame(g.options.autoplay ? g.options.frameTime : live);
        if (!dt) return false;
        g.scene->Frame(*dt);
    } while (g.options.autoplay && Clock::now() - start < kAutoplayBudget);
    // Work that runs on workers on the desktop runs here, a piece a frame.
    engine::Workers::RunQueued();
    return true;
}

void Frame() {
    try {
        if (!Step(*game)) Stop(*game, 0);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "shadowshot: %s\n", failure.what());
        Stop(*game, 1);
    }
}

}  // namespace

// The page calls this on visibilitychange: no animation frame comes while it
// is hidden, so the pause (and the save that goes with it) cannot wait for one.
extern "C" EMSCRIPTEN_KEEPALIVE void shadowshot_page_visible(int visible) {
    if (!game) return;
    try {
        SetPaused(*game, visible == 0);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "shadowshot: %s\n", failure.what());
    }
}

int RunWindowed(const Options& options) {
    if (PlaySession::NeedsFrameClock(options)) engine::TimerService::UseFrameClock(true);
    game = new WebGame(options);
    if (!game->options.dataDir) game->options.dataDir = kBrowserDataDir;
    engine::BrowserStorage::Load(*game->options.dataDir);
    // Never returns: the browser calls Frame from now on.
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

}  // namespace app
