/*
 * Checks when a stage counts as cleared and how the player is sent to the next one. The tests mark
 * enemies as dead and step the harness; the stage notices during a frame, sets playerPassStage
 * and, once the match runs, opens its last door, turns on the next stage and makes it the player's
 * current one.
 */
#include <gtest/gtest.h>

#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/Player.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

// Only sets the flags; the stage reacts in a later frame, so a Step has to follow.
void KillAll(StageTemp& stage) {
    for (EnemyCreature* enemy : stage.enemiesCreatureInGame) enemy->isDead = true;
}

class StageTempTest : public ::testing::Test {
protected:
    // Taking the level as a parameter lets a derived fixture run the same setup on other data,
    // while the default keeps the class usable by TEST_F.
    explicit StageTempTest(LevelData data = test::SampleLevel(1, 3)) : game({std::move(data)}) {
        game.Step(2);
        level = LevelsManager::Instance->currentLevel.get();
    }
    StageTemp& stage(int i) { return *level->stagesInGame.at(static_cast<size_t>(i)); }
    void StartMatch() {
        GameManager::Instance->SetGameState(GameManager::GameState::game);
        game.Step();
    }

    test::GameHarness game;
    LevelTemp* level = nullptr;
};

TEST_F(StageTempTest, LastEnemyDeathSendsThePlayerOnOnce) {
    StartMatch();
    int changes = 0;
    Player::Instance->OnStageChanged.Add([&] { ++changes; });
    auto& enemies = stage(0).enemiesCreatureInGame;
    // With a single enemy the first death would already clear the stage, and the check for a
    // partly beaten stage would mean nothing.
    ASSERT_GE(enemies.size(), 2u);
    enemies.front()->isDead = true;
    game.Step(3);
    EXPECT_FALSE(stage(0).playerPassStage);
    EXPECT_FALSE(stage(1).IsActive);

    KillAll(stage(0));
    game.Step();
    EXPECT_TRUE(stage(0).playerPassStage);
    EXPECT_TRUE(stage(1).IsActive);
    EXPECT_TRUE(stage(1).gameObject().activeInHierarchy());
    EXPECT_EQ(Player::Instance->myCurrentStage.get(), &stage(1));
    EXPECT_TRUE(stage(0).doorsInGame.back()->DoorOpend);
    EXPECT_EQ(changes, 1);

    // Later reports of deaths change nothing.
    enemies.front()->isDead = false;
    // Setting the flag back and then again repeats a death after the stage is cleared. A second
    // move would raise changes to 2 or switch on stage 2.
    enemies.front()->isDead = true;
    game.Step(5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Player::Instance->myCurrentStage.get(), &stage(1));
    EXPECT_FALSE(stage(2).IsActive);
}

TEST_F(StageTempTest, SwitchedOffStageStartsCheckingTheFrameAfterItIsOn) {
    KillAll(stage(2));
    game.Step(5);
    EXPECT_FALSE(stage(2).playerPassStage);
    stage(2).TurnOnStage();
    // Turning the stage on does not check the enemies within the call; the next frame does, even
    // though the match has not started.
    EXPECT_FALSE(stage(2).playerPassStage);
    game.Step();
    EXPECT_TRUE(stage(2).playerPassStage);
}

class EmptyFirstStageTest : public StageTempTest {
protected:
    // Static because it is called to make the argument for the base constructor, before the object
    // exists.
    static LevelData Data() {
        LevelData data = test::SampleLevel(1, 2);
        data.StagesData[0].EnemyCreatures.clear();
        return data;
    }
    EmptyFirstStageTest() : StageTempTest(Data()) {}
};

TEST_F(EmptyFirstStageTest, IsClearedInTheLobbyAndMovesOnWhenTheMatchStarts) {
    // The frames run by the fixture were enough to clear a stage without enemies, but moving on
    // waits for the game state.
    EXPECT_TRUE(stage(0).playerPassStage);
    EXPECT_FALSE(stage(1).IsActive);
    game.Step(10);
    EXPECT_FALSE(stage(0).doorsInGame.back()->DoorOpend);

    StartMatch();
    // StartMatch has already run one frame, so the move is expected within two frames of the state
    // change.
    game.Step();
    EXPECT_EQ(Player::Instance->myCurrentStage.get(), &stage(1));
    EXPECT_TRUE(stage(1).IsActive);
    EXPECT_TRUE(stage(0).doorsInGame.back()->DoorOpend);
}

}  // namespace
