// The maze: walls left after carving and loops, connectivity, blocked tiles.
#include <gtest/gtest.h>

#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::FlagGrid;
using game::LevelGenerator;
using game::StageData;

namespace {

// Adds nothing of its own; the base class supplies the wall templates and the seed.
class MazeTest : public test::GeneratorTest {};

// Cells reachable from cell (0, 0) through cleared walls.
int ReachableCells(const LevelGenerator::MazeWalls& maze, int superX, int superY) {
    // A stack-based walk over the maze cells. Each cell is marked when it is pushed, so it is
    // counted once.
    FlagGrid seen(superX, superY, false);
    std::vector<glm::ivec2> todo{{0, 0}};
    seen.Set(0, 0, true);
    int count = 1;
    auto visit = [&](int x, int y) {
        if (!seen.Get(x, y)) {
            seen.Set(x, y, true);
            ++count;
            todo.push_back({x, y});
        }
    };
    while (!todo.empty()) {
        const glm::ivec2 c = todo.back();
        todo.pop_back();
        // vWalls(x, y) stands between cells (x, y) and (x + 1, y), and hWalls(x, y) between (x, y)
        // and (x, y + 1). The wall on the low side is therefore stored under the neighbour's
        // index. The bounds tests come first because the grids hold inner walls only: vWalls has
        // superX - 1 columns and hWalls superY - 1 rows.
        if (c.x > 0 && !maze.vWalls.Get(c.x - 1, c.y)) visit(c.x - 1, c.y);
        if (c.x < superX - 1 && !maze.vWalls.Get(c.x, c.y)) visit(c.x + 1, c.y);
        if (c.y > 0 && !maze.hWalls.Get(c.x, c.y - 1)) visit(c.x, c.y - 1);
        if (c.y < superY - 1 && !maze.hWalls.Get(c.x, c.y)) visit(c.x, c.y + 1);
    }
    return count;
}

TEST_F(MazeTest, LoopsRemoveAFixedNumberOfWallsFromAPerfectMaze) {
    struct Case {
        int superX, superY, walls;  // walls left: R - extra
    };
    // R is the number of walls left in a perfect maze, (superX - 1) * (superY - 1). For 3x3 there
    // are 12 inner walls; joining 9 cells clears 8, which leaves 4, and 2 more go for loops. m is
    // three tenths of R, rounded, and extra stays between 2 and 6 here: for 5x8, m is 8 but only 6
    // walls go.
    const Case cases[] = {
        {3, 3, 2},    // R 4, m 1: extra 2
        {3, 4, 4},    // R 6, m 2 (1.8): extra min(2, 3, 6) = 2
        {4, 4, 6},    // R 9, m 3 (2.7): extra 3
        {4, 6, 11},   // R 15, 4.5 rounds to 4: extra 4
        {3, 8, 10},   // R 14, m 4 (4.2): extra 4
        {5, 8, 22},   // R 28, m 8: extra 6
    };
    const game::LevelDesign design = test::FixtureDesign();
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Seed(seed);
            StageData stage;
            // A cell is two tiles wide each way, so the tile grid is twice the cell grid.
            FlagGrid blocked(2 * c.superX, 2 * c.superY, false);
            // Tile i lies at 2 * i - offset, which centres the grid on the origin: six tiles with
            // offset 5 run from -5 to 5.
            const glm::ivec2 offset{2 * c.superX - 1, 2 * c.superY - 1};
            const auto maze =
                LevelGenerator::GenerateMazeWalls(stage, c.superX, c.superY, blocked, offset, design.insideWalls_Templates);
            EXPECT_EQ(maze.vWalls.CountSet() + maze.hWalls.CountSet(), c.walls) << c.superX << "x" << c.superY;
            EXPECT_EQ(static_cast<int>(stage.insideWalls.size()), c.walls);
            // Two walls can block the same tile: hWalls(1, 0) and vWalls(0, 1) both map to tile
            // (2, 2).
            EXPECT_LE(blocked.CountSet(), c.walls) << "one tile per wall, some shared";
            // Taking out extra walls can't cut a cell off, so each one must still be reachable.
            EXPECT_EQ(ReachableCells(maze, c.superX, c.superY), c.superX * c.superY);
        }
}

TEST_F(MazeTest, EachWallBlocksTheLowTileOfTheCellOnItsPlusSide) {
    StageData stage;
    FlagGrid blocked(8, 10, false);
    const auto maze = LevelGenerator::GenerateMazeWalls(stage, 4, 5, blocked, {7, 9}, {"Wall_Inside"});
    // Built again from the returned wall grids, so the test holds for whatever maze the seed
    // gives. The wall above cell (1, 0), for example, blocks tile (2, 2).
    FlagGrid expected(8, 10, false);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (maze.hWalls.Get(i, j)) expected.Set(2 * i, 2 * j + 2, true);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j)
            if (maze.vWalls.Get(i, j)) expected.Set(2 * i + 2, 2 * j, true);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 10; ++j) EXPECT_EQ(blocked.Get(i, j), expected.Get(i, j)) << i << "," << j;
    // Walls along x come first, then the turned ones along z.
    ASSERT_FALSE(stage.insideWalls.empty());
    EXPECT_EQ(stage.insideWalls.front().rotation, LevelGenerator::kNoTurn);
    EXPECT_EQ(stage.insideWalls.back().rotation, LevelGenerator::kQuarterTurn);
}

TEST_F(MazeTest, WithoutWallTemplatesTheGridsAreStillCarved) {
    StageData stage;
    FlagGrid blocked(6, 6, false);
    // The carving doesn't depend on templates, so the usual 2 walls of a 3x3 maze remain in the
    // grids. No record is placed and no tile is blocked for them.
    const auto maze = LevelGenerator::GenerateMazeWalls(stage, 3, 3, blocked, {5, 5}, {});
    EXPECT_EQ(maze.vWalls.CountSet() + maze.hWalls.CountSet(), 2);
    EXPECT_TRUE(stage.insideWalls.empty());
    EXPECT_EQ(blocked.CountSet(), 0);
}

TEST_F(MazeTest, UnvisitedNeighboursComeLeftRightBelowAbove) {
    FlagGrid visited(3, 3, false);
    using V = std::vector<glm::ivec2>;
    // "Below" is y - 1. The comparison covers the order as well as the members, and cells outside
    // the grid are left out.
    EXPECT_EQ(LevelGenerator::GetUnvisitedNeighbors({1, 1}, visited, 3, 3), (V{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(LevelGenerator::GetUnvisitedNeighbors({0, 0}, visited, 3, 3), (V{{1, 0}, {0, 1}}));
    visited.Set(2, 1, true);
    EXPECT_EQ(LevelGenerator::GetUnvisitedNeighbors({2, 2}, visited, 3, 3), (V{{1, 2}}));
}

}  // namespace
