/*
 * Checks how LevelsManager picks a level record and turns it into scene objects. Level makes
 * records whose template names match those the fixture registers, each a root with the one
 * component the builder looks for. The tests go through LoadLevel, which chooses a record and
 * builds it, or call BuildLevel directly to inspect the result. They cover the fallback for
 * missing records, the order and registration of the built objects, and what happens with bad
 * template names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/math/Rotation.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/levels/TileTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/HideSpotTemp.h"
#include "game/services/CameraManager.h"
#include "tests/support/CoreFixture.h"

using namespace game;
using engine::GameObject;

namespace {

// The template gives a root object that carries just the component T, which is enough for the
// builder to find and register it.
template <class T>
void RegisterWith(const char* name) {
    engine::Templates::Register(name, [](GameObject& root) { root.AddComponent<T>(); });
}

// The quarter turn about the y axis gives placed objects a rotation that differs from the
// identity.
StageData::PlacedObject At(const char* name, glm::vec3 p) { return {name, p, {1, 1, 1}, engine::Euler(0, 90, 0)}; }

LevelData Level(int id, int stages) {
    LevelData level;
    level.Level_ID = id;
    for (int i = 0; i < stages; ++i) {
        StageData s;
        s.name = "Stage_" + std::to_string(i);
        // Centres lie 20 apart along z, so stage 1 is at z = 20. The objects below use the same
        // coordinates in every stage.
        s.StageCenter = {0, 0, 20.f * static_cast<float>(i)};
        s.StageSize = {6, 0, 6};
        s.DownGround = {"Ground", s.StageCenter, {3, 1, 3}, glm::quat(1, 0, 0, 0)};
        s.floorTiles = {At("Tile", {1, 0, 1}), At("Tile", {3, 0, 1})};
        s.outsideWalls = {At("Wall", {0, 0, 6})};
        s.insideWalls = {At("Wall", {0, 0, 2})};
        s.doors = {At("Door", {0, 0, -6}), At("Door", {0, 0, 6})};
        s.securityCameras = {At("Camera", {2, 0, 2})};
        s.alarms = {At("Alarm", {2, 0, 3})};
        s.hostages = {At("Hostage", {4, 0, 4})};
        s.explodingObjects = {At("Barrel", {5, 0, 5})};
        s.EnemyCreatures = {{"Enemy", {1, 0, 2}, {{1, 0, 2}, {3, 0, 2}}}};
        level.StagesData.push_back(s);
    }
    return level;
}

class LevelsManagerTest : public test::CoreFixture {
protected:
    LevelsManagerTest() {
        // The registrations use the names that Level writes into its records; a name missing here
        // would make the record unreadable.
        RegisterWith<DownGroundTemp>("Ground");
        RegisterWith<TileTemp>("Tile");
        RegisterWith<WallTemp>("Wall");
        RegisterWith<DoorTemp>("Door");
        RegisterWith<SecurityCameraTemp>("Camera");
        RegisterWith<AlarmTemp>("Alarm");
        RegisterWith<HostageNPC>("Hostage");
        RegisterWith<ExploadingTemp>("Barrel");
        RegisterWith<EnemyCreature>("Enemy");
        cameraManager = GameObject::Create("CameraRig")->AddComponent<CameraManager>();
        manager = GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
    }
    // The template registry is reached through static calls and outlives the fixture, so it is
    // emptied to keep one test's names out of the next.
    ~LevelsManagerTest() override { engine::Templates::Clear(); }
    CameraManager* cameraManager;
    LevelsManager* manager;
};

// Keeps the order of the children, so a comparison checks the sequence as well as the names.
std::vector<std::string> ChildNames(const engine::Transform& t) {
    std::vector<std::string> names;
    for (auto* child : t.children()) names.push_back(child->gameObject().name());
    return names;
}

}  // namespace

TEST_F(LevelsManagerTest, LoadLevelChoosesTheRecordAndSetsItsIndexAndLastFlag) {
    struct Case {
        int requested;
        int builtId;
        bool warning;
        bool lastLevel;
    };
    // levels = [A(10), B(11), missing]: the last available entry is B.
    const Case cases[] = {{0, 10, false, false}, {1, 11, false, true}, {-1, 11, true, true}, {2, 11, true, true}, {3, 11, true, true}};
    std::vector<std::optional<LevelData>> records{Level(10, 1), Level(11, 1), std::nullopt};
    manager->levels.Assign(records);
    // Index 0 and 1 load their own record. A negative index, the missing entry 2 and index 3 past
    // the end all fall back to B with one warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        // A fresh capture in each pass makes the warning count belong to this load alone.
        engine::LogCapture log;
        manager->LoadLevel(c.requested);
        ASSERT_TRUE(manager->currentLevel);
        EXPECT_EQ(manager->currentLevel->gameObject().name(), "Level_" + std::to_string(c.builtId));
        // levelId keeps the index that was asked for, even after a fallback: request 3 builds
        // Level_11 but stores 3. It is not the Level_ID of the record.
        EXPECT_EQ(manager->currentLevel->levelId, c.requested);
        EXPECT_EQ(manager->currentLevel->lastLevel, c.lastLevel);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Requested level not found, loading last available level."),
                  c.warning ? 1 : 0);
    }
    EXPECT_EQ(scene->FindObjectsOfType<LevelTemp>(true).size(), 1u) << "each load removes the previous level";

    // With no usable record there is nothing to fall back to: the load logs an error, and
    // currentLevel ends up empty instead of keeping the level from the last pass.
    manager->levels.Assign({std::nullopt});
    engine::LogCapture log;
    manager->LoadLevel(0);
    EXPECT_FALSE(manager->currentLevel);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No valid levels found to load."), 1);
}

TEST_F(LevelsManagerTest, BuildCreatesTheGroupsInOrderAndRegistersEverything) {
    LevelData data = Level(4, 2);
    data.StagesData[0].hidingSpot.clear();  // an empty list still gets its group
    LevelTemp* level = manager->BuildLevel(data);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->stagesInGame.size(), 2u);
    StageTemp* s0 = level->stagesInGame[0];
    // The centre object is named after the stage, then come the ground and one group for each kind
    // of object. Code that looks up a group by name or position depends on this list.
    EXPECT_EQ(ChildNames(s0->transform()),
              (std::vector<std::string>{"Stage_0_Center", "Ground", "Backgrounds", "FloorTiles", "OutsideWalls",
                                        "InsideWalls", "Doors", "SecurityCameras", "Alarms", "Hostages",
                                        "Hiding Spots", "Exploading Objects", "EnemySpawners"}));
    // Building points the camera at the first stage, not at the last one built.
    EXPECT_EQ(cameraManager->target, s0->StageCenter);
    EXPECT_EQ(s0->downGroundInGame->transform().localScale(), glm::vec3(3, 1, 3));
    // The level's lists gather the objects of all stages: one outside and one inside wall in each
    // of two stages give 4, and two doors in each give 4. The stage's own lists hold just its
    // share.
    EXPECT_EQ(level->wallsInGame.size(), 4u);
    EXPECT_EQ(level->doorsInGame.size(), 4u);
    EXPECT_EQ(s0->doorsInGame.size(), 2u);
    EXPECT_EQ(s0->doorsInGame[0]->myStage, s0);
    EXPECT_EQ(s0->securityCameraInGame.size(), 1u);
    EXPECT_EQ(s0->alarmsInGame.size(), 1u);
    EXPECT_EQ(level->hostagesInGame.size(), 2u);
    EXPECT_EQ(level->exploadObjectsInGame.size(), 2u);
    ASSERT_EQ(level->enemyCreaturesInGame.size(), 2u);

    EnemyCreature* enemy = s0->enemiesCreatureInGame.at(0);
    EXPECT_EQ(enemy->transform().rotation(), glm::quat(1, 0, 0, 0)) << "enemies are created unrotated";
    EXPECT_EQ(enemy->searchingPath, data.StagesData[0].EnemyCreatures[0].searchingPath);
    // Equal content at another address shows that the enemy has its own path, so changing it
    // leaves the level record as it was.
    EXPECT_NE(&enemy->searchingPath, &data.StagesData[0].EnemyCreatures[0].searchingPath);
    // Children follow the order of the record's list, so index 1 is the second tile, at x = 3.
    auto* tile = s0->transform().Find("FloorTiles")->GetChild(1);
    EXPECT_EQ(tile->position(), glm::vec3(3, 0, 1));

    EXPECT_TRUE(s0->gameObject().activeInHierarchy());
    StageTemp* s1 = level->stagesInGame[1];
    EXPECT_FALSE(s1->IsActive);
    EXPECT_FALSE(s1->gameObject().activeSelf()) << "later stages exist but are switched off";
    // The enemies of a switched-off stage are created and registered with the rest, not when the
    // stage is turned on.
    EXPECT_EQ(s1->enemiesCreatureInGame.size(), 1u);
}

TEST_F(LevelsManagerTest, BrokenRecordsAreReportedByLevelAndMember) {
    LevelData unknown = Level(7, 1);
    unknown.StagesData[0].insideWalls[0].objectTemplate = "Wall_Nowhere";
    engine::LogCapture log;
    manager->levels.Assign({Level(6, 1), unknown});
    // One unknown template name makes the whole record unavailable, and the log gives the path to
    // the member at fault.
    EXPECT_EQ(manager->levels.Get(1), nullptr);
    EXPECT_TRUE(log.Contains("level 1: StagesData[0].insideWalls[0].objectTemplate names the unknown template 'Wall_Nowhere'"));
    manager->LoadLevel(1);
    ASSERT_TRUE(manager->currentLevel);
    // Record 1 is unavailable, so the last available one is record 0, which has Level_ID 6.
    EXPECT_EQ(manager->currentLevel->gameObject().name(), "Level_6") << "the game runs on the records it could read";

    // Plain is a known name, so it gets past the lookup of names and fails later, when the builder
    // asks the new object for its DoorTemp.
    engine::Templates::Register("Plain", [](GameObject&) {});
    LevelData wrong = Level(8, 1);
    wrong.StagesData[0].doors[1].objectTemplate = "Plain";
    // BuildLevel is called directly and still returns the level as far as it got: doors[0] is
    // registered, doors[1] ends the build.
    LevelTemp* partial = manager->BuildLevel(wrong);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the template 'Plain' has no DoorTemp component"), 1);
    EXPECT_EQ(partial->doorsInGame.size(), 1u) << "the build stops at that object";
}
