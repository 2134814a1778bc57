// Frames per second of the drawing on Mesa's software renderer, in an
// offscreen window at the game's 540x960 (SDL_VIDEODRIVER=offscreen, EGL, no
// display needed; set SDL_VIDEODRIVER=x11 under Xvfb to compare).
//
// llvmpipe's speed follows its thread count, so the figures are only
// comparable at the same LP_NUM_THREADS: this program pins it to 2 (the
// smallest machine this game is built on) unless the environment sets it.
//   LP_NUM_THREADS=2 build/release/bench/render/render_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/demo/DemoScene.h"
#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/GameManager.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

// A window and a scene with the game's engine systems (silent) that draws
// into it.
struct Stage {
    std::unique_ptr<engine::gl::GameWindow> window;
    std::unique_ptr<engine::Scene> scene;
    engine::gl::GlRenderBackend* backend = nullptr;

    Stage() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        engine::gl::WindowSettings settings;
        settings.size = kScreen;
        settings.hidden = true;
        window = std::make_unique<engine::gl::GameWindow>(settings);
        engine::Screen::SetSize(kScreen.x, kScreen.y);
        engine::Time::Reset();
        scene = std::make_unique<engine::Scene>();
        scene->MakeActive();
        auto gl = std::make_unique<engine::gl::GlRenderBackend>();
        backend = gl.get();
        content::AddEngineSystems(*scene, std::make_unique<engine::NullAudioBackend>(), std::move(gl));
    }
    ~Stage() { scene.reset(); }

    void Run(benchmark::State& state) {
        WarmUp(30);
        Time(state);
    }
    // Frames before the timed ones: shaders compile on first use.
    void WarmUp(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Time(benchmark::State& state) {
        for (auto _ : state) Frame();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["draw_calls"] = backend->stats().drawCalls;
        state.counters["meshes"] = backend->stats().meshesDrawn;
    }
    void Frame() {
        scene->Frame(1.f / 60.f);
        backend->Finish();
        window->SwapBuffers();
    }
};

void BM_DemoScene(benchmark::State& state) {
    Stage stage;
    content::RegisterDemoScene();
    stage.scene->loader().LoadNow(content::kDemoSceneName);
    stage.Run(state);
}
BENCHMARK(BM_DemoScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds the game's scene with the shipped level of that number.
void LoadGameScene(Stage& stage, int level) {
    content::GameSceneSettings settings;
    settings.levelFile = SHADOWSHOT_LEVEL_FILE;
    settings.playLevel = level;
    content::RegisterGameScene(settings);
    stage.scene->loader().LoadNow(content::kGameSceneName);
}

// The game's lobby over a shipped level: the stage as a player first sees it.
void BM_GameScene(benchmark::State& state) {
    Stage stage;
    LoadGameScene(stage, static_cast<int>(state.range(0)));
    stage.Run(state);
}
BENCHMARK(BM_GameScene)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

// A match in play, as the built-in player plays it from the lobby on, with
// a fixed frame time and seed so every run draws the same frames: the timed
// frames follow the 180 of the lobby and the entry.
void BM_MatchFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::TimerService::UseFrameClock(true);
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-bench-render-match";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::SettingsStore::Open(dir);
    engine::Random::InitState(1);
    {
        Stage stage;
        LoadGameScene(stage, static_cast<int>(state.range(0)));
        auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
        player->matchesWanted = 1 << 20;
        player->Seed(1);
        auto inMatch = [] {
            return game::GameManager::Instance &&
                   game::GameManager::Instance->gameState() == game::GameManager::GameState::game;
        };
        stage.WarmUp(180);
        // Frames of the lobby cost less than frames of a match: such a figure would flatter the game.
        if (!inMatch()) state.SkipWithError("the built-in player had not started the match");
        stage.Time(state);
        state.counters["matches"] = static_cast<double>(player->results().size());
        if (!inMatch() && player->results().empty()) state.SkipWithError("the match stopped without ending");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchFrame)->Arg(90)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// Lit boxes on a grid under the game's camera: the cost of instanced
// walls and floor tiles alone.
void BM_InstancedBoxes(benchmark::State& state) {
    Stage stage;
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetPosition({0.f, 15.f, -15.f});
    eye->transform().SetRotation(engine::Euler(45.f, 0.f, 0.f));
    eye->AddComponent<engine::Camera>();
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    auto material = std::make_shared<engine::Material>("Box", glm::vec4(0.8f, 0.6f, 0.4f, 1.f));
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->transform().SetPosition({(i % side - side / 2) * 0.5f, 0.f, (i / side - side / 2) * 0.5f});
        box->transform().SetLocalScale(glm::vec3(0.4f));
        box->AddComponent<engine::MeshFilter>(engine::Primitives::Shared(engine::PrimitiveType::Box));
        box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    stage.Run(state);
}
BENCHMARK(BM_InstancedBoxes)->Arg(0)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
