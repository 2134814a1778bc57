// The shipped level file: entry i is level i, entry 0 is null, and every
// level loads and can be played through.
#include <gtest/gtest.h>

#include "game/levels/LevelFile.h"
#include "tests/game/generator/GeneratorFixture.h"

namespace {

TEST(ShippedLevelsTest, EveryLevelLoadsWithStagesAndEnemies) {
    game::LevelFile file;
    std::string error;
    ASSERT_TRUE(file.Open(SHADOWSHOT_SOURCE_DIR "/data/levels.json", error)) << error;
    ASSERT_GE(file.count(), 101);
    EXPECT_TRUE(file.IsNull(0));
    for (int index = 1; index < file.count(); ++index) {
        const auto level = file.Load(index, &error);
        ASSERT_TRUE(level) << "level " << index << ": " << error;
        EXPECT_EQ(level->Level_ID, index);
        ASSERT_FALSE(level->StagesData.empty()) << index;
        for (const game::StageData& stage : level->StagesData) {
            EXPECT_FALSE(stage.EnemyCreatures.empty()) << index << " " << stage.name;
            EXPECT_FALSE(stage.doors.empty()) << index << " " << stage.name;
        }
        EXPECT_EQ(level->allWaypointGraph.size(), level->allWakeAblePoints.size() + level->StagesData.size() - 1);
    }
}

// Where the chain of stages turns back, a later stage lies edge to edge with
// an earlier one: the shared edge is walled once, and no two devices share a point.
TEST(ShippedLevelsTest, NoWallSlotOrDevicePointIsTakenTwice) {
    game::LevelFile file;
    std::string error;
    ASSERT_TRUE(file.Open(SHADOWSHOT_SOURCE_DIR "/data/levels.json", error)) << error;
    for (int index = 1; index < file.count(); ++index) {
        const auto level = file.Load(index, &error);
        ASSERT_TRUE(level) << "level " << index << ": " << error;
        const size_t slots = test::DoubledWallSlots(*level).size();
        const size_t points = test::SharedDevicePoints(*level).size();
        EXPECT_TRUE(slots == 0 && points == 0)
            << "level " << index << ": " << slots << " doubled wall slots, " << points << " shared device points";
    }
}

}  // namespace
