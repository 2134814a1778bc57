// Placement of objects: corners of the maze, mountable walls, spaced and
// near-target selection, free tiles.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"
#include "game/enemies/WallTemp.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::FlagGrid;
using game::LevelGenerator;
using game::StageData;

namespace {

// Adds nothing of its own; the base class registers the wall templates that the mounting test
// looks up.
class ObjectsTest : public test::GeneratorTest {};

using Tiles = std::vector<glm::ivec2>;

// Works on 3x3 cells, which are 6x6 tiles, with the wall grids set by hand and not carved, so each
// expected corner can be worked out on paper.
TEST_F(ObjectsTest, CornerTilesAreWalledOnTwoMeetingSides) {
    struct Case {
        const char* what;
        bool walls;                    // every inner wall standing, else none
        std::vector<glm::ivec2> vOn;  // vWalls standing on top of that
        int s, entrySide;
        std::vector<std::pair<glm::vec3, glm::quat>> doors;
        Tiles corners;
    };
    const glm::quat none = LevelGenerator::kNoTurn, quarter = LevelGenerator::kQuarterTurn;
    Tiles everyTile;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) everyTile.push_back({i, j});
    Tiles everyTileButTheDoor = everyTile;
    // A door at x = 0 on the -z side stands between tiles 2 and 3, at x = -1 and x = 1. Both lose
    // that outer wall and keep only one side, so they are no corners any more.
    std::erase_if(everyTileButTheDoor, [](glm::ivec2 t) { return t.y == 0 && (t.x == 2 || t.x == 3); });
    // In the dead end, vWalls(0, 0) stands between tiles 1 and 2 of the two lowest rows. In row 0
    // it meets the outer wall and makes two corners; in row 1 there is nothing for it to meet. The
    // side door at z = 4 lies between rows 4 and 5, so tile (5, 5) loses its outer side.
    const Case cases[] = {
        {"closed cells", true, {}, 0, 1, {}, everyTile},
        {"open room", false, {}, 0, 1, {}, {{0, 0}, {0, 5}, {5, 0}, {5, 5}}},
        {"entry door opens two tiles", true, {}, 0, 1, {{{0, 0, -6}, none}}, everyTileButTheDoor},
        {"later stage: no wall on the entry side", false, {}, 1, 1, {}, {{0, 5}, {5, 5}}},
        {"side door opens the top corner", false, {}, 1, 1, {{{6, 0, 4}, quarter}}, {{0, 5}}},
        {"dead end has two corners", false, {{0, 0}}, 0, 1, {}, {{0, 0}, {0, 5}, {1, 0}, {2, 0}, {5, 0}, {5, 5}}},
    };
    for (const Case& c : cases) {
        StageData stage;
        LevelGenerator::GenerateFloorTiles(stage, "Tile_Floor", {6, 6}, 5.f, 5.f);
        for (const auto& [position, rotation] : c.doors)
            stage.doors.push_back({"Door_Wall", position, glm::vec3(0.f), rotation});
        // Three cells in a row have two walls between them, hence 2x3 and 3x2.
        FlagGrid vWalls(2, 3, c.walls), hWalls(3, 2, c.walls);
        for (glm::ivec2 v : c.vOn) vWalls.Set(v.x, v.y, true);
        const auto corners =
            LevelGenerator::GetCornerTiles(stage, {5, 5}, {6, 6}, vWalls, hWalls, 3, 3, c.s, c.entrySide);
        Tiles found;
        // World positions are turned back into tiles to compare with the table. The order counts
        // too: by x first, then by y.
        for (glm::vec3 p : corners) found.push_back(LevelGenerator::WorldToGrid(p, {5, 5}));
        EXPECT_EQ(found, c.corners) << c.what;
    }
}

