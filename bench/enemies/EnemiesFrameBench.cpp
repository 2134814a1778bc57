// Match frames with alive enemies on the heaviest shipped stage (most inner
// walls): their detection, sight fans and movement, with everything else the
// frame runs, on the null renderer and mixer; and the same stage's sight fans
// alone, made with the batched fan cast and with one sphere cast per ray.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/physics/Physics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/EnemySightCone.h"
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

// A match on the heaviest level whose first stage is filled up to `enemies`
// enemies, each patrolling between two of its waypoints, past its first frames.
class EnemiesMatch {
public:
    explicit EnemiesMatch(int enemies) : dir_(std::filesystem::temp_directory_path() / "shadowshot-bench-enemies") {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::TimerService::UseFrameClock(true);
        std::filesystem::create_directories(dir_);
        engine::SettingsStore::Open(dir_);
        engine::Time::Reset();
        scene.MakeActive();
        content::AddEngineSystems(scene, std::make_unique<engine::NullAudioBackend>(),
                                  std::make_unique<engine::NullRenderBackend>());
        content::RegisterGameScene({SHADOWSHOT_LEVEL_FILE, HeaviestLevel()});
        scene.loader().LoadNow(content::kGameSceneName);
        for (int i = 0; i < 90; ++i) scene.Frame(1.f / 60.f);
        game::GameManager::Instance->StartGame();

        game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
        stage = level->stagesInGame.front();
        const auto& graph = stage->myStageData->waypointGraph;
        for (size_t k = stage->enemiesCreatureInGame.size(); k < static_cast<size_t>(enemies) && !graph.empty(); ++k) {
            const glm::vec3 a = graph[k % graph.size()].position;
            const glm::vec3 b = graph[(k * 7 + 3) % graph.size()].position;
            engine::GameObject* object =
                engine::Templates::Instantiate("Enemy_Guard", a, glm::quat(1, 0, 0, 0), &stage->transform());
            auto* enemy = object->GetComponent<game::EnemyCreature>();
            enemy->myStage = stage;
            enemy->searchingPath = {a, b};
            stage->enemiesCreatureInGame.push_back(enemy);
            level->enemyCreaturesInGame.push_back(enemy);
        }
        for (int i = 0; i < 10; ++i) scene.Frame(1.f / 60.f);
    }
    ~EnemiesMatch() { std::filesystem::remove_all(dir_); }

    int Alive() const {
        int alive = 0;
        for (const auto* e : stage->enemiesCreatureInGame) alive += e->isDead ? 0 : 1;
        return alive;
    }
    // The sight cones that draw a fan this frame.
    std::vector<game::EnemySightCone*> ActiveCones() const {
        std::vector<game::EnemySightCone*> cones;
        for (auto* enemy : stage->enemiesCreatureInGame)
            for (auto* cone : enemy->gameObject().GetComponentsInChildren<game::EnemySightCone>())
                if (cone->isActiveAndEnabled() && cone->isSightConeActive) cones.push_back(cone);
        return cones;
    }

private:
    std::filesystem::path dir_;

public:
    engine::Scene scene;
    game::StageTemp* stage = nullptr;
};

// Args: the number of enemies (8, 16, 32, 64); /16 is the frame with sixteen.
void BM_FrameWithSixteenEnemies(benchmark::State& state) {
    EnemiesMatch match(static_cast<int>(state.range(0)));
    for (auto _ : state) match.scene.Frame(1.f / 60.f);
    state.counters["enemies_alive"] = match.Alive();
}

// The end points of the sixteen enemies' fans as the game finds them: one
// batched fan cast per cone.
void BM_SixteenSightFans(benchmark::State& state) {
    EnemiesMatch match(16);
    const auto cones = match.ActiveCones();
    for (auto _ : state)
        for (game::EnemySightCone* cone : cones) {
            cone->CastRays();
            benchmark::DoNotOptimize(cone->worldPoints.data());
        }
    state.counters["fans"] = static_cast<double>(cones.size());
}

// The baseline: the same end points in the same world, one sphere cast per ray.
void BM_SixteenSightFansPerRayCasts(benchmark::State& state) {
    EnemiesMatch match(16);
    const auto cones = match.ActiveCones();
    std::vector<glm::vec3> points;
    for (auto _ : state)
        for (game::EnemySightCone* cone : cones) {
            const glm::vec3 origin = cone->transform().position();
            points.clear();
            for (int i = 0; i <= cone->meshSteps; ++i) {
                const glm::vec3 direction = cone->RayDirection(i);
                engine::RaycastHit hit;
                points.push_back(engine::Physics::SphereCast(origin, game::EnemySightCone::castRadius, direction, hit,
                                                             cone->viewRadius, cone->obstacleMask,
                                                             engine::QueryTriggers::Collide)
                                     ? hit.point
                                     : origin + direction * cone->viewRadius);
            }
            benchmark::DoNotOptimize(points.data());
        }
    state.counters["fans"] = static_cast<double>(cones.size());
}

}  // namespace

BENCHMARK(BM_FrameWithSixteenEnemies)->Unit(benchmark::kMicrosecond)->Iterations(600)->Arg(8)->Arg(16)->Arg(32)->Arg(64);
BENCHMARK(BM_SixteenSightFans)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixteenSightFansPerRayCasts)->Unit(benchmark::kMicrosecond);
