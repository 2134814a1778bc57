// Object placement: alarms and cameras on walls with a camera mount,
// exploding objects next to the enemies, hostages in corners of the maze and
// a hiding spot near a door, each kept apart from what the stage already holds.
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "game/generator/LevelGenerator.h"
#include "game/enemies/WallTemp.h"

namespace game {

// Returns the walls whose template prototype has a WallTemp with _securityCameraPlace set, outside
// walls before inside walls. Each record is paired with its WallTemp, and a wall whose prototype
// or component is missing is left out.
std::vector<LevelGenerator::MountableWall> LevelGenerator::GetWallsForObjects(const StageData& stageData) {
    std::vector<MountableWall> walls;
    // A stage uses a few wall templates many times: inspect each one once.
    std::vector<std::pair<std::string_view, const WallTemp*>> inspected;
    // The list keeps views, not copies, of the names, so the strings passed in must stay alive and
    // in place until this method returns.
    auto wallTempOf = [&inspected](const std::string& name) {
        for (const auto& [seen, wall] : inspected)
            if (seen == name) return wall;
        const engine::GameObject* prototype = engine::Templates::Prototype(name);
        const WallTemp* wall = prototype ? prototype->GetComponent<WallTemp>() : nullptr;
        // A null result is stored too, so a template without a WallTemp is not looked up again for
        // its next record.
        inspected.emplace_back(name, wall);
        return wall;
    };
    auto collect = [&](const std::vector<PlacedObject>& records) {
        for (const PlacedObject& record : records) {
            const WallTemp* wall = wallTempOf(record.objectTemplate);
            if (wall && wall->_securityCameraPlace) walls.push_back({record, wall});
        }
    };
    collect(stageData.outsideWalls);
    collect(stageData.insideWalls);
    return walls;
}

// Picks up to count walls and puts a random template on each. A picked wall leaves availableWalls,
// so a later call with the same list cannot put a second device on it.
void LevelGenerator::AddPlacedObjectsOnWalls(std::vector<PlacedObject>& target,
                                             const std::vector<std::string>& templates,
                                             std::vector<MountableWall>& availableWalls, int count,
                                             std::vector<glm::vec3>& placedItems, float minDist) {
    if (count <= 0 || templates.empty() || availableWalls.empty()) return;
    const std::vector<MountableWall> chosen = SelectSpacedPositions(
        availableWalls, count, minDist, [](const MountableWall& w) { return w.wall.position; }, placedItems);
    // chosen is a list of its own, so erasing from availableWalls inside the loop does not disturb
    // the iteration.
    for (const MountableWall& wall : chosen) {
        // Wall records of one stage stand at distinct places.
        std::erase_if(availableWalls,
                      [&wall](const MountableWall& w) { return w.wall.position == wall.wall.position; });
        // The device takes over the wall's position and rotation unchanged. DropWallsOnWalledSlots
        // compares exactly these two values to find the devices of a removed wall.
        target.push_back(Placed(RandomTemplate(templates), wall.wall.position, wall.wall.rotation));
        placedItems.push_back(wall.wall.position);
    }
}

// Works like AddPlacedObjectsOnWalls for free positions, with one rotation shared by all objects.
// availablePositions shrinks and placedItems grows with each object, so pass a copy if the full
// list is still needed.
void LevelGenerator::AddPlacedObjects(std::vector<PlacedObject>& target, const std::vector<std::string>& templates,
                                      std::vector<glm::vec3>& availablePositions, int count, glm::quat rotation,
                                      std::vector<glm::vec3>& placedItems, float minDist) {
    if (count <= 0 || templates.empty() || availablePositions.empty()) return;
    const std::vector<glm::vec3> chosen = SelectSpacedPositions(
        availablePositions, count, minDist, [](const glm::vec3& p) { return p; }, &placedItems);
    for (const glm::vec3& position : chosen) {
        // The result of find goes straight to erase, so a chosen position must still be in the
        // list and compare exactly equal to its entry.
        availablePositions.erase(std::find(availablePositions.begin(), availablePositions.end(), position));
        target.push_back(Placed(RandomTemplate(templates), position, rotation));
        placedItems.push_back(position);
    }
}

// Lists the unblocked tiles column by column. The centres come from the same TileCentre call as in
// GenerateFloorTiles, so with equal offsets both methods give the same positions for a tile.
std::vector<glm::vec3> LevelGenerator::GetAvailableTiles(glm::ivec2 stageSize, const FlagGrid& blockedTiles,
                                                         float offsetTileX, float offsetTileZ) {
    std::vector<glm::vec3> tiles;
    for (int i = 0; i < stageSize.x; ++i)
        for (int j = 0; j < stageSize.y; ++j)
            if (!blockedTiles.Get(i, j)) tiles.push_back(TileCentre(i, j, offsetTileX, offsetTileZ));
    return tiles;
}

// Greedy choice: each round takes the candidate with the shortest distance to its nearest target,
// leaving out those closer than minDist to an earlier pick or to an avoided item. The result may
// hold fewer than numToSelect positions, and it is empty when there are no targets.
std::vector<glm::vec3> LevelGenerator::SelectPositionsNearTargets(const std::vector<glm::vec3>& candidates,
                                                                  const std::vector<glm::vec3>& targets,
                                                                  int numToSelect, float minDist,
                                                                  const std::vector<glm::vec3>* avoidItems) {
    std::vector<glm::vec3> pool = candidates;
    // The search below keeps the first of equally good candidates, so shuffling the pool makes the
    // choice among ties random.
    ShuffleList(pool);
    std::vector<glm::vec3> result;
    // The comparison is strict: with minDist 4 a point 2 away is refused, while one exactly 4 away
    // is accepted.
    auto tooClose = [minDist](glm::vec3 p, const std::vector<glm::vec3>& others) {
        for (const glm::vec3& o : others)
            if (glm::distance(p, o) < minDist) return true;
        return false;
    };
    while (static_cast<int>(result.size()) < numToSelect && !pool.empty()) {
        int best = -1;
        float bestScore = kLargestFloat;
        for (size_t e = 0; e < pool.size(); ++e) {
            const glm::vec3 p = pool[e];
            // This has to be tested again in each round, because the pick of the previous round
            // can rule out candidates that were still allowed then.
            if (tooClose(p, result) || (avoidItems && tooClose(p, *avoidItems))) continue;
            float score = kLargestFloat;
            // Without targets the score stays at kLargestFloat, which does not beat the equal
            // starting value of bestScore, so nothing is picked.
            for (const glm::vec3& t : targets) score = std::min(score, glm::distance(p, t));
            if (score < bestScore) {
                best = static_cast<int>(e);
                bestScore = score;
            }
        }
        // Candidates may remain in the pool here, but all of them are too close to something, and
        // another round would find the same.
        if (best < 0) break;
        result.push_back(pool[static_cast<size_t>(best)]);
        pool.erase(pool.begin() + best);
    }
    return result;
}

// Finds floor tiles with exactly two walls that meet at a right angle. Maze walls are first spread
// from cells of 2 by 2 tiles onto tile edges, then the openings of the outer boundary are marked,
// and finally the four edges of each floor tile are counted. The stage must still be centred on
// its own origin, so call this before TranslateStageData.
std::vector<glm::vec3> LevelGenerator::GetCornerTiles(const StageData& stageData, glm::ivec2 gridOffset,
                                                      glm::ivec2 houseSize, const FlagGrid& vWalls,
                                                      const FlagGrid& hWalls, int superX, int superY, int s,
                                                      int entrySide) {
    const int W = houseSize.x;
    const int H = houseSize.y;

    // Tile edges from the maze: acrossZ(i, r) is a wall between rows r and
    // r + 1 in column i; acrossX(c, j) one between columns c and c + 1 in row j.
    FlagGrid acrossZ(W, H, false);
    FlagGrid acrossX(W, H, false);
    // Cell row j covers tile rows 2 * j and 2 * j + 1, so its wall lies behind the second one. For
    // example, hWalls(1, 0) marks columns 2 and 3 at row 1, the edge between tile rows 1 and 2.
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY - 1; ++j)
            if (hWalls.Get(i, j))
                for (int column : {2 * i, 2 * i + 1})
                    if (column < W) acrossZ.Set(column, 2 * j + 1, true);
    // The same for walls between cell columns: vWalls(1, 0) marks column 3 in rows 0 and 1, the
    // edge between tile columns 3 and 4. The test against W - 1 keeps the mark on an inner edge,
    // since the boundary is handled through open.
    for (int i = 0; i < superX - 1; ++i)
        for (int j = 0; j < superY; ++j)
            if (vWalls.Get(i, j) && 2 * i + 1 < W - 1)
                for (int row : {2 * j, 2 * j + 1})
                    if (row < H) acrossX.Set(2 * i + 1, row, true);

