// The cost of one frame of the real game while the built-in player plays:
// every component, the physics steps, the interface and the null renderer
// and mixer. The argument is the level; the heaviest shipped level (most
// enemies and inner walls) is the one that matters. The timed frames cover
// a whole match of it, which the counters show.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void BM_AutoplayFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::TimerService::UseFrameClock(true);
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-bench-autoplay";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::SettingsStore::Open(dir);
    engine::Random::InitState(1);
    engine::Time::Reset();
    auto scene = std::make_unique<engine::Scene>();
    scene->MakeActive();
    content::AddEngineSystems(*scene, std::make_unique<engine::NullAudioBackend>(),
                              std::make_unique<engine::NullRenderBackend>());
    content::RegisterGameScene({SHADOWSHOT_LEVEL_FILE, static_cast<int>(state.range(0))});
    scene->loader().LoadNow(content::kGameSceneName);
    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    player->matchesWanted = 1 << 20;
    player->Seed(1);
    // Into the match: the lobby, the first touch, the entry.
    for (int i = 0; i < 180; ++i) scene->Frame(kFrame);
    for (auto _ : state) scene->Frame(kFrame);
    // Proof that the timed frames played a match on: the matches that ended,
    // how many were won and the enemies they killed.
    int won = 0, killed = 0;
    for (const game::MatchResult& r : player->results()) {
        won += r.won ? 1 : 0;
        killed += r.enemiesKilled;
    }
    state.counters["matches"] = static_cast<double>(player->results().size());
    state.counters["won"] = won;
    state.counters["enemies_killed"] = killed;
    // A frame of a stuck match costs less than one of a match in play: such a
    // figure would flatter the game.
    if (player->results().empty()) state.SkipWithError("no match ended during the timed frames");
    scene.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_AutoplayFrame)->Arg(1)->Arg(90)->Iterations(3000)->Unit(benchmark::kMicrosecond);
