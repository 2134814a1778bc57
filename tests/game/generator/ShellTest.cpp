// The stage shell: wall slots, doors and their chaining, glass on exit
// sides, the tile frame, ground and scenery.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::LevelGenerator;
using game::StageData;

namespace {

class ShellTest : public test::GeneratorTest {
protected:
    // The side of a boundary record of a stage centred on the origin.
    static int SideOf(glm::vec3 p, glm::ivec2 size) {
        // Sides are numbered 0 for +z, 1 for -z, 2 for +x and 3 for -x, and -1 means inside. The
        // size is a half extent, so a stage of depth 16 has its far edge at z 16. Slots start 2
        // units in from a corner, so none of them lies on two sides.
        if (p.z == static_cast<float>(size.y)) return 0;
        if (p.z == -static_cast<float>(size.y)) return 1;
        if (p.x == static_cast<float>(size.x)) return 2;
        if (p.x == -static_cast<float>(size.x)) return 3;
        return -1;
    }
    static int CountOnSide(const std::vector<StageData::PlacedObject>& records, glm::ivec2 size, int side) {
        int count = 0;
        for (const auto& r : records) count += SideOf(r.position, size) == side;
        return count;
    }
};

TEST_F(ShellTest, WallSlotsRunAlongEachSideFromItsLowEnd) {
    for (glm::ivec2 size : {glm::ivec2{6, 6}, glm::ivec2{6, 16}, glm::ivec2{8, 6}, glm::ivec2{10, 12}}) {
        const auto slots = LevelGenerator::GenerateOuterWalls(size, 4.f);
        // A side is twice its half extent long and a slot takes 4 units, which leaves half the
        // size as the number of slots. For 6 by 16 that is 3, 3, 8 and 8, together 22, or the sum
        // of the two sizes.
        const int perSide[4] = {size.x / 2, size.x / 2, size.y / 2, size.y / 2};
        ASSERT_EQ(slots.size(), static_cast<size_t>(size.x + size.y));
        // The index runs on across the sides, so the test also fixes the order of the list: side
        // by side from 0 to 3, each from its low end.
        size_t index = 0;
        for (int side = 0; side < 4; ++side)
            for (int i = 0; i < perSide[side]; ++i, ++index) {
                const LevelGenerator::WallSlot& slot = slots[index];
                EXPECT_EQ(slot.side, side);
                EXPECT_EQ(SideOf(slot.position, size), side);
                const float along = side < 2 ? slot.position.x : slot.position.z;
                const float extent = static_cast<float>(side < 2 ? size.x : size.y);
                // With an extent of 6 the slots are at -4, 0 and 4; with 8 they are at -6, -2, 2
                // and 6.
                EXPECT_EQ(along, -extent + 2.f + 4.f * static_cast<float>(i));
                EXPECT_EQ(slot.rotation, side < 2 ? LevelGenerator::kNoTurn : LevelGenerator::kQuarterTurn);
            }
    }
}

TEST_F(ShellTest, FirstStageEntersThroughTheMiddleOfItsNearSide) {
    struct Case {
        glm::ivec2 size;
        glm::vec3 entry;
    };
    // An odd number of slots has a true middle at 0. The width of 8 gives four slots, and the door
    // takes the upper of the two middle ones, x 2 and not -2.
    const Case cases[] = {{{6, 16}, {0, 0, -16}}, {{8, 6}, {2, 0, -6}}, {{10, 8}, {0, 0, -8}}, {{6, 6}, {0, 0, -6}}};
    const game::LevelDesign design = test::FixtureDesign();
    for (const Case& c : cases) {
        std::set<int> exitSides;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Seed(seed);
            StageData stage;
            const auto exit = LevelGenerator::GenerateWallsAndDoors(stage, design, c.size, 0, 3, 1, -1);
            // The entry door comes first and the exit door second; the checks below rely on that
            // order.
            ASSERT_EQ(stage.doors.size(), 2u);
            EXPECT_EQ(stage.doors[0].position, c.entry);
            EXPECT_EQ(SideOf(stage.doors[1].position, c.size), exit.side);
            EXPECT_NE(exit.side, 1);
            exitSides.insert(exit.side);
            const auto slots = LevelGenerator::GenerateOuterWalls(c.size, 4.f);
            // The exit's slot index counts along its own side, not through the whole list. On a 6
            // by 16 stage, index 1 on side 2 is entry 7 of the list, after the six slots of sides
            // 0 and 1, and lies at z -10. The short circuit keeps the counter still on other
            // sides.
            int along = 0;
            for (const auto& slot : slots)
                if (slot.side == exit.side && along++ == exit.slotIndex) {
                    EXPECT_EQ(slot.position, stage.doors[1].position);
                }
            // The two door slots are the only ones without a wall, so a 6 by 16 stage has 22 - 2 =
            // 20 walls.
            EXPECT_EQ(stage.outsideWalls.size(), slots.size() - 2) << "every other slot gets a wall";
        }
        // Gathered over the forty seeds, the exits must cover each side but the near one, so a
        // choice stuck on one side fails here.
        EXPECT_EQ(exitSides, (std::set<int>{0, 2, 3}));
    }
}

TEST_F(ShellTest, LaterStagesLeaveTheirEntrySideToThePreviousStage) {
    const game::LevelDesign design = test::FixtureDesign();
    const glm::ivec2 size{8, 10};
    for (int entrySide : {1, 2, 3})
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            Seed(seed);
            StageData stage;
            const auto exit = LevelGenerator::GenerateWallsAndDoors(stage, design, size, 2, 4, entrySide, 1);
            // The one door here is the exit. The previous stage already has a door and walls on
            // the shared edge, and a second set would stand in the same place.
            ASSERT_EQ(stage.doors.size(), 1u);
            EXPECT_NE(exit.side, 1);
            // Both the entry side and the side given as the last argument are closed to the exit.
            // With entry side 2 and last argument 1 that leaves sides 0 and 3.
            EXPECT_NE(exit.side, entrySide);
            EXPECT_EQ(CountOnSide(stage.outsideWalls, size, entrySide), 0);
            EXPECT_EQ(CountOnSide(stage.doors, size, exit.side), 1);
        }
}

