#pragma once
// The real game scene, headless: a fresh clock and a temporary data folder,
// the engine systems on null backends, the game scene built from a level
// file, and frames stepped at a fixed time.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "game/levels/LevelData.h"
#include "tests/support/TempDir.h"

namespace game {
class ShotTemp;
}

namespace test {

class GameHarness {
public:
    // Writes `levels` as the level file and builds the scene. Unless
    // `firstLaunch`, the player has already passed the age gate (age 30).
    explicit GameHarness(const std::vector<std::optional<game::LevelData>>& levels, int playLevel = -1,
                         bool firstLaunch = false);
    // Builds the scene from an existing level file.
    explicit GameHarness(const std::filesystem::path& levelFile, int playLevel = -1, bool firstLaunch = false);
    ~GameHarness();

    void Step(int frames = 1, float dt = 1.f / 60.f);
    // Steps the managers' first frames and until the loading screen has gone.
    void StepUntilLoaded();
    // From the lobby into a match, past the shot's entry pause; the shot, or null.
    game::ShotTemp* StartMatch();
    engine::Scene& scene() { return *scene_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

private:
    void Build(const std::filesystem::path& levelFile, int playLevel, bool firstLaunch);
    TempDir dir_;
    std::unique_ptr<engine::Scene> scene_;
};

// A small hand-made level of `stages` stages using the content's templates:
// walls, doors, enemies with paths, a hostage, a camera, an alarm, a hiding
// spot and a barrel in each stage.
game::LevelData SampleLevel(int id, int stages);

}  // namespace test
