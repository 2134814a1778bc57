// Moving a finished stage into the level's frame.
#include <gtest/gtest.h>

#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::LevelGenerator;
using game::StageData;

namespace {

class PlacementTest : public test::GeneratorTest {};

TEST_F(PlacementTest, TranslateMovesEveryPositionAndNothingElse) {
    const glm::vec3 offset{4, 1, -20};
    StageData stage;
    const StageData::PlacedObject record{"T", {1, 0, 2}, glm::vec3(0.f), LevelGenerator::kQuarterTurn};
    for (auto* list : {&stage.backgroundObjects, &stage.floorTiles, &stage.outsideWalls, &stage.insideWalls,
                       &stage.doors, &stage.securityCameras, &stage.alarms, &stage.hostages, &stage.hidingSpot,
                       &stage.explodingObjects, &stage.otherObjects})
        list->push_back(record);
    stage.DownGround = {"DownGround", {0, -0.1f, 0}, {6, 200, 8}, LevelGenerator::kNoTurn};
    stage.walkableWaypoints = {{1, 0, 2}};
    stage.availableTiles = {{1, 0, 2}};
    stage.availableCorners = {{1, 0, 2}};
    auto node = std::make_shared<game::WaypointNode>();
    node->position = {1, 0, 2};
    node->connectedIndices = {0};
    stage.waypointGraph = {node};
    stage.EnemyCreatures = {{"Enemy_Guard", {1, 0, 2}, {{1, 0, 2}, {3, 0, 2}}}};
    stage.EnemyBosses = stage.EnemyCreatures;
    stage.StageCenter = {5, 5, 5};
    stage.StageSize = {6, 0, 8};

    LevelGenerator::TranslateStageData(stage, offset);
    const glm::vec3 moved = glm::vec3(1, 0, 2) + offset;
    for (auto* list : {&stage.backgroundObjects, &stage.floorTiles, &stage.outsideWalls, &stage.insideWalls,
                       &stage.doors, &stage.securityCameras, &stage.alarms, &stage.hostages, &stage.hidingSpot,
                       &stage.explodingObjects}) {
        EXPECT_EQ(list->front().position, moved);
        EXPECT_EQ(list->front().rotation, LevelGenerator::kQuarterTurn);
        EXPECT_EQ(list->front().scale, glm::vec3(0.f));
    }
    EXPECT_EQ(stage.otherObjects.front().position, record.position);
    EXPECT_EQ(stage.DownGround.position, glm::vec3(0, -0.1f, 0) + offset);
    EXPECT_EQ(stage.DownGround.scale, glm::vec3(6, 200, 8));
    EXPECT_EQ(stage.walkableWaypoints.front(), moved);
    EXPECT_EQ(stage.availableTiles.front(), moved);
    EXPECT_EQ(stage.availableCorners.front(), moved);
    EXPECT_EQ(stage.waypointGraph.front()->position, moved);
    EXPECT_EQ(stage.waypointGraph.front()->connectedIndices, std::vector<int32_t>{0});
    EXPECT_EQ(stage.EnemyCreatures.front().position, moved);
    EXPECT_EQ(stage.EnemyCreatures.front().searchingPath,
              (std::vector<glm::vec3>{moved, glm::vec3(3, 0, 2) + offset}));
    EXPECT_EQ(stage.EnemyBosses.front().position, glm::vec3(1, 0, 2));
    EXPECT_EQ(stage.StageCenter, glm::vec3(5, 5, 5));
    EXPECT_EQ(stage.StageSize, glm::vec3(6, 0, 8));
}

TEST_F(PlacementTest, StageCentreIsTheMiddleOfTheFloor) {
    StageData stage;
    EXPECT_EQ(LevelGenerator::CalculateStageCenterFromFloor(stage), glm::vec3(0.f));
    LevelGenerator::GenerateFloorTiles(stage, "Tile_Floor", {6, 12}, 5.f, 11.f);
    const glm::vec3 offset = LevelGenerator::CalculateStageOffset(0, {6, 8}, {6, 12}, glm::vec3(0.f));
    LevelGenerator::TranslateStageData(stage, offset);
    EXPECT_EQ(LevelGenerator::CalculateStageCenterFromFloor(stage), glm::vec3(0, 0, 20));
}

}  // namespace