    // Openings of the outer boundary, by side: columns for sides 0 and 1, rows for 2 and 3.
    std::vector<bool> open[4] = {std::vector<bool>(static_cast<size_t>(W), false),
                                 std::vector<bool>(static_cast<size_t>(W), false),
                                 std::vector<bool>(static_cast<size_t>(H), false),
                                 std::vector<bool>(static_cast<size_t>(H), false)};
    // A later stage gets no outer walls of its own on its entry side, see GenerateWallsAndDoors,
    // so that whole side counts as open and its edge tiles gain no wall from it.
    if (s > 0 && entrySide >= 0 && entrySide < 4) open[entrySide].assign(open[entrySide].size(), true);
    for (const PlacedObject& door : stageData.doors) {
        // Unturned doors stand in the far or near side and run along x; the turned ones stand in
        // the right or left side. The sign of the position then tells the two sides apart, which
        // works because the stage is centred on the origin.
        if (engine::Approximately(engine::EulerAngles(door.rotation).y, 0.f)) {
            std::vector<bool>& side = open[door.position.z > 0.f ? kSideFar : kSideNear];
            for (int i = 0; i < W; ++i) {
                // Tiles are 2 wide and centred on the origin: W = 4 gives the centres -3, -1, 1
                // and 3.
                const float centre = static_cast<float>(2 * i - (W - 1));
                // A door fills a slot of length 4, so it opens the tiles within 2 of its centre. A
                // door at x = -2 covers -4 to 0 and opens columns 0 and 1. The extra 0.01 absorbs
                // rounding.
                if (centre >= door.position.x - 2.f - 0.01f && centre <= door.position.x + 2.f + 0.01f)
                    side[static_cast<size_t>(i)] = true;
            }
        } else {
            // The same test along z for doors in the right and left sides, with rows in place of
            // columns.
            std::vector<bool>& side = open[door.position.x > 0.f ? kSideRight : kSideLeft];
            for (int j = 0; j < H; ++j) {
                const float centre = static_cast<float>(2 * j - (H - 1));
                if (centre >= door.position.z - 2.f - 0.01f && centre <= door.position.z + 2.f + 0.01f)
                    side[static_cast<size_t>(j)] = true;
            }
        }
    }

