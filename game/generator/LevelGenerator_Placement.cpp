// Moving a finished stage from its own frame into the level's frame.
#include <algorithm>

#include "game/generator/LevelGenerator.h"

namespace game {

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
    for (auto& node : stageData.waypointGraph) node->position += offset;
    movePoints(stageData.availableTiles);
    movePoints(stageData.availableCorners);
    for (StageData::EnemyCreatureData& enemy : stageData.EnemyCreatures) {
        enemy.position += offset;
        movePoints(enemy.searchingPath);
    }
}

glm::vec3 LevelGenerator::CalculateStageCenterFromFloor(const StageData& stageData) {
    if (stageData.floorTiles.empty()) return glm::vec3(0.f);
    glm::vec3 low = stageData.floorTiles.front().position;
    glm::vec3 high = low;
    for (const PlacedObject& tile : stageData.floorTiles) {
        low = glm::min(low, tile.position);
        high = glm::max(high, tile.position);
    }
    return (low + high) / 2.f;
}

}  // namespace game
