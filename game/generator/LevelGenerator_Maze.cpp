// The maze of inner walls: a randomised depth-first carving over cells of
// 2 by 2 tiles, a few extra openings for loops, and a wall on every cell edge
// that still stands.
#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/generator/LevelGenerator.h"

namespace game {

using engine::Random;

namespace {

// Names one wall flag: vertical means vWalls, between cells (i, j) and (i + 1, j); otherwise
// hWalls, between (i, j) and (i, j + 1).
struct WallRef {
    bool vertical;
    int i;
    int j;
};

}  // namespace

// The bounds are tested before visited is read. The order of the four sides decides which cell a
// random index selects, so changing it changes the maze for the same random sequence.
std::vector<glm::ivec2> LevelGenerator::GetUnvisitedNeighbors(glm::ivec2 cell, const FlagGrid& visited, int superX,
                                                              int superY) {
    std::vector<glm::ivec2> result;
    const glm::ivec2 around[4] = {{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
    for (const glm::ivec2& n : around)
        if (n.x >= 0 && n.y >= 0 && n.x < superX && n.y < superY && !visited.Get(n.x, n.y)) result.push_back(n);
    return result;
}

// Needs at least one cell each way for the start to lie in the grid. All walls begin standing and
// are only ever removed; the flags are final before the first wall is placed, so the returned maze
// matches the placement loops.
LevelGenerator::MazeWalls LevelGenerator::GenerateMazeWalls(StageData& myStageData, int superX, int superY,
                                                            FlagGrid& blockedTiles, glm::ivec2 gridOffset,
                                                            const std::vector<std::string>& insideWallsTemplates) {
    MazeWalls maze{FlagGrid(superX - 1, superY, true), FlagGrid(superX, superY - 1, true)};
    FlagGrid visited(superX, superY, false);

    // Carving.
    std::vector<glm::ivec2> stack;
    const int startX = Random::Range(0, superX);
    const int startY = Random::Range(0, superY);
    visited.Set(startX, startY, true);
    stack.push_back({startX, startY});
    // A cell is marked when pushed, so it is pushed once, and popped only when no unvisited
    // neighbour is left. This opens superX * superY - 1 walls and joins every cell by exactly one
    // route.
    while (!stack.empty()) {
        const glm::ivec2 cell = stack.back();
        const std::vector<glm::ivec2> neighbours = GetUnvisitedNeighbors(cell, visited, superX, superY);
        if (neighbours.empty()) {
            stack.pop_back();
            continue;
        }
        const glm::ivec2 next =
            neighbours[static_cast<size_t>(Random::Range(0, static_cast<int>(neighbours.size())))];
        // A wall is stored under the lower of its two cells, hence the - 1 when moving down: (2,
        // 1) to (1, 1) and the way back both clear vWalls(1, 1).
        if (next.x < cell.x)
            maze.vWalls.Set(cell.x - 1, cell.y, false);
        else if (next.x > cell.x)
            maze.vWalls.Set(cell.x, cell.y, false);
        else if (next.y < cell.y)
            maze.hWalls.Set(cell.x, cell.y - 1, false);
        else
            maze.hWalls.Set(cell.x, cell.y, false);
        visited.Set(next.x, next.y, true);
        stack.push_back(next);
    }

    // Loops: knock out a few of the walls a perfect maze leaves.
    const int R = (superX - 1) * (superY - 1);
    const int m = std::max(engine::RoundToInt(0.3f * static_cast<float>(R)), 1);
    // 5 by 5 cells: R = 16, m = 5, min(5, 8, 6) = 5 openings. 8 by 8: R = 49, m = 15, capped at 6.
    // Small mazes ask for 2, and the loop below stops early if fewer walls stand.
    const int extra = m < 2 ? 2 : std::min({m, R / 2, 6});
    std::vector<WallRef> standing;
    for (int i = 0; i < superX - 1; ++i)
        for (int j = 0; j < superY; ++j)
            if (maze.vWalls.Get(i, j)) standing.push_back({true, i, j});
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY - 1; ++j)
            if (maze.hWalls.Get(i, j)) standing.push_back({false, i, j});
    for (int n = 0; n < extra && !standing.empty(); ++n) {
        const int index = Random::Range(0, static_cast<int>(standing.size()));
        const WallRef wall = standing[static_cast<size_t>(index)];
        // Removing the drawn wall keeps it from being drawn twice, so each round opens a new one.
        standing.erase(standing.begin() + index);
        (wall.vertical ? maze.vWalls : maze.hWalls).Set(wall.i, wall.j, false);
    }

    // Placing: walls along x first, then the quarter-turned walls along z.
    auto cx = [superX](int i) { return CellCentre(superX, i); };
    // The 2 added below shifts a wall from the centre of its cell to the edge shared with the next
    // one.
    auto cz = [superY](int j) { return CellCentre(superY, j); };
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY - 1; ++j)
            if (maze.hWalls.Get(i, j))
                PlaceInsideWall(myStageData, insideWallsTemplates, glm::vec3(cx(i), 0.f, cz(j) + 2.f), kNoTurn,
                                blockedTiles, gridOffset);
    for (int i = 0; i < superX - 1; ++i)
        for (int j = 0; j < superY; ++j)
            if (maze.vWalls.Get(i, j))
                PlaceInsideWall(myStageData, insideWallsTemplates, glm::vec3(cx(i) + 2.f, 0.f, cz(j)), kQuarterTurn,
                                blockedTiles, gridOffset);
    return maze;
}

// With no templates it neither places nor blocks anything, though the maze flags still show the
// wall as standing.
void LevelGenerator::PlaceInsideWall(StageData& stageData, const std::vector<std::string>& wallList, glm::vec3 pos,
                                     glm::quat rot, FlagGrid& blockedTiles, glm::ivec2 gridOffset) {
    if (wallList.empty()) return;
    stageData.insideWalls.push_back(Placed(RandomTemplate(wallList), pos, rot));
    const glm::ivec2 t = WorldToGrid(pos, gridOffset);
    // Blocks the single tile at the wall's position, and skips it when that falls outside the
    // grid.
    if (blockedTiles.Inside(t.x, t.y)) blockedTiles.Set(t.x, t.y, true);
}

}  // namespace game
