// The cost of starting the game headless: composing the scene's systems,
// registering the content, indexing the shipped level file, building the
// player's level and running the first lobby frame. A fresh scene each time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/storage/SettingsStore.h"

namespace {

void BM_StartToFirstLobbyFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::TimerService::UseFrameClock(true);
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-bench-start";
    std::filesystem::create_directories(dir);
    engine::SettingsStore::Open(dir);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Time::Reset();
        auto scene = std::make_unique<engine::Scene>();
        scene->MakeActive();
        content::AddEngineSystems(*scene, std::make_unique<engine::NullAudioBackend>(),
                                  std::make_unique<engine::NullRenderBackend>());
        content::RegisterGameScene({SHADOWSHOT_LEVEL_FILE, level});
        scene->loader().LoadNow(content::kGameSceneName);
        scene->Frame(1.f / 60.f);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_StartToFirstLobbyFrame)->Arg(1)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);