    std::vector<glm::vec3> corners;
    for (const PlacedObject& tile : stageData.floorTiles) {
        const glm::ivec2 t = WorldToGrid(tile.position, gridOffset);
        const int i = t.x;
        const int j = t.y;
        // The indices are used below without further checks, so a tile outside the grid must be
        // skipped first.
        if (i < 0 || j < 0 || i >= W || j >= H) continue;
        // On the boundary a wall is assumed unless the side is open there; elsewhere the maze edge
        // decides. An edge is stored under its lower index, so the wall on the minus side is read
        // at j - 1 or i - 1.
        const bool plusZ = j == H - 1 ? !open[kSideFar][static_cast<size_t>(i)] : acrossZ.Get(i, j);
        const bool minusZ = j == 0 ? !open[kSideNear][static_cast<size_t>(i)] : acrossZ.Get(i, j - 1);
        const bool plusX = i == W - 1 ? !open[kSideRight][static_cast<size_t>(j)] : acrossX.Get(i, j);
        const bool minusX = i == 0 ? !open[kSideLeft][static_cast<size_t>(j)] : acrossX.Get(i - 1, j);
        const int walls = plusZ + minusZ + plusX + minusX;
        // One wall on each axis makes a corner. Two facing walls form a corridor and have none on
        // the other axis, and a dead end has three walls, so both are refused.
        if (walls == 2 && (plusZ || minusZ) && (plusX || minusX)) corners.push_back(tile.position);
    }
    return corners;
}