// Each wall has its own position, so the results can be told apart: the outer camera walls are at
// x = 1 and 3, the inner one at the origin. "Missing" isn't registered and must be passed over.
TEST_F(ObjectsTest, MountableWallsAreCameraWallsOuterFirst) {
    StageData stage;
    const char* outside[] = {"Wall_Outside", "Wall_Outside_Camera", "Wall_Outside_Glass", "Wall_Outside_Camera"};
    const char* inside[] = {"Wall_Inside_Camera", "Wall_Inside", "Missing"};
    for (int i = 0; i < 4; ++i)
        stage.outsideWalls.push_back({outside[i], {static_cast<float>(i), 0, 10}, glm::vec3(0.f), LevelGenerator::kNoTurn});
    for (int i = 0; i < 3; ++i)
        stage.insideWalls.push_back({inside[i], {static_cast<float>(i), 0, 0}, glm::vec3(0.f), LevelGenerator::kQuarterTurn});
    const auto walls = LevelGenerator::GetWallsForObjects(stage);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0].wall.position, glm::vec3(1, 0, 10));
    EXPECT_EQ(walls[1].wall.position, glm::vec3(3, 0, 10));
    EXPECT_EQ(walls[2].wall.position, glm::vec3(0, 0, 0));
    EXPECT_TRUE(walls[2].wallTemp && walls[2].wallTemp->_securityCameraPlace);

    // Objects on walls take the farthest walls first and use them up.
    auto available = walls;
    // From the origin the walls are about 10.4 (x = 3), 10.05 (x = 1) and 0 away. The one at x = 3
    // is taken; then x = 1 is only 2 from it and the last is at the origin itself, both under the
    // 3 required. So one camera is placed although five are asked for.
    std::vector<glm::vec3> placed{{0, 0, 0}};
    std::vector<game::StageData::PlacedObject> cameras;
    LevelGenerator::AddPlacedObjectsOnWalls(cameras, {"SecurityCamera"}, available, 5, placed, 3.f);
    ASSERT_EQ(cameras.size(), 1u) << "the other walls are within 3 of what is placed";
    EXPECT_EQ(cameras[0].position, glm::vec3(3, 0, 10));
    EXPECT_EQ(cameras[0].rotation, LevelGenerator::kNoTurn);
    EXPECT_EQ(placed.back(), glm::vec3(3, 0, 10));
    EXPECT_EQ(available.size(), 2u);

    // Asking for no objects, or having no templates, must not draw a random number, as that would
    // shift all later choices of a seeded level.
    const engine::RandomState before = engine::Random::GetState();
    LevelGenerator::AddPlacedObjectsOnWalls(cameras, {"SecurityCamera"}, available, 0, placed, 3.f);
    LevelGenerator::AddPlacedObjectsOnWalls(cameras, {}, available, 2, placed, 3.f);
    EXPECT_EQ(cameras.size(), 1u);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(ObjectsTest, NearTargetsTakesTheNearestFreeCandidates) {
    std::vector<glm::vec3> line;
    for (int i = 0; i < 10; ++i) line.push_back({static_cast<float>(i), 0.f, 0.f});
    const std::vector<glm::vec3> target{{4.2f, 0, 0}};
    const std::vector<glm::vec3> avoid{{2, 0, 0}};
    using V = std::vector<glm::vec3>;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        Seed(seed);
        // From 4.2 the nearest point is 4. Points 5 and 3 are only 1 from it, then 6 and 2 are
        // exactly 2 away, which is allowed. The result is the same for all ten seeds, so nothing
        // here is random.
        EXPECT_EQ(LevelGenerator::SelectPositionsNearTargets(line, target, 3, 2.f, nullptr), (V{{4, 0, 0}, {6, 0, 0}, {2, 0, 0}}));
        // Point 2 is now to be avoided, and 3 and 1 are too near it. Point 7 is only 1 from 6, so
        // 8 is the next that fits.
        EXPECT_EQ(LevelGenerator::SelectPositionsNearTargets(line, target, 3, 2.f, &avoid), (V{{4, 0, 0}, {6, 0, 0}, {8, 0, 0}}));
        EXPECT_TRUE(LevelGenerator::SelectPositionsNearTargets(line, {}, 3, 2.f, nullptr).empty());
    }
}

// The first position is 1 from the placed point, under the spacing of 8. The one at 10 fits, and
// so does either 20 or 21 but not both, so two hostages are placed out of three asked for.
TEST_F(ObjectsTest, PlacedObjectsUseFreePositionsOnce) {
    std::vector<glm::vec3> free{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {21, 0, 0}};
    std::vector<glm::vec3> placed{{0, 0, 1}};
    std::vector<game::StageData::PlacedObject> hostages;
    LevelGenerator::AddPlacedObjects(hostages, {"Hostage_Cage"}, free, 3, LevelGenerator::kHalfTurn, placed, 8.f);
    ASSERT_EQ(hostages.size(), 2u) << "(0,0,0) is too near what is placed; 20 and 21 are too near each other";
    // Which of 20 and 21 is used is left open, so the loop checks only that each used position has
    // gone from the free list.
    for (const auto& h : hostages) {
        EXPECT_EQ(h.rotation, LevelGenerator::kHalfTurn);
        EXPECT_EQ(std::count(free.begin(), free.end(), h.position), 0);
    }
    EXPECT_EQ(free.size(), 2u);
    // Used positions are added to placed, one before and two new, so later kinds of object keep
    // their distance from these as well.
    EXPECT_EQ(placed.size(), 3u);

    FlagGrid blocked(2, 3, false);
    blocked.Set(0, 1, true);
    blocked.Set(1, 2, true);
    // With offsets 1 and 2, tile (0, 0) lies at (-1, 0, -2). Blocked tiles (0, 1) and (1, 2) would
    // be (-1, 0, 0) and (1, 0, 2), the two that are absent.
    EXPECT_EQ(LevelGenerator::GetAvailableTiles({2, 3}, blocked, 1.f, 2.f),
              (std::vector<glm::vec3>{{-1, 0, -2}, {-1, 0, 2}, {1, 0, -2}, {1, 0, 0}}));
}

}  // namespace
