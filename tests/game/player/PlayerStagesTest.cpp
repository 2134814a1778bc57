/*
 * Builds a small level in a game harness and checks how the player passes through its stages:
 * which doors and stage it holds, when doors open, where placement points stand, and when the win
 * and lose events fire. Build has to run first, because it sets the level pointer that the stage
 * lookups use. StartMatch then puts the game into play, and Clear marks a stage's enemies dead so
 * that the next frames react. The two parameterised fixtures reuse these helpers for door
 * distances and orientations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Animation.h"
#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/Player.h"
#include "tests/support/game/GameHarness.h"

using namespace game;
using engine::GameObject;

namespace {

// One tolerance covers all three axes; the position is streamed because a failed check would
// otherwise print only the distance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class PlayerTest : public ::testing::Test {
protected:
    // The level is looked up after two frames. The pointer is borrowed from LevelsManager, so it
    // is valid only while that level exists.
    void Build(LevelData data) {
        game = std::make_unique<test::GameHarness>(std::vector<std::optional<LevelData>>{std::move(data)});
        game->Step(2);
        level = LevelsManager::Instance->currentLevel.get();
        ASSERT_NE(level, nullptr);
    }
    StageTemp& stage(int i) { return *level->stagesInGame.at(static_cast<size_t>(i)); }
    void StartMatch() {
        GameManager::Instance->SetGameState(GameManager::GameState::game);
        game->Step();
    }
    // Sets the dead flags directly, without damage, and leaves it to the two frames that follow to
    // find the stage cleared.
    void Clear(int i) {
        for (EnemyCreature* enemy : stage(i).enemiesCreatureInGame) enemy->isDead = true;
        game->Step(2);
    }
    bool Walkable(glm::vec3 p) const {
        return std::any_of(level->allWalkablePoints.begin(), level->allWalkablePoints.end(),
                           [&](glm::vec3 q) { return glm::distance(p, q) < 1e-4f; });
    }

    std::unique_ptr<test::GameHarness> game;
    LevelTemp* level = nullptr;
};

TEST_F(PlayerTest, WinAndLoseFlagsRaiseTheirEventOnlyOnChange) {
    Build(test::SampleLevel(1, 1));
    Player& player = *Player::Instance;
    std::vector<bool> wins, loses;
    player.OnPlayerWin.Add([&](bool v) { wins.push_back(v); });
    player.OnPlayerLose.Add([&](bool v) { loses.push_back(v); });

    player.SetIsPlayerWin(true);
    player.SetIsPlayerWin(true);
    EXPECT_EQ(wins, std::vector<bool>{true});

    // The dead flag drives the lose flag; its return to false is a revival.
    player.SetIsDead(true);
    // SetIsDead(true) has already raised this flag, so the call changes nothing and adds no second
    // true to the list.
    player.SetIsPlayerLose(true);
    EXPECT_FALSE(player.GotRevive);
    player.SetIsDead(false);
    EXPECT_TRUE(player.GotRevive);
    EXPECT_FALSE(player.IsPlayerLose());
    EXPECT_EQ(loses, (std::vector<bool>{true, false}));
}

TEST_F(PlayerTest, EnteringTheFirstStageTakesTheEntryOnce) {
    Build(test::SampleLevel(1, 2));
    Player& player = *Player::Instance;
    int changes = 0;
    player.OnStageChanged.Add([&] { ++changes; });
    // Counted after the level is built but before the match starts, so the point added by taking
    // the entry shows as a difference of one.
    const size_t walkable = level->allWalkablePoints.size();
    StartMatch();
    // Extra frames on purpose: if the entry were taken again, the event count and the walkable
    // points would grow past one.
    game->Step(10);

    DoorTemp* entry = stage(0).doorsInGame.front();
    EXPECT_EQ(player.myEntryDoor.get(), entry);
    // The finish door is the last door of the last stage, while the next door is the last door of
    // the current stage.
    EXPECT_EQ(player.myFinishDoor.get(), stage(1).doorsInGame.back());
    EXPECT_EQ(player.myCurrentStage.get(), &stage(0));
    EXPECT_EQ(player.myNextDoor.get(), stage(0).doorsInGame.back());
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(level->allWalkablePoints.size(), walkable + 1);
    ExpectNear(level->allWalkablePoints.back(), entry->_PlayerPlacement->position());
    EXPECT_TRUE(entry->DoorOpend);
    EXPECT_TRUE(entry->Shot_Place->activeSelf());
}

TEST_F(PlayerTest, OneStageLevelOpensTheFinishDoorWhenCleared) {
    Build(test::SampleLevel(1, 1));
    StartMatch();
    DoorTemp* finish = level->FinishDoor();
    // Were both the same door, taking the entry would already have opened it and the closed check
    // below could not hold.
    ASSERT_NE(finish, level->EntryDoor());
    EXPECT_FALSE(finish->DoorOpend);
    EXPECT_FALSE(finish->Arrow_Anim->gameObject().activeSelf());
    Clear(0);
    EXPECT_TRUE(finish->DoorOpend);
    EXPECT_TRUE(finish->Arrow_Anim->gameObject().activeSelf());
    EXPECT_TRUE(finish->_doorAnimation->IsPlaying("Door Start"));
    EXPECT_TRUE(Walkable(finish->_PlayerPlacement->position()));
    EXPECT_EQ(Player::Instance->myCurrentStage.get(), &stage(0));
}

struct PadCase {
    float finishZ;
    bool padTakenAway;
};

class EntryPadTest : public PlayerTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(EntryPadTest, EntryPadGoesWhenTheFinishDoorIsCloseBy) {
    LevelData data = test::SampleLevel(1, 1);
    data.StagesData[0].doors = {{"Door_Pipe", {0, 0, -4}, {}, glm::quat(1, 0, 0, 0)},
                                {"Door_Pipe", {0, 0, GetParam().finishZ}, {}, glm::quat(1, 0, 0, 0)}};
    Build(data);
    StartMatch();
    const DoorTemp* entry = level->EntryDoor();
    EXPECT_FALSE(entry->Shot_Place_Anim->isPlaying());
    Clear(0);
    EXPECT_EQ(entry->Shot_Place_Anim->IsPlaying("PadAway"), GetParam().padTakenAway);
}

// With the entry door at z = -4 the doors are 7, 8 and 8.5 units apart: the pad still goes at 8
// and stays at 8.5.
INSTANTIATE_TEST_SUITE_P(Distances, EntryPadTest,
                         ::testing::Values(PadCase{3.f, true}, PadCase{4.f, true}, PadCase{4.5f, false}));

TEST_F(PlayerTest, NextStageWithoutDoorsKeepsThePlayerButOpensTheExit) {
    LevelData data = test::SampleLevel(1, 2);
    data.StagesData[1].doors.clear();
    Build(data);
    StartMatch();
    // Capture starts after the match has begun, so the count covers the two frames in Clear;
    // exactly 1 shows that the warning is not repeated each frame.
    engine::LogCapture log;
    Clear(0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Missing doors for stage transition."), 1);
    EXPECT_EQ(Player::Instance->myCurrentStage.get(), &stage(0));
    EXPECT_FALSE(stage(1).IsActive);
    EXPECT_TRUE(stage(0).doorsInGame.back()->DoorOpend);
}

TEST_F(PlayerTest, MovingOnWithoutALevelWarns) {
    Build(test::SampleLevel(1, 1));
    GameObject::DestroyImmediate(&level->gameObject());
    engine::LogCapture log;
    // No frame is stepped afterwards, so the warning has to come while StartSequence itself runs.
    Player::Instance->StartSequence(Player::Instance->GoToNextStage(0.f));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No stages available."), 1);
}

struct PlacementCase {
    const char* name;
    glm::vec3 door;
    float yaw;
    bool flip;
    glm::vec3 placement;  // world position; the stage centre is at the origin
    glm::vec3 facing;     // the placement point's forward axis
    // Centre of the win volume in the door's own space, so its sign depends on which way the door
    // faces.
    float volumeZ;
};

class DoorPlacementTest : public PlayerTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(DoorPlacementTest, PlacementPointStandsThreeUnitsFromTheDoor) {
    const PlacementCase& c = GetParam();
    LevelData data = test::SampleLevel(1, 1);
    data.StagesData[0].doors.push_back({"Door_Wall", c.door, {}, engine::Euler(0.f, c.yaw, 0.f)});
    data.StagesData[0].doors.push_back({"Door_Wall", {0, 0, 8}, {}, glm::quat(1, 0, 0, 0)});
    Build(data);
    DoorTemp& door = *stage(0).doorsInGame.at(2);
    door.UpdatePlayerPlacement(c.flip, true);
    ExpectNear(door._PlayerPlacement->position(), c.placement);
    ExpectNear(door._PlayerPlacement->forward(), c.facing);
    ExpectNear(door.Shot_Place->transform().forward(), c.facing);
    EXPECT_NEAR(door.myWinVolume->center().z, c.volumeZ, 1e-4f);
    ExpectNear(door.Arrow_Anim->transform().position(), door.transform().TransformPoint({0, 0, -6}));
}

// Unflipped, the point lies on the stage centre's side: a door at z = -8 gives -8 + 3 = -5, and
// flipping gives -8 - 3 = -11, with the facing unchanged. The door turned by -90 degrees looks
// along -X, so its flipped point at x = -9 is at local z = +3, which is where the win volume is
// expected too.
INSTANTIATE_TEST_SUITE_P(
    Doors, DoorPlacementTest,
    ::testing::Values(PlacementCase{"FacingTheCentre", {0, 0, -8}, 0.f, false, {0, 0, -5}, {0, 0, -1}, 3.f},
                      PlacementCase{"FacingTheCentreFlipped", {0, 0, -8}, 0.f, true, {0, 0, -11}, {0, 0, -1}, -3.f},
                      PlacementCase{"FacingAway", {0, 0, 4}, 0.f, false, {0, 0, 1}, {0, 0, 1}, -3.f},
                      PlacementCase{"TurnedSideways", {-6, 0, 0}, 90.f, false, {-3, 0, 0}, {-1, 0, 0}, 3.f},
                      PlacementCase{"TurnedSidewaysFlipped", {-6, 0, 0}, -90.f, true, {-9, 0, 0}, {-1, 0, 0}, 3.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, DoorAtTheStageCentreKeepsItsAuthoredPlacement) {
    LevelData data = test::SampleLevel(1, 1);
    // Goes between the entry and the finish door, only 0.05 units from the centre, too close to
    // tell an inner side from an outer one.
    data.StagesData[0].doors.insert(data.StagesData[0].doors.begin() + 1,
                                    {"Door_Wall", {0.05f, 0, 0}, {}, glm::quat(1, 0, 0, 0)});
    Build(data);
    DoorTemp& door = *stage(0).doorsInGame.at(1);
    const glm::vec3 authored = door.transform().TransformPoint({0, 0, -2});
    for (bool flip : {false, true}) door.UpdatePlayerPlacement(flip, flip);
    ExpectNear(door._PlayerPlacement->position(), authored);
}

}  // namespace
