/*
 * Builds the whole game scene for a test and drives it by frames. The constructors share one build
 * path, which resets the process-wide services, opens the settings in the temporary folder, adds
 * the engine systems and then loads the game scene. Stepping helpers carry the game from loading
 * through the lobby into a match. A generator also supplies small, regular levels, so tests need
 * no level file of their own.
 */
#include "tests/support/game/GameHarness.h"

#include <fmt/format.h>
#include <fstream>

#include "content/scene/EngineSystems.h"
#include "content/audio/SoundBank.h"
#include "content/scene/GameScene.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelFile.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"

namespace test {

GameHarness::GameHarness(const std::vector<std::optional<game::LevelData>>& levels, int playLevel, bool firstLaunch) {
    const auto levelFile = dir_.path() / "levels.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the scene is built from it.
    std::ofstream(levelFile) << game::LevelFile::Write(levels);
    Build(levelFile, playLevel, firstLaunch);
}

GameHarness::GameHarness(const std::filesystem::path& levelFile, int playLevel, bool firstLaunch) {
    Build(levelFile, playLevel, firstLaunch);
}

void GameHarness::Build(const std::filesystem::path& levelFile, int playLevel, bool firstLaunch) {
    engine::Time::Reset();
    engine::MainQueue::Clear();
    engine::TimerService::Clear();
    engine::TimerService::UseFrameClock(true);
    engine::Input::Reset();
    // The settings must be open, and the age stored, before the scene loads, or its managers would
    // start without them.
    engine::SettingsStore::Open(dir_.path());
    if (!firstLaunch) engine::SettingsStore::Instance().SetFloat("Player_Age", 30.f);
    scene_ = std::make_unique<engine::Scene>();
    scene_->MakeActive();
    content::AddEngineSystems(*scene_, std::make_unique<engine::NullAudioBackend>(),
                              std::make_unique<engine::NullRenderBackend>());
    // The scene has to be registered before the loader can find it by name below.
    content::RegisterGameScene({levelFile, playLevel});
    // Music is made on worker threads; a test that starts a match at once waits for it.
    content::AwaitMusic();
    scene_->loader().LoadNow(content::kGameSceneName);
}

// The folder member is declared before the scene, so it is destroyed last, after this body has
// run.
GameHarness::~GameHarness() {
    // Persistent managers go with the scene; the store is closed before the folder goes.
    scene_.reset();
    engine::SettingsStore::Open(dir_.path() / "closed");
    engine::MainQueue::Clear();
}

void GameHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) scene_->Frame(dt);
}

void GameHarness::StepUntilLoaded() {
    // These frames come before the first look at the loading screen, which is reached through a
    // manager's instance pointer.
    Step(2);
    // The wait is capped at 300 frames, 5 seconds of game time, and ends silently, so a load that
    // never finishes shows up in the test's own checks.
    for (int i = 0; i < 300 && game::MainThreadManager::Instance->loadingShowing(); ++i) Step();
}

game::ShotTemp* GameHarness::StartMatch() {
    StepUntilLoaded();
    game::GameManager::Instance->StartGame();
    // At the default frame time this is about 1.33 seconds.
    Step(80);  // the entry pause
    return game::Player::Instance ? game::Player::Instance->myShot.get() : nullptr;
}

