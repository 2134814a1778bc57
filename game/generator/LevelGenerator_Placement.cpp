// Moving a finished stage from its own frame into the level's frame, and
// fitting it to the stages placed before it.
#include <algorithm>
#include <cmath>

#include "game/generator/LevelGenerator.h"

namespace game {

namespace {

// The shell's identity of wall slots: equal positions and equal rotations.
bool SameSlot(const StageData::PlacedObject& a, const StageData::PlacedObject& b) {
    // Positions match within about 0.00001 units, as the squared distance is compared. The
    // absolute value is needed because a quaternion and its negative describe the same rotation;
    // the limit allows about 0.16 degrees, while a quarter turn gives about 0.707.
    const glm::vec3 d = a.position - b.position;
    return glm::dot(d, d) <= 1e-10f && std::abs(glm::dot(a.rotation, b.rotation)) > 0.999999f;
}

}  // namespace

// Adds the offset to every position list handled below; rotations stay as they are. Offsets add
// up, so call it once per move. A new field with positions must be added here too, or it would
// stay behind in the old frame.
void LevelGenerator::TranslateStageData(StageData& stageData, glm::vec3 offset) {
    auto moveRecords = [offset](std::vector<PlacedObject>& records) {
        for (PlacedObject& record : records) record.position += offset;
    };
    auto movePoints = [offset](std::vector<glm::vec3>& points) {
        for (glm::vec3& point : points) point += offset;
    };
    stageData.DownGround.position += offset;
    for (auto* records : {&stageData.backgroundObjects, &stageData.floorTiles, &stageData.outsideWalls,
                          &stageData.insideWalls, &stageData.doors, &stageData.securityCameras, &stageData.alarms,
                          &stageData.hostages, &stageData.hidingSpot, &stageData.explodingObjects})
        moveRecords(*records);
    movePoints(stageData.walkableWaypoints);
    // Links between nodes are indices, so moving the positions leaves them valid.
    for (WaypointNode& node : stageData.waypointGraph) node.position += offset;
    movePoints(stageData.availableTiles);
    movePoints(stageData.availableCorners);
    for (StageData::EnemyCreatureData& enemy : stageData.EnemyCreatures) {
        enemy.position += offset;
        movePoints(enemy.searchingPath);
    }
}

// Gives the middle of the box around the tile centres, not their average: tiles from x = -3 to x =
// 5 give 1 however they are spread. Without tiles the result is the origin.
glm::vec3 LevelGenerator::CalculateStageCenterFromFloor(const StageData& stageData) {
    if (stageData.floorTiles.empty()) return glm::vec3(0.f);
    // Starting from a real tile keeps the origin out of the box when the stage lies elsewhere.
    glm::vec3 low = stageData.floorTiles.front().position;
    glm::vec3 high = low;
    for (const PlacedObject& tile : stageData.floorTiles) {
        low = glm::min(low, tile.position);
        high = glm::max(high, tile.position);
    }
    return (low + high) / 2.f;
}

// The earlier stage keeps its wall or door and this stage gives up its own. All stages must
// already share one frame, and stageData must not be among earlierStages, or its walls would match
// themselves.
void LevelGenerator::DropWallsOnWalledSlots(StageData& stageData, const std::vector<StageData>& earlierStages) {
    auto walledEarlier = [&earlierStages](const PlacedObject& wall) {
        for (const StageData& earlier : earlierStages)
            for (const auto* records : {&earlier.outsideWalls, &earlier.doors})
                for (const PlacedObject& taken : *records)
                    if (SameSlot(wall, taken)) return true;
        return false;
    };
    // The removed walls are kept aside because their devices can be matched only after the scan,
    // when the walls are gone from the stage.
    std::vector<PlacedObject> dropped;
    std::erase_if(stageData.outsideWalls, [&](const PlacedObject& wall) {
        if (!walledEarlier(wall)) return false;
        dropped.push_back(wall);
        return true;
    });
    // Alarms and cameras stand at their wall's own position and rotation.
    auto onDroppedWall = [&dropped](const PlacedObject& device) {
        return std::any_of(dropped.begin(), dropped.end(),
                           [&device](const PlacedObject& wall) { return SameSlot(device, wall); });
    };
    std::erase_if(stageData.alarms, onDroppedWall);
    std::erase_if(stageData.securityCameras, onDroppedWall);
}

}  // namespace game
