// Level-wide choices of GenerateLevel: design, music, gifts, look, stage
// count, enemy kinds, and its log lines.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <set>

#include "engine/core/Log.h"
#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::GiftItem;
using game::LevelGenerator;

namespace {

// Uses three designs that differ in material name, sky colour and fog, so a test can tell which
// one a level was built from.
class LevelGeneratorTest : public test::GeneratorTest {
protected:
    LevelGeneratorTest() {
        for (int d = 0; d < 3; ++d) {
            game::LevelDesign design = test::FixtureDesign();
            design.levelDesignMat = "D" + std::to_string(d);
            design.Sky_And_Fog_Color = {0.1f * static_cast<float>(d), 0.f, 0.f, 1.f};
            // Only the middle design has no fog, so a level that takes its fog from the wrong
            // design shows up.
            design.fogTemplate = d == 1 ? "" : "Fog_Plane";
            generator.levelDesigns.push_back(design);
        }
        generator.Life_sprite = "life";
        generator.Coin_sprite = "coin";
    }
    LevelGenerator generator;
};

TEST_F(LevelGeneratorTest, DesignMusicAndFogFollowTheLevelNumber) {
    struct Case {
        int level;
        const char* design;
        const char* music;
        bool fog;
    };
    // The design changes every ten levels and starts over after the third: level 31 is D0 again,
    // and level 47 is in the fifth group of ten, hence D1. The music fits a change every two
    // levels over three clips: for level 11, (11 - 1) / 2 = 5 and 5 % 3 = 2, the third clip.
    // Levels 10 and 11 sit on either side of a design change.
    const Case cases[] = {{1, "D0", "Music_1", true},   {2, "D0", "Music_1", true},   {3, "D0", "Music_2", true},
                          {10, "D0", "Music_2", true},  {11, "D1", "Music_3", false}, {20, "D1", "Music_1", false},
                          {25, "D2", "Music_1", true},  {31, "D0", "Music_1", true},  {47, "D1", "Music_3", false}};
    for (const Case& c : cases) {
        const game::LevelData level = generator.GenerateLevel(c.level, 100);
        EXPECT_EQ(level.Level_ID, c.level);
        EXPECT_EQ(level.levelDesignMat, c.design) << c.level;
        EXPECT_EQ(level.levelMusic, c.music) << c.level;
        EXPECT_EQ(level.bottom_fog_Template, c.fog ? "Fog_Plane" : "") << c.level;
        // The digit in the expected name is the index of the design, so "D1" is compared with
        // levelDesigns[1].
        const game::LevelDesign& design = generator.levelDesigns[static_cast<size_t>(c.design[1] - '0')];
        EXPECT_EQ(level.Sky_And_Fog_Color, design.Sky_And_Fog_Color);
        EXPECT_EQ(level.Dark_Fog_Color, design.Dark_Fog_Color);
    }
    // A design passed to GenerateLevel takes the place of the one chosen by number; level 12 would
    // otherwise be D1. Without clips the music name stays empty.
    game::LevelDesign custom = test::FixtureDesign();
    custom.levelDesignMat = "Custom";
    custom.musicClips.clear();
    const game::LevelData level = generator.GenerateLevel(12, 100, &custom);
    EXPECT_EQ(level.levelDesignMat, "Custom");
    EXPECT_EQ(level.levelMusic, "");
}

// Runs through 300 levels from the fixture's seed, three times the length of the ramp, so gifts
// are shown to depend on the level number alone and to go on after its end.
TEST_F(LevelGeneratorTest, EveryFifthLevelGivesALifeAndMostlyCoins) {
    int withCoins = 0;
    for (int number = 1; number <= 300; ++number) {
        const game::LevelData level = generator.GenerateLevel(number, 100);
        if (number % 5 != 0) {
            EXPECT_TRUE(level.GiftItems.empty()) << number;
            continue;
        }
        // Asserted because the life gift is read from index 0 below.
        ASSERT_FALSE(level.GiftItems.empty()) << number;
        ASSERT_LE(level.GiftItems.size(), 2u);
        // The life comes first and the coins, if there are any, second, so the position in the
        // list is part of what is tested.
        const GiftItem& life = level.GiftItems[0];
        EXPECT_EQ(life.giftType, GiftItem::GiftType::Life);
        EXPECT_TRUE(life.info_ == 1 || life.info_ == 2) << life.info_;
        EXPECT_EQ(life.sprite_, "life");
        if (level.GiftItems.size() == 2) {
            const GiftItem& coins = level.GiftItems[1];
            EXPECT_EQ(coins.giftType, GiftItem::GiftType::Coin);
            EXPECT_TRUE(coins.info_ >= 500 && coins.info_ <= 1000) << coins.info_;
            EXPECT_EQ(coins.sprite_, "coin");
            ++withCoins;
        }
    }
    // 60 gift levels, two in three with coins.
    EXPECT_GT(withCoins, 25);
    // The count should be near 60 * 2 / 3 = 40. The limits are wide, and anything from 26 to 54
    // passes, so the test checks the share roughly and not the exact random sequence.
    EXPECT_LT(withCoins, 55);
}

// The ramp ends at level 100, so forty percent is level 40. From there on three or four stages are
// allowed, even at level 300, far beyond the ramp.
TEST_F(LevelGeneratorTest, StageCountRampsUpToFortyPercent) {
    struct Case {
        int level;
        std::set<size_t> allowed;
    };
    const Case cases[] = {{1, {1}}, {40, {3, 4}}, {100, {3, 4}}, {150, {3, 4}}, {300, {3, 4}}};
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 15; ++seed) {
            // Fifteen seeds per level, because the count may vary between the allowed values. Each
            // level starts from a fresh seed, so a failing pair can be repeated on its own.
            Seed(seed);
            const size_t stages = generator.GenerateLevel(c.level, 100).StagesData.size();
            EXPECT_TRUE(c.allowed.count(stages)) << "level " << c.level << " has " << stages << " stages";
        }
}