game::LevelData SampleLevel(int id, int stages) {
    game::LevelData level;
    level.Level_ID = id;
    level.Sky_And_Fog_Color = {0.45f, 0.7f, 0.9f, 1.f};
    level.Dark_Fog_Color = {0.1f, 0.15f, 0.25f, 1.f};
    level.bottom_fog_Template = "Fog_Plane";
    level.levelDesignMat = "Design_Meadow";
    level.levelMusic = "Music_1";
    const glm::quat none(1.f, 0.f, 0.f, 0.f);
    const glm::quat side = engine::Euler(0.f, 90.f, 0.f);
    for (int s = 0; s < stages; ++s) {
        game::StageData st;
        st.name = fmt::format("Stage_{}", s);
        // Stages are 16 apart along z and reach 8 to either side of their centre, so each begins
        // where the previous one ends.
        const glm::vec3 c(0.f, 0.f, 16.f * static_cast<float>(s));
        st.StageCenter = c;
        // These are half extents: the floor below spans 12 by 16.
        st.StageSize = {6.f, 0.f, 8.f};
        st.DownGround = {"DownGround", c + glm::vec3(0, -0.1f, 0), {6.f, 200.f, 8.f}, none};
        // Six by eight tiles, 2 apart, have centres from -5 to 5 in x and from -7 to 7 in z.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 8; ++j)
                st.floorTiles.push_back({"Tile_Floor", c + glm::vec3(2 * i - 5, 0, 2 * j - 7), {}, none});
        // The middle slot of the near and far sides holds the doors (or the
        // previous stage's exit door); walls stand in the others.
        for (float x : {-4.f, 4.f}) {
            // Only the first stage has near walls; a later one shares the far walls of the stage
            // before it.
            if (s == 0) st.outsideWalls.push_back({"Wall_Outside", c + glm::vec3(x, 0, -8), {}, none});
            st.outsideWalls.push_back({"Wall_Outside", c + glm::vec3(x, 0, 8), {}, none});
        }
        for (float z : {-6.f, -2.f, 2.f, 6.f}) {
            // The side walls are turned by 90 degrees, and one slot on each side takes a special
            // template: glass on the right, a camera wall on the left.
            st.outsideWalls.push_back({z == 2.f ? "Wall_Outside_Glass" : "Wall_Outside", c + glm::vec3(6, 0, z), {}, side});
            st.outsideWalls.push_back({z == -2.f ? "Wall_Outside_Camera" : "Wall_Outside", c + glm::vec3(-6, 0, z), {}, side});
        }
        st.insideWalls.push_back({"Wall_Inside", c + glm::vec3(-2, 0, 0), {}, none});
        st.insideWalls.push_back({"Wall_Inside_Glass", c + glm::vec3(4, 0, 2), {}, side});
        if (s == 0) st.doors.push_back({"Door_Pipe", c + glm::vec3(0, 0, -8), {}, none});
        // The last stage ends in a pipe door and the others in a wall door to the next stage. With
        // a single stage, both doors are pipes.
        st.doors.push_back({s + 1 == stages ? "Door_Pipe" : "Door_Wall", c + glm::vec3(0, 0, 8), {}, none});
        st.securityCameras.push_back({"SecurityCamera", c + glm::vec3(-5.6f, 2.2f, -2), {}, side});
        st.alarms.push_back({"Alarm_Lamp", c + glm::vec3(5, 0, -7), {}, none});
        st.hostages.push_back({"Hostage_Cage", c + glm::vec3(-4, 0, 5), {}, none});
        st.hidingSpot.push_back({"HidingSpot", c + glm::vec3(3, 0, -5), {}, none});
        st.explodingObjects.push_back({"Barrel_Explosive", c + glm::vec3(-4, 0, -5), {}, none});
        // Each enemy's path begins at the point where it stands.
        st.EnemyCreatures.push_back({"Enemy_Guard", c + glm::vec3(1, 0, 3), {c + glm::vec3(1, 0, 3), c + glm::vec3(-3, 0, 3)}});
        st.EnemyCreatures.push_back({s == 0 ? "Enemy_Guard" : "Enemy_Heavy", c + glm::vec3(3, 0, 5), {c + glm::vec3(3, 0, 5), c + glm::vec3(3, 0, -2)}});
        st.backgroundObjects.push_back({"Background_Tree", c + glm::vec3(-12, 0, 2), {}, none});
        st.backgroundObjects.push_back({"Background_Rock", c + glm::vec3(12, 0, -3), {}, none});
        st.backgroundObjects.push_back({"Background_Crate", c + glm::vec3(10, 0, 6), {}, none});
        level.StagesData.push_back(std::move(st));
    }
    return level;
}

}  // namespace test
