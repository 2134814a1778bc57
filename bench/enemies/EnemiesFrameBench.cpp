// One frame of the match with 16 alive enemies on the heaviest shipped stage
// (most inner walls): their detection, sight fans and movement, with
// everything else the frame runs, on the null renderer and mixer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"

namespace {

// The level whose first stage has the most inner walls.
int HeaviestLevel() {
    game::LevelFile file;
    std::string error;
    if (!file.Open(SHADOWSHOT_LEVEL_FILE, error)) return 1;
    int best = 1;
    size_t walls = 0;
    for (int i = 1; i < file.count(); ++i)
        if (auto level = file.Load(i); level && !level->StagesData.empty() && level->StagesData[0].insideWalls.size() > walls) {
            walls = level->StagesData[0].insideWalls.size();
            best = i;
        }
    return best;
}

void BM_FrameWithSixteenEnemies(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::TimerService::UseFrameClock(true);
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-bench-enemies";
    std::filesystem::create_directories(dir);
    engine::SettingsStore::Open(dir);
    engine::Time::Reset();
    engine::Scene scene;
    scene.MakeActive();
    content::AddEngineSystems(scene, std::make_unique<engine::NullAudioBackend>(),
                              std::make_unique<engine::NullRenderBackend>());
    content::RegisterGameScene({SHADOWSHOT_LEVEL_FILE, HeaviestLevel()});
    scene.loader().LoadNow(content::kGameSceneName);
    for (int i = 0; i < 90; ++i) scene.Frame(1.f / 60.f);
    game::GameManager::Instance->StartGame();

    // Fill the first stage up to 16 enemies, each patrolling between two of its waypoints.
    game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
    game::StageTemp* stage = level->stagesInGame.front();
    const auto& graph = stage->myStageData->waypointGraph;
    for (size_t k = stage->enemiesCreatureInGame.size(); k < 16 && !graph.empty(); ++k) {
        const glm::vec3 a = graph[k % graph.size()]->position;
        const glm::vec3 b = graph[(k * 7 + 3) % graph.size()]->position;
        engine::GameObject* object =
            engine::Templates::Instantiate("Enemy_Guard", a, glm::quat(1, 0, 0, 0), &stage->transform());
        auto* enemy = object->GetComponent<game::EnemyCreature>();
        enemy->myStage = stage;
        enemy->searchingPath = {a, b};
        stage->enemiesCreatureInGame.push_back(enemy);
        level->enemyCreaturesInGame.push_back(enemy);
    }
    for (int i = 0; i < 10; ++i) scene.Frame(1.f / 60.f);

    for (auto _ : state) scene.Frame(1.f / 60.f);
    int alive = 0;
    for (const auto* e : stage->enemiesCreatureInGame) alive += e->isDead ? 0 : 1;
    state.counters["enemies_alive"] = alive;
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FrameWithSixteenEnemies)->Unit(benchmark::kMicrosecond)->Iterations(600);