// Fills the stage in a fixed order: exploding objects, hostages, cameras, hiding spots.
// placedItems grows with each object, so later steps see what earlier ones placed. Enemies, floor
// tiles, doors and walkable waypoints must already be in the stage, since they serve as targets or
// candidates here.
void LevelGenerator::PlaceStageObjects(StageData& stage, const LevelDesign& design, const StageConfig& config,
                                       const FlagGrid& blockedTiles, const MazeWalls& maze, glm::ivec2 gridOffset,
                                       int k, int entrySide, std::vector<MountableWall>& mountableWalls,
                                       std::vector<glm::vec3>& placedItems) {
    const glm::ivec2 size = config.stageSize;

    // Exploding objects next to the enemies.
    stage.availableTiles = GetAvailableTiles(size, blockedTiles, TileOffset(size.x), TileOffset(size.y));
    if (!design.explodingObjects_Templates.empty()) {
        std::vector<glm::vec3> targets;
        // A stage without enemies leaves this list empty, and then no exploding object is placed.
        for (const auto& enemy : stage.EnemyCreatures) targets.push_back(enemy.position);
        // The selection runs once before the loop starts, so adding to placedItems in the body
        // does not change which positions are visited.
        for (const glm::vec3& position :
             SelectPositionsNearTargets(stage.availableTiles, targets, config.numExplodingItems, 4.f, &placedItems)) {
            stage.explodingObjects.push_back(Placed(RandomTemplate(design.explodingObjects_Templates), position, kNoTurn));
            placedItems.push_back(position);
        }
    }

    // Hostages in corners, facing -z.
    stage.availableCorners =
        GetCornerTiles(stage, gridOffset, size, maze.vWalls, maze.hWalls, size.x / 2, size.y / 2, k, entrySide);
    // AddPlacedObjects removes the corners it uses, so it works on a copy and
    // stage.availableCorners keeps the full list.
    std::vector<glm::vec3> corners = stage.availableCorners;
    AddPlacedObjects(stage.hostages, design.hostage_Templates, corners, config.numHostages, kHalfTurn, placedItems,
                     8.f);

    // Cameras on the walls nearest the hostages, then spaced on the remaining walls.
    const int nearHostages = std::min(config.numSecurityCameras, static_cast<int>(stage.hostages.size()));
    // With 3 cameras and 2 hostages, two cameras go to the hostages here and one is left for the
    // spaced placement below.
    if (!design.securityCamera_Templates.empty()) {
        // One camera per hostage, in list order. A wall is used up by its camera, so two hostages
        // side by side get different walls, and the loop ends early when the walls run out.
        for (int h = 0; h < nearHostages && !mountableWalls.empty(); ++h) {
            const glm::vec3 hostage = stage.hostages[static_cast<size_t>(h)].position;
            size_t nearest = 0;
            for (size_t w = 1; w < mountableWalls.size(); ++w)
                if (glm::distance(mountableWalls[w].wall.position, hostage) <
                    glm::distance(mountableWalls[nearest].wall.position, hostage))
                    nearest = w;
            // Taken as a copy, because the erase below destroys or overwrites the element it comes
            // from.
            const PlacedObject wall = mountableWalls[nearest].wall;
            mountableWalls.erase(mountableWalls.begin() + static_cast<std::ptrdiff_t>(nearest));
            stage.securityCameras.push_back(
                Placed(RandomTemplate(design.securityCamera_Templates), wall.position, wall.rotation));
            placedItems.push_back(wall.position);
        }
    }
    if (config.numSecurityCameras - nearHostages >= 1 && !mountableWalls.empty())
        AddPlacedObjectsOnWalls(stage.securityCameras, design.securityCamera_Templates, mountableWalls,
                                config.numSecurityCameras - nearHostages, placedItems, 3.f);

    // A hiding spot on a waypoint near a door.
    if (!design.hidingSpot_Templates.empty()) {
        // The doors are the targets and the walkable waypoints the candidates, so a stage without
        // doors gets no hiding spot.
        std::vector<glm::vec3> doors;
        for (const PlacedObject& door : stage.doors) doors.push_back(door.position);
        for (const glm::vec3& position :
             SelectPositionsNearTargets(stage.walkableWaypoints, doors, config.numHideSpots, 4.f, &placedItems)) {
            stage.hidingSpot.push_back(Placed(RandomTemplate(design.hidingSpot_Templates), position, kNoTurn));
            placedItems.push_back(position);
        }
    }
}

}  // namespace game