// Two limits apply: the place within the run of ten sets how many kinds are wanted, and the
// required level decides which are eligible. At level 11 all four are eligible, yet a new run
// starts with one.
TEST_F(LevelGeneratorTest, EnemyKindsGrowOverEachRunOfTenLevels) {
    struct Case {
        int level;
        std::vector<std::string> kinds;
    };
    // The counts fit the list length times the place in the run, divided by ten and rounded up:
    // level 3 gives 4 * 3 / 10 = 1.2, so two kinds, and level 6 gives 2.4, so three.
    const Case cases[] = {
        {1, {"Enemy_Guard"}},
        {3, {"Enemy_Guard", "Enemy_Scout"}},
        {6, {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy"}},
        {9, {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy"}},  // the sniper needs level 10
        {10, {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy", "Enemy_Sniper"}},
        {11, {"Enemy_Guard"}},
        {15, {"Enemy_Guard", "Enemy_Scout"}},
        {20, {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy", "Enemy_Sniper"}},
    };
    const game::LevelDesign design = test::FixtureDesign();
    for (const Case& c : cases) EXPECT_EQ(LevelGenerator::EnemyTemplatesForLevel(design, c.level), c.kinds) << c.level;

    // The count comes from the whole list; the kinds from the eligible ones in list order.
    game::LevelDesign mixed = design;
    // The first name has no EnemyCreature and the second isn't registered. Neither can be chosen,
    // but both count towards the length of four, so level 3 still gets two kinds.
    mixed.enemyCreatures_Templates = {"NotAnEnemy", "Missing", "Enemy_Scout", "Enemy_Guard"};
    EXPECT_EQ(LevelGenerator::EnemyTemplatesForLevel(mixed, 1), (std::vector<std::string>{"Enemy_Guard"}));
    EXPECT_EQ(LevelGenerator::EnemyTemplatesForLevel(mixed, 3), (std::vector<std::string>{"Enemy_Scout", "Enemy_Guard"}));
    // An empty list gives an empty result, even at level 10, where the whole list may be used.
    mixed.enemyCreatures_Templates.clear();
    EXPECT_TRUE(LevelGenerator::EnemyTemplatesForLevel(mixed, 10).empty());
}

// The capture has to exist before the level is generated. It still receives Info entries although
// the fixture limits stderr to errors.
TEST_F(LevelGeneratorTest, LogsEachPlacedStage) {
    engine::LogCapture capture;
    const game::LevelData level = generator.GenerateLevel(60, 100);
    ASSERT_FALSE(level.StagesData.empty());
    std::vector<std::string> expected, logged;
    for (const game::StageData& stage : level.StagesData)
        expected.push_back(fmt::format("LevelGenerator: Placed {} enemies, stage size: ({:.2f}, 0.00, {:.2f})",
                                       stage.EnemyCreatures.size(), stage.StageSize.x, stage.StageSize.z));
    // All Info messages are kept, not just the expected ones, so the comparison also fails on an
    // extra line or a different order.
    for (const engine::LogEntry& entry : capture.Entries())
        if (entry.level == engine::LogLevel::Info) logged.push_back(entry.message);
    EXPECT_EQ(logged, expected);
}

// Without enemy templates the very first stage fails. It isn't kept, so the level has its number
// but neither stages nor a joined graph, and the error is logged once.
TEST_F(LevelGeneratorTest, AStageWithoutEnemiesEndsTheLevel) {
    game::LevelDesign noEnemies = test::FixtureDesign();
    noEnemies.enemyCreatures_Templates.clear();
    engine::LogCapture capture;
    const game::LevelData level = generator.GenerateLevel(50, 100, &noEnemies);
    EXPECT_EQ(level.Level_ID, 50);
    EXPECT_TRUE(level.StagesData.empty());
    EXPECT_TRUE(level.allWaypointGraph.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "LevelGenerator: No enemies placed in stage 0"), 1);
}

// Both arguments count from 1: the first call has a bad level number, the second a bad ramp end,
// and each logs the same error.
TEST_F(LevelGeneratorTest, BadLevelNumbersAndNoDesignGiveAnEmptyRecord) {
    engine::LogCapture capture;
    EXPECT_TRUE(generator.GenerateLevel(0, 100).StagesData.empty());
    EXPECT_TRUE(generator.GenerateLevel(3, 0).StagesData.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Level numbers count from 1"), 2);
    // This generator has an empty design list. Its numbers are valid, so the call gets as far as
    // the search for a design.
    LevelGenerator empty;
    EXPECT_TRUE(empty.GenerateLevel(3, 100).StagesData.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "There is no level design"), 1);
}

}  // namespace
