// Moving a finished stage into the level's frame and fitting it to the
// stages before it.
#include <gtest/gtest.h>

#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::LevelGenerator;
using game::StageData;

namespace {

class PlacementTest : public test::GeneratorTest {};

// Every record starts at (1, 0, 2), so one expected position, (5, 1, -18), serves the whole test.
// What must stay put matters as much as what moves: other objects, bosses, the stage centre and
// the stage size keep their values.
TEST_F(PlacementTest, TranslateMovesEveryPositionAndNothingElse) {
    // The offset differs from zero on each axis, so a shift that left out one component would
    // show.
    const glm::vec3 offset{4, 1, -20};
    StageData stage;
    const StageData::PlacedObject record{"T", {1, 0, 2}, glm::vec3(0.f), LevelGenerator::kQuarterTurn};
    // The same record goes into eleven lists, but the matching loop after the move checks ten:
    // otherObjects is left out there because it has to keep its place.
    for (auto* list : {&stage.backgroundObjects, &stage.floorTiles, &stage.outsideWalls, &stage.insideWalls,
                       &stage.doors, &stage.securityCameras, &stage.alarms, &stage.hostages, &stage.hidingSpot,
                       &stage.explodingObjects, &stage.otherObjects})
        list->push_back(record);
    // The height of the ground is shifted too, from -0.1 to 0.9, while its scale is an extent and
    // stays.
    stage.DownGround = {"DownGround", {0, -0.1f, 0}, {6, 200, 8}, LevelGenerator::kNoTurn};
    stage.walkableWaypoints = {{1, 0, 2}};
    stage.availableTiles = {{1, 0, 2}};
    stage.availableCorners = {{1, 0, 2}};
    game::WaypointNode node;
    node.position = {1, 0, 2};
    node.connectedIndices = {0};
    stage.waypointGraph = {node};
    stage.EnemyCreatures = {{"Enemy_Guard", {1, 0, 2}, {{1, 0, 2}, {3, 0, 2}}}};
    // Bosses begin as an exact copy of the creatures, so the two different results below can come
    // only from how the move treats each list.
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
    EXPECT_EQ(stage.waypointGraph.front().position, moved);
    // Links are indices into the stage's own graph and not places, so a move must not touch them.
    EXPECT_EQ(stage.waypointGraph.front().connectedIndices, std::vector<int32_t>{0});
    EXPECT_EQ(stage.EnemyCreatures.front().position, moved);
    // The points of a patrol path are absolute, not relative to the enemy, so each one moves: (3,
    // 0, 2) becomes (7, 1, -18). Left behind, they would send the enemy back to the origin's
    // frame.
    EXPECT_EQ(stage.EnemyCreatures.front().searchingPath,
              (std::vector<glm::vec3>{moved, glm::vec3(3, 0, 2) + offset}));
    EXPECT_EQ(stage.EnemyBosses.front().position, glm::vec3(1, 0, 2));
    // The centre is neither shifted nor worked out again from the floor. A caller that wants it to
    // match the moved tiles has to set it itself.
    EXPECT_EQ(stage.StageCenter, glm::vec3(5, 5, 5));
    EXPECT_EQ(stage.StageSize, glm::vec3(6, 0, 8));
}

TEST_F(PlacementTest, StageCentreIsTheMiddleOfTheFloor) {
    StageData stage;
    // A stage without floor tiles has its centre at the origin, so there is no division by a count
    // of zero.
    EXPECT_EQ(LevelGenerator::CalculateStageCenterFromFloor(stage), glm::vec3(0.f));
    LevelGenerator::GenerateFloorTiles(stage, "Tile_Floor", {6, 12}, 5.f, 11.f);
    // Sizes are half extents in world units. Leaving through side 0 adds both depths along z, 8 +
    // 12 = 20.
    const glm::vec3 offset = LevelGenerator::CalculateStageOffset(0, {6, 8}, {6, 12}, glm::vec3(0.f));
    LevelGenerator::TranslateStageData(stage, offset);
    // The tiles ran from z -11 to 11 and now run from 9 to 31, which puts their middle at 20.
    EXPECT_EQ(LevelGenerator::CalculateStageCenterFromFloor(stage), glm::vec3(0, 0, 20));
}

// Stages leave right, up, then left: the fourth lies on top of the first,
// and the slots of the edge they share were walled by both.
TEST_F(PlacementTest, ATurnedBackStageLeavesTheSharedEdgeToTheEarlierStage) {
    const game::LevelDesign design = test::FixtureDesign();
    game::LevelData level;
    level.StagesData.resize(1);
    StageData& first = level.StagesData[0];
    // The first stage gets a wall on each of its 8 + 6 = 14 slots and no door, so any slot the
    // last stage shares with it is sure to be taken.
    for (const auto& slot : LevelGenerator::GenerateOuterWalls({8, 6}, 4.f))
        first.outsideWalls.push_back({"Wall_Outside", slot.position, glm::vec3(0.f), slot.rotation});

    // Each offset builds on the one before: right by 8 + 8 gives (16, 0, 0), far by 6 + 10 gives
    // (16, 0, 16), and left by 8 + 10 gives (-2, 0, 16).
    const glm::vec3 second = LevelGenerator::CalculateStageOffset(2, {8, 6}, {8, 6}, glm::vec3(0.f));
    const glm::vec3 third = LevelGenerator::CalculateStageOffset(0, {8, 6}, {8, 10}, second);
    const glm::vec3 offset = LevelGenerator::CalculateStageOffset(3, {8, 10}, {10, 10}, third);
    ASSERT_EQ(offset, glm::vec3(-2, 0, 16)) << "x from -12 to 8, its near edge on the first stage's far edge";
    StageData last;
    LevelGenerator::GenerateWallsAndDoors(last, design, {10, 10}, 3, 4, 2, 0);
    // Devices on two near-side walls, one over the shared edge (level x 2)
    // and one beyond the first stage (level x -10), and on a far-side wall.
    auto wallAt = [&last](glm::vec3 p) {
        // Slots lie on whole numbers, so comparing floats exactly is enough. The wall is returned
        // as a copy, which stays valid when walls are dropped from the list later.
        for (const auto& wall : last.outsideWalls)
            if (wall.position == p) return wall;
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing wall is
        // recorded as a failure and an empty record lets the test go on.
        ADD_FAILURE() << "no wall at " << p.x << "," << p.z;
        return StageData::PlacedObject{};
    };
    const auto shared = wallAt({4, 0, -10});
    const auto beyond = wallAt({-8, 0, -10});
    const auto far = wallAt({-8, 0, 10});
    last.alarms = {{"Alarm_Lamp", shared.position, glm::vec3(0.f), shared.rotation}};
    last.securityCameras = {{"SecurityCamera", beyond.position, glm::vec3(0.f), beyond.rotation},
                            {"SecurityCamera", far.position, glm::vec3(0.f), far.rotation}};
    const size_t walls = last.outsideWalls.size();

    LevelGenerator::TranslateStageData(last, offset);
    // The drop compares positions, so the stage must already be in the level's frame. It must also
    // not be in the level's list yet, or it would meet its own walls there.
    LevelGenerator::DropWallsOnWalledSlots(last, level.StagesData);
    // Growing the list may move its elements, so the reference `first` must not be used from here
    // on.
    level.StagesData.push_back(last);

    // The near side has slots at x -8, -4, 0, 4 and 8, which are -10, -6, -2, 2 and 6 in the
    // level. The first stage's far side has -6, -2, 2 and 6, so only the wall at -10 survives.
    EXPECT_EQ(last.outsideWalls.size(), walls - 4) << "the four shared slots";
    EXPECT_TRUE(test::DoubledWallSlots(level).empty());
    // The first stage sits at the origin, so its slots can be made again and used as level
    // positions without a shift.
    for (const auto& slot : LevelGenerator::GenerateOuterWalls({8, 6}, 4.f))
        if (slot.side == LevelGenerator::kSideFar) {
            int held = 0;
            // Counting over both stages catches either mistake: 2 is a doubled wall, 0 is a gap
            // where both walls were dropped.
            for (const StageData& stage : level.StagesData)
                for (const auto& wall : stage.outsideWalls) held += wall.position == slot.position;
            EXPECT_EQ(held, 1) << "slot at x " << slot.position.x;
        }
    EXPECT_TRUE(last.alarms.empty()) << "its wall was dropped";
    ASSERT_EQ(last.securityCameras.size(), 2u);
    // Cameras whose walls remain keep their order and carry the stage's offset.
    EXPECT_EQ(last.securityCameras[0].position, beyond.position + offset);
    EXPECT_EQ(last.securityCameras[1].position, far.position + offset);
}

}  // namespace
