/*
 * Plays a two-stage level in the full game harness and follows the shot from the entry pad to the
 * finish door, where a catch leads to the win event. Enemies are marked dead to open doors, and
 * the shot is either placed in a doorway or launched at it, with frames run in between for the
 * game and its physics to respond. The last test starts a harness per case and checks which skin
 * the shot gets when the selected one is not in the shop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/economy/ShopManager.h"

#include "engine/physics/Collider.h"
#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

class PlayerShotTest : public ::testing::Test {
protected:
    // The harness is built first, as the managers read below belong to the game it starts. The
    // shot is taken only after the switch to the game state and one more frame.
    PlayerShotTest() : game({test::SampleLevel(1, 2)}) {
        game.Step(2);
        level = LevelsManager::Instance->currentLevel.get();
        GameManager::Instance->SetGameState(GameManager::GameState::game);
        game.Step();
        shot = Player::Instance->myShot.get();
    }
    // Marks the enemies of one stage as dead, then runs two frames so that the stage can notice
    // and open its door.
    void Clear(int stage) {
        for (EnemyCreature* enemy : level->stagesInGame.at(static_cast<size_t>(stage))->enemiesCreatureInGame)
            enemy->isDead = true;
        game.Step(2);
    }
    // Puts the shot inside the door's trigger volume and lets the physics report it.
    void Enter(const DoorTemp& door) {
        // The old path is stopped before the move, or the shot could travel on and leave the
        // volume during the three frames below.
        shot->StopShot();
        glm::vec3 p = door._PlayerPlacement->position();
        shot->transform().SetPosition({p.x, 1.5f, p.z});
        game.Step(3);
    }

    test::GameHarness game;
    LevelTemp* level = nullptr;
    ShotTemp* shot = nullptr;
};

TEST_F(PlayerShotTest, ShotStartsOnTheEntryPadAndIsSteerableAfterOneSecond) {
    ASSERT_NE(shot, nullptr);
    const glm::vec3 pad = level->EntryDoor()->_PlayerPlacement->position();
    EXPECT_NEAR(glm::distance(shot->transform().position(), glm::vec3(pad.x, 1.5f, pad.z)), 0.f, 1e-3f);
    EXPECT_FALSE(shot->CanControl);
    game.Step(55);
    EXPECT_FALSE(shot->CanControl);
    // 55 frames are just under a second and 65 just over it, at 60 a second.
    game.Step(10);
    EXPECT_TRUE(shot->CanControl);
    // A later frame of the match never makes a second shot.
    game.Step(5);
    EXPECT_EQ(Player::Instance->myShot.get(), shot);
}

TEST_F(PlayerShotTest, OnlyTheOpenFinishDoorCatchesTheShot) {
    ASSERT_NE(shot, nullptr);
    DoorTemp& exit = *level->stagesInGame[0]->doorsInGame.back();
    DoorTemp& finish = *level->FinishDoor();

    Clear(0);
    ASSERT_TRUE(exit.DoorOpend);
    Enter(exit);
    EXPECT_FALSE(shot->isFinishPath) << "an open door that is not the finish";

    ASSERT_FALSE(finish.DoorOpend);
    Enter(finish);
    EXPECT_FALSE(shot->isFinishPath) << "the closed finish door";

    Clear(1);
    ASSERT_TRUE(finish.DoorOpend);
    // The shot still stands in the finish door from the closed try. It is moved out for two frames
    // so that the next move counts as a new entry.
    shot->transform().SetPosition({0.f, 1.5f, 0.f});
    game.Step(2);
    Enter(finish);
    EXPECT_TRUE(shot->isFinishPath);
    ASSERT_FALSE(shot->shotPathPoints.empty());
    const glm::vec3 end = finish._PlayerPlacement->position();
    EXPECT_NEAR(glm::distance(shot->shotPathPoints.back(), glm::vec3(end.x, 1.5f, end.z)), 0.f, 1e-3f);

    std::vector<bool> wins;
    Player::Instance->OnPlayerWin.Add([&](bool v) { wins.push_back(v); });
    game.Step(120);
    // Comparing the whole list also requires that the win is reported once and not again in later
    // frames.
    EXPECT_EQ(wins, std::vector<bool>{true});
}

// Leaving through the open finish door at a slant, past the pad, the shot is
// still caught; and a launch on the run to the pad does not cancel it.
TEST_F(PlayerShotTest, AShotLeavingAtASlantIsCaughtAndALaunchDoesNotCancelTheRun) {
    ASSERT_NE(shot, nullptr);
    DoorTemp& finish = *level->FinishDoor();
    game.Step(65);  // past the entry pause
    Clear(0);
    Clear(1);
    ASSERT_TRUE(finish.DoorOpend);
    ASSERT_TRUE(shot->CanControl);
    // The finish door stands in the far wall at z = 24; its opening runs from x = -1.4 to 1.4.
    const glm::vec3 from(0.1f, 1.5f, 23.f);
    shot->transform().SetPosition(from);
    game.Step(2);
    // The path gains 0.6 in x for each unit of z, so it crosses the wall at z = 24 with x = 0.7,
    // inside the opening but off its middle.
    Player::Instance->SetShot(from, from + 100.f * glm::normalize(glm::vec3(0.6f, 0.f, 1.f)));
    // Stops at the catch, so that the second launch comes at the very start of the run. The limit
    // of 90 frames ends the loop if the shot is missed.
    for (int i = 0; i < 90 && !shot->isFinishPath; ++i) game.Step();
    ASSERT_TRUE(shot->isFinishPath) << "passed the catch at (" << shot->transform().position().x << ", "
                                    << shot->transform().position().z << ")";

    const glm::vec3 here = shot->transform().position();
    // Aimed sideways, away from the pad: if this launch were accepted, the shot would not arrive
    // and no win would follow.
    Player::Instance->SetShot(here, here + glm::vec3(100.f, 0.f, 0.f));
    EXPECT_TRUE(shot->isFinishPath) << "the launch replaced the finish run";
    std::vector<bool> wins;
    Player::Instance->OnPlayerWin.Add([&](bool v) { wins.push_back(v); });
    game.Step(120);
    EXPECT_EQ(wins, std::vector<bool>{true});
}

}  // namespace

TEST(PlayerSkinTest, ASelectedSkinWithNoShopItemFallsBackToAnOwnedSkinAndIsCorrected) {
    struct Case {
        const char* name;
        std::vector<int32_t> owned;
        int32_t expected;
    };
    // 999 is owned but not in the shop, so the search has to pass over it: 3 comes next in the
    // first case, and in the second nothing is left but skin 0.
    const Case cases[] = {
        {"first owned skin that exists", {999, 3, 4}, 3},
        {"no owned skin exists: skin 0", {999}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness game({test::SampleLevel(1, 2)});
        game.StepUntilLoaded();
        PlayerData& data = GameManager::Instance->playerData;
        data.SetInventoryItems(c.owned);
        data.SetSelectedInventoryItem(999);
        // Capturing starts after the data is set up, so the single warning counted below comes
        // from the start of the match.
        engine::LogCapture log;
        ShotTemp* shot = game.StartMatch();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(Player::Instance->myShotData, &ShopManager::Instance->FindItem(c.expected)->shotData);
        EXPECT_EQ(data.SelectedInventoryItem(), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "selected skin id 999"), 1);
        // The corrected id has to reach the saved text as well, or the next load would bring 999
        // back.
        EXPECT_NE(engine::SettingsStore::Instance().GetString("gameData").find(
                      "\"_selected_inventory_item\":" + std::to_string(c.expected)),
                  std::string::npos);
    }
}