TEST_F(ShellTest, ExitSideWallsHaveNoGlassUnlessTheStageIsTheLast) {
    game::LevelDesign glassOnly = test::FixtureDesign();
    // Glass is the only template on offer, so the exit side cannot fall back on a solid wall and
    // the rule shows in the plain number of walls.
    glassOnly.outsideWalls_Templates = {"Wall_Outside_Glass"};
    const glm::ivec2 size{10, 10};
    for (uint64_t seed = 1; seed <= 20; ++seed)
        for (int stageIndex : {0, 1}) {
            Seed(seed);
            StageData stage;
            const auto exit = LevelGenerator::GenerateWallsAndDoors(stage, glassOnly, size, stageIndex, 2, 1, 2);
            const int exitWalls = CountOnSide(stage.outsideWalls, size, exit.side);
            // A side of size 10 has five slots and the exit door takes one. The last stage fills
            // the other four with glass; an earlier stage leaves them without a wall.
            EXPECT_EQ(exitWalls, stageIndex == 1 ? 4 : 0) << "stage " << stageIndex << " exit side " << exit.side;
        }
}

TEST_F(ShellTest, WorldToGridSendsHalvesToTheEvenTile) {
    struct Case {
        glm::vec3 pos;
        glm::ivec2 offset, tile;
    };
    // The tile is (position + offset) / 2, rounded with halves to even. The origin with offset (7,
    // 5) gives 3.5 and 2.5, hence tile (4, 2), and z 4 with offset 5 gives 4.5, hence 4. Rounding
    // halves up would give 3 and 5 for the last two.
    const Case cases[] = {
        {{0, 0, 0}, {7, 5}, {4, 2}},     {{-7, 0, -5}, {7, 5}, {0, 0}},  {{7, 0, 5}, {7, 5}, {7, 5}},
        {{1, 0, -1}, {7, 5}, {4, 2}},    {{2, 0, 2}, {5, 5}, {4, 4}},    {{0, 0, 4}, {5, 5}, {2, 4}},
        {{-2, 0, 0}, {5, 5}, {2, 2}},    {{-3, 0, 3}, {5, 5}, {1, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelGenerator::WorldToGrid(c.pos, c.offset), c.tile) << c.pos.x << "," << c.pos.z;
}

TEST_F(ShellTest, FloorGroundAndScenery) {
    StageData stage;
    LevelGenerator::GenerateDownGround(stage, "DownGround", {8, 6});
    EXPECT_EQ(stage.DownGround.position, glm::vec3(0, -0.1f, 0));
    EXPECT_EQ(stage.DownGround.scale, glm::vec3(8, 200, 6));

    // The last two arguments are the centres of the outermost tiles, the size less one, as tiles
    // are 2 wide. The 8 by 6 tiles make 48.
    LevelGenerator::GenerateFloorTiles(stage, "Tile_Floor", {8, 6}, 7.f, 5.f);
    ASSERT_EQ(stage.floorTiles.size(), 48u);
    EXPECT_EQ(stage.floorTiles[0].position, glm::vec3(-7, 0, -5));
    // The depth runs fastest: the next tile is 2 further along z, and after six tiles x moves on
    // by 2.
    EXPECT_EQ(stage.floorTiles[1].position, glm::vec3(-7, 0, -3));
    EXPECT_EQ(stage.floorTiles[6].position, glm::vec3(-5, 0, -5));
    EXPECT_EQ(stage.floorTiles.back().position, glm::vec3(7, 0, 5));
    EXPECT_EQ(LevelGenerator::CalculateStageCenterFromFloor(stage), glm::vec3(0.f));

    // Level generation draws from one shared random state, so a draw for absent scenery would
    // change whatever is generated after it.
    const engine::RandomState before = engine::Random::GetState();
    LevelGenerator::GenerateBackgrounds(stage, {}, {8, 6}, 1);
    EXPECT_TRUE(stage.backgroundObjects.empty());
    EXPECT_EQ(engine::Random::GetState(), before) << "no scenery, no draws";

    for (int s : {0, 1}) {
        StageData scenery;
        LevelGenerator::GenerateBackgrounds(scenery, {"Background_Rock"}, {8, 6}, s);
        ASSERT_EQ(scenery.backgroundObjects.size(), 4u);
        const auto& b = scenery.backgroundObjects;
        // Positions along an edge come from a range that holds its low end but not its high end,
        // here x from -8 up to but not including 8.
        EXPECT_TRUE(b[0].position.z == 25.f && b[0].position.x >= -8.f && b[0].position.x < 8.f);
        EXPECT_TRUE(b[1].position.x == -15.f && b[1].position.z >= -6.f && b[1].position.z < 6.f);
        EXPECT_TRUE(b[2].position.x == 15.f && b[2].position.z >= -6.f && b[2].position.z < 6.f);
        // The first stage has no near-side scenery in view, yet a record is still made at z 1000,
        // so both kinds of stage have four records in the same order.
        if (s == 0)
            EXPECT_EQ(b[3].position, glm::vec3(0, 0, 1000));
        else
            EXPECT_TRUE(b[3].position.z == -15.f && b[3].position.x >= -8.f && b[3].position.x < 8.f);
    }
}

}  // namespace
