// Stage sizes, counts and chaining of the driver.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::LevelGenerator;

namespace {

class StageConfigTest : public test::GeneratorTest {};

TEST_F(StageConfigTest, ScaledCountRoundsHalvesToEvenAndClamps) {
    struct Case {
        float progress, sizeFactor, variation, base;
        int min, max, expected;
    };
    // The four factors are multiplied, rounded and then clamped, in that order. The last row gives
    // 0.288, which rounds to 0 and is raised to 1; the row with progress 0.99 gives 11.88, which
    // rounds to 12 and is cut to 3.
    const Case cases[] = {
        {0.5f, 1.f, 1.f, 5.f, 0, 9, 2},      // 2.5 goes down to 2
        {0.5f, 1.f, 1.f, 7.f, 0, 9, 4},      // 3.5 goes up to 4
        {0.25f, 0.5f, 1.2f, 4.f, 0, 9, 1},   // 0.6
        {0.01f, 1.f, 1.f, 4.f, 1, 4, 1},     // 0.04 raised to the minimum
        {0.9f, 1.f, 1.2f, 4.f, 1, 4, 4},     // 4.32 capped at the maximum
        {0.99f, 1.f, 1.2f, 10.f, 0, 3, 3},   // below progress 1 nothing is drawn
        {0.4f, 0.225f, 0.8f, 4.f, 1, 4, 1},  // a small stage at 40 % progress
    };
    for (const Case& c : cases) {
        // The last argument asks for the random end, so an unchanged state shows that progress
        // below 1 overrules the request.
        const engine::RandomState before = engine::Random::GetState();
        EXPECT_EQ(LevelGenerator::GetScaledCount(c.progress, c.sizeFactor, c.variation, c.base, c.min, c.max, true),
                  c.expected)
            << c.progress << " x " << c.base << " x " << c.sizeFactor << " x " << c.variation;
        EXPECT_EQ(engine::Random::GetState(), before) << "no end randomization below progress 1";
    }
}

TEST_F(StageConfigTest, ScaledCountAtTheEndIsMaxOrOneLessOnlyWhenAsked) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The product is 3.6, which rounds to 4 and is capped at 3. From progress 1 on, the flag
        // may then take one off, giving 2 or 3.
        const int count = LevelGenerator::GetScaledCount(1.f, 1.f, 1.2f, 3.f, 0, 3, true);
        EXPECT_TRUE(count == 2 || count == 3) << count;
        seen.insert(count);
    }
    // Both results have to turn up within the 200 calls, so a fixed maximum would fail although it
    // is in range.
    EXPECT_EQ(seen.size(), 2u);
    const engine::RandomState before = engine::Random::GetState();
    // Progress 2 gives 8, capped at 4. Without the flag the maximum stands and no random number is
    // used.
    EXPECT_EQ(LevelGenerator::GetScaledCount(2.f, 1.f, 1.f, 4.f, 1, 4, false), 4);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(StageConfigTest, ForceToCorrectValueMakesSidesEvenAndBounded) {
    struct Case {
        glm::ivec2 in, out;
    };
    // An odd side is first raised to the next even number, then held to 4 to 10 in width and 6 to
    // 16 in depth: 11 by 18 becomes 12 by 18 and then 10 by 16. An even half extent is what lets
    // whole wall slots of 4 units fill a side.
    const Case cases[] = {{{6, 6}, {6, 6}},   {{7, 7}, {8, 8}},   {{9, 15}, {10, 16}}, {{3, 3}, {4, 6}},
                          {{12, 17}, {10, 16}}, {{0, 0}, {4, 6}}, {{5, 9}, {6, 10}},  {{11, 18}, {10, 16}}};
    for (const Case& c : cases) EXPECT_EQ(LevelGenerator::ForceToCorrectValue(c.in), c.out) << c.in.x << "x" << c.in.y;
}

TEST_F(StageConfigTest, StageOffsetPutsTheStagesEdgeToEdge) {
    struct Case {
        int side;
        glm::vec3 expected;
    };
    // Unequal widths and depths and an offset away from the origin make a mixed-up axis visible.
    // Side 0 gives z 2 + 8 + 12 = 22; adding the widths instead would give 18.
    const glm::ivec2 prev{6, 8}, size{10, 12};
    const glm::vec3 prevOffset{1.f, 0.f, 2.f};
    // Side -1 means there was no exit to follow, and the stage stays at the previous offset.
    const Case cases[] = {{0, {1, 0, 22}}, {1, {1, 0, -18}}, {2, {17, 0, 2}}, {3, {-15, 0, 2}}, {-1, {1, 0, 2}}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelGenerator::CalculateStageOffset(c.side, prev, size, prevOffset), c.expected) << c.side;
    EXPECT_EQ(LevelGenerator::CalculateStageOffset(0, {6, 8}, {6, 12}, glm::vec3(0.f)), glm::vec3(0, 0, 20));
}

TEST_F(StageConfigTest, FirstLevelOfAHundredIsSmallWithOneEnemy) {
    std::set<int> depths;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        // Side -1 and a size of zero stand for a first stage, which has no earlier edge to match.
        const game::StageConfig c = LevelGenerator::GetStageConfig(0.01f, 0, -1, {0, 0});
        EXPECT_EQ(c.stageSize.x, 6);
        depths.insert(c.stageSize.y);
        // The scaled number of enemies is far below one at this progress, and the minimum raises
        // it to 1. The other counts may be zero.
        EXPECT_EQ(c.numEnemies, 1);
        EXPECT_EQ(c.numExplodingItems + c.numSecurityCameras + c.numHideSpots + c.numHostages, 0);
    }
    EXPECT_EQ(depths, (std::set<int>{6, 8}));
}

TEST_F(StageConfigTest, SizesAndCountsStayInTheirRanges) {
    std::set<int> widths, depths;
    // Progress beyond 1 is included because the limits have to hold there as well.
    for (float progress : {0.3f, 0.7f, 1.f, 1.5f, 3.f})
        for (int i = 0; i < 150; ++i) {
            const game::StageConfig c = LevelGenerator::GetStageConfig(progress, 0, -1, {0, 0});
            widths.insert(c.stageSize.x);
            depths.insert(c.stageSize.y);
            EXPECT_TRUE(c.numEnemies >= 1 && c.numEnemies <= 4);
            EXPECT_TRUE(c.numExplodingItems >= 0 && c.numExplodingItems <= 2);
            EXPECT_TRUE(c.numSecurityCameras >= 0 && c.numSecurityCameras <= 3);
            EXPECT_TRUE(c.numHideSpots >= 0 && c.numHideSpots <= 1);
            EXPECT_TRUE(c.numHostages >= 0 && c.numHostages <= 3);
        }
    // The sets must match exactly, so each even size has to occur as well as none outside the
    // range.
    EXPECT_EQ(widths, (std::set<int>{6, 8, 10}));
    EXPECT_EQ(depths, (std::set<int>{6, 8, 10, 12, 14, 16}));
}

TEST_F(StageConfigTest, LaterStagesKeepTheSharedEdge) {
    for (int i = 0; i < 100; ++i) {
        // A stage joined at the far or near side shares an edge that runs along x, so it takes
        // over the width; at the left or right side it takes over the depth. With another length
        // the wall slots of the two stages would not line up there.
        for (int side : {0, 1}) EXPECT_EQ(LevelGenerator::GetStageConfig(1.f, 1, side, {8, 14}).stageSize.x, 8);
        for (int side : {2, 3}) EXPECT_EQ(LevelGenerator::GetStageConfig(1.f, 2, side, {8, 14}).stageSize.y, 14);
    }
}

}  // namespace
