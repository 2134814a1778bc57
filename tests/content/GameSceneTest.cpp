/*
 * Runs the real game scene through the harness with small sample levels, once for a first start
 * and once across a reload of the scene. The managers are reached through their static Instance
 * pointers, so the harness has to be built before anything is looked up.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/services/CameraManager.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

TEST(GameSceneTest, StartUpBuildsThePlayersLevelBehindTheLoadingScreenAndStoresTheDefaultRecord) {
    engine::LogCapture log;
    // Slot 0 is left empty so that an index equals its level number. A new record starts at level
    // 1, so the level with three stages is the one that must be built.
    test::GameHarness harness({std::nullopt, test::SampleLevel(1, 3), test::SampleLevel(2, 2)});
    ASSERT_NE(MainThreadManager::Instance, nullptr);
    EXPECT_TRUE(MainThreadManager::Instance->loadingShowing()) << "the app opens on the loading screen";
    LevelTemp* level = LevelsManager::Instance->currentLevel.get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->gameObject().name(), "Level_1");
    EXPECT_EQ(level->stagesInGame.size(), 3u);
    EXPECT_FALSE(level->stagesInGame[1]->gameObject().activeSelf());
    EXPECT_EQ(CameraManager::Instance->target, level->stagesInGame[0]->StageCenter);

    harness.Step(120);
    EXPECT_FALSE(MainThreadManager::Instance->loadingShowing());
    EXPECT_EQ(GameManager::Instance->gameState(), GameManager::GameState::lobby);
    const std::string stored = engine::SettingsStore::Instance().GetString("gameData");
    // rfind with start position 0 can match only at the very beginning, so this tests a prefix and
    // leaves the rest of the record open.
    EXPECT_EQ(stored.rfind("{\"_name\":\"You\",\"_level\":1,", 0), 0u) << stored;
    // The rig glides to stage 0's centre plus the lobby offset fitted to that stage.
    const glm::vec3 expected = level->stagesInGame[0]->StageCenter->position() + CameraManager::Instance->offsetInLobby;
    EXPECT_LT(glm::length(CameraManager::Instance->transform().position() - expected), 0.05f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LevelsManager"), 0);
}

TEST(GameSceneTest, AReloadKeepsTheFirstPersistentManagersAndBuildsTheLevelAgain) {
    test::GameHarness harness({std::nullopt, test::SampleLevel(1, 2)});
    harness.Step(5);
    MainThreadManager* threads = MainThreadManager::Instance;
    LevelsManager* levels = LevelsManager::Instance;
    // The two persistent managers are compared by address, since the same objects must survive.
    // For the GameManager the id is kept instead, because a new object could be given the address
    // of the old one.
    const uint64_t firstGame = GameManager::Instance->instanceId();
    EXPECT_EQ(levels->gameManager, GameManager::Instance);
    harness.scene().loader().LoadNow("Game");
    harness.Step(2);
    EXPECT_EQ(MainThreadManager::Instance, threads);
    EXPECT_EQ(LevelsManager::Instance, levels);
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_NE(GameManager::Instance->instanceId(), firstGame) << "scene managers are created afresh";
    // The persistent level manager lets go of the old scene's GameManager and holds the new one.
    ASSERT_NE(levels->gameManager.get(), nullptr);
    EXPECT_EQ(levels->gameManager->instanceId(), GameManager::Instance->instanceId());
    // A count of one shows that the reload left no second manager beside the kept one, and below,
    // that the old level is gone.
    EXPECT_EQ(harness.scene().FindObjectsOfType<MainThreadManager>(true).size(), 1u);
    EXPECT_EQ(harness.scene().FindObjectsOfType<LevelTemp>(true).size(), 1u);
}
