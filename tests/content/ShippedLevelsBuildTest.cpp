#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "tests/support/game/GameHarness.h"

// Every shipped level builds in the real game scene without an error, with
// its stages, doors and enemies, stage 0 on and the others off.
TEST(ShippedLevelsBuildTest, EveryShippedLevelBuildsInTheGame) {
    test::GameHarness harness(std::filesystem::path(SHADOWSHOT_LEVEL_FILE));
    game::LevelsManager* levels = game::LevelsManager::Instance;
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->levels.size(), 100);
    harness.Step(2);  // the managers' first frames
    for (int i = 1; i < levels->levels.size(); ++i) {
        SCOPED_TRACE(i);
        engine::LogCapture log;
        levels->LoadLevel(i);
        harness.Step();
        game::LevelTemp* level = levels->currentLevel.get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << log.Entries().front().message;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Requested level not found"), 0);
        EXPECT_EQ(level->levelId, i);
        EXPECT_FALSE(level->stagesInGame.empty());
        EXPECT_FALSE(level->enemyCreaturesInGame.empty());
        EXPECT_GE(level->doorsInGame.size(), level->stagesInGame.size() + 1);
        for (size_t s = 0; s < level->stagesInGame.size(); ++s)
            EXPECT_EQ(level->stagesInGame[s]->gameObject().activeSelf(), s == 0);
    }
}
