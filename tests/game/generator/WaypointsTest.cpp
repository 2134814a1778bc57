// Waypoints from the maze, the order of graph edges, position keys and the
// level graph that bridges the stages.
#include <gtest/gtest.h>

#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::FlagGrid;
using game::LevelGenerator;
using game::StageData;

namespace {

class WaypointsTest : public test::GeneratorTest {};

// Follows a node's links in their stored order and returns places instead of indices, so a test
// can state the neighbours without knowing how the list is numbered.
std::vector<glm::vec3> LinkedPositions(const game::WaypointGraph& graph, const game::WaypointNode& node) {
    std::vector<glm::vec3> out;
    for (int32_t n : game::ConnectedPoints(graph, node)) out.push_back(graph[static_cast<size_t>(n)].position);
    return out;
}

TEST_F(WaypointsTest, OpenThreeByThreeGridListsCentresThenPassages) {
    // False means no wall, so each pair of neighbouring cells is joined. The first grid has 2 by 3
    // entries for neighbours along x, the second 3 by 2 for neighbours along z.
    const FlagGrid vWalls(2, 3, false), hWalls(3, 2, false);
    const auto points = LevelGenerator::GenerateWaypoints(3, 3, vWalls, hWalls);
    // Nine centres, six passages along x and six along z make 21. Centres are 4 apart with z
    // running fastest, so the cell in column x and row z has index 3x + z.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0], glm::vec3(-4, 0, -4));
    EXPECT_EQ(points[1], glm::vec3(-4, 0, 0));
    EXPECT_EQ(points[8], glm::vec3(4, 0, 4));
    EXPECT_EQ(points[9], glm::vec3(-2, 0, -4));   // first passage along x
    EXPECT_EQ(points[15], glm::vec3(-4, 0, -2));  // first passage along z

    StageData stage;
    // The graph gets the same wall grids as the points, so the number of a point is also the
    // number of its node.
    LevelGenerator::BuildWaypointGraph(stage, points, 3, 3, vWalls, hWalls);
    ASSERT_EQ(stage.waypointGraph.size(), 21u);
    EXPECT_TRUE(test::GraphIsSound(stage.waypointGraph));
    using V = std::vector<glm::vec3>;
    // The middle centre: passages to -x, +x, -z, +z.
    EXPECT_EQ(LinkedPositions(stage.waypointGraph, stage.waypointGraph[4]), (V{{-2, 0, 0}, {2, 0, 0}, {0, 0, -2}, {0, 0, 2}}));
    // A passage point lists the centre with the smaller index first.
    EXPECT_EQ(stage.waypointGraph[10].connectedIndices, (std::vector<int32_t>{1, 4}));
    // Point 16 is at (-4, 0, 2), between centre 1 at z 0 and centre 2 at z 4.
    EXPECT_EQ(stage.waypointGraph[16].connectedIndices, (std::vector<int32_t>{1, 2}));
}

TEST_F(WaypointsTest, CarvedSmallestStageHasNineteenWaypoints) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        StageData stage;
        FlagGrid blocked(6, 6, false);
        const auto maze = LevelGenerator::GenerateMazeWalls(stage, 3, 3, blocked, {5, 5}, {});
        const auto points = LevelGenerator::GenerateWaypoints(3, 3, maze.vWalls, maze.hWalls);
        // Nine centres leave ten open passages out of twelve. Joining nine cells takes eight, so
        // two more are open and the maze has loops, whatever the seed.
        EXPECT_EQ(points.size(), 19u);
        LevelGenerator::BuildWaypointGraph(stage, points, 3, 3, maze.vWalls, maze.hWalls);
        EXPECT_TRUE(test::GraphIsSound(stage.waypointGraph));
        EXPECT_TRUE(test::GraphIsConnected(stage.waypointGraph));
    }
}

TEST_F(WaypointsTest, PosKeyJoinsRoundedHundredths) {
    struct Case {
        glm::vec3 v;
        float grid;
        LevelGenerator::GridKey key;
    };
    // Each component is divided by the grid and rounded with halves to even: -0.006 becomes -0.6
    // and then -1, while 2.5 on a grid of 1 becomes 2 and 3.5 becomes 4. Places that differ by a
    // tiny rounding error can thus share a key.
    const Case cases[] = {
        {{2, 0, -4}, 0.01f, {200, 0, -400}},
        {{-2.5f, 0, 12.34f}, 0.01f, {-250, 0, 1234}},
        {{0.004f, 1, -0.006f}, 0.01f, {0, 100, -1}},
        {{2.5f, 3.5f, -2.5f}, 1.f, {2, 4, -2}},
    };
    for (const Case& c : cases) EXPECT_TRUE(LevelGenerator::PosKey(c.v, c.grid) == c.key) << c.v.x << " " << c.v.z;
}

// Builds a stage whose nodes form a chain in the given order, with indices counted from 0 within
// the stage. The last door in the list is the one the level graph takes as the exit.
StageData StageWithNodes(std::vector<glm::vec3> positions, std::vector<glm::vec3> doors) {
    StageData stage;
    for (size_t i = 0; i < positions.size(); ++i) {
        game::WaypointNode node;
        node.position = positions[i];
        if (i > 0) node.connectedIndices.push_back(static_cast<int32_t>(i - 1));
        if (i + 1 < positions.size()) node.connectedIndices.push_back(static_cast<int32_t>(i + 1));
        stage.waypointGraph.push_back(node);
    }
    stage.walkableWaypoints = positions;
    for (glm::vec3 d : doors) stage.doors.push_back({"Door_Wall", d, glm::vec3(0.f), LevelGenerator::kNoTurn});
    return stage;
}

TEST_F(WaypointsTest, LevelGraphShiftsStageIndicesAndBridgesAtExitDoors) {
    game::LevelData level;
    level.StagesData = {
        StageWithNodes({{0, 0, 0}, {2, 0, 0}}, {{0, 0, -5}, {1, 0, 0}}),  // exit door halfway: the first node wins
        StageWithNodes({{10, 0, 0}, {12, 0, 0}, {14, 0, 0}}, {{14, 0, 3}}),
        StageWithNodes({}, {{30, 0, 0}}),  // no nodes: no bridge on either side, no shift
        StageWithNodes({{40, 0, 1}, {40, 0, -1}}, {{50, 0, 0}}),
    };
    LevelGenerator::BuildGlobalWaypointGraph(level);
    const auto& all = level.allWaypointGraph;
    // The stages hold 2, 3, 0 and 2 nodes, so their indices start at 0, 2, 5 and 5. The single
    // bridge is appended after these seven as node 7, which leaves the stage nodes' numbers alone.
    ASSERT_EQ(all.size(), 8u);
    using I = std::vector<int32_t>;
    // The exit door at x 1 is equally far from nodes 0 and 1, and the tie goes to node 0. The
    // bridge's index is added after the links the node already had.
    EXPECT_EQ(all[0].connectedIndices, (I{1, 7}));
    EXPECT_EQ(all[2].connectedIndices, (I{3, 7}));
    // Node 4 is nearest to its stage's exit door but gets no bridge, because the next stage has no
    // node to lead to.
    EXPECT_EQ(all[4].connectedIndices, (I{3}));
    EXPECT_EQ(all[5].connectedIndices, (I{6}));
    EXPECT_EQ(all[6].connectedIndices, (I{5}));
    EXPECT_EQ(all[7].position, glm::vec3(1, 0, 0));
    EXPECT_EQ(all[7].connectedIndices, (I{0, 2}));
    EXPECT_TRUE(test::GraphIsSound(all));
    // Bridges are not among the wakeable points, so this list is one shorter than the graph.
    EXPECT_EQ(level.allWakeAblePoints.size(), 7u);
    EXPECT_EQ(level.allWakeAblePoints[5], glm::vec3(40, 0, 1));
}

TEST_F(WaypointsTest, NoBridgeForOneStageOrAStageWithoutDoor) {
    game::LevelData one;
    // The exit of the last stage leads to no other stage, so its door adds no node.
    one.StagesData = {StageWithNodes({{0, 0, 0}, {2, 0, 0}}, {{0, 0, -5}, {1, 0, 0}})};
    LevelGenerator::BuildGlobalWaypointGraph(one);
    EXPECT_EQ(one.allWaypointGraph.size(), 2u);

    game::LevelData doorless;
    // Without a door there is no place to put a bridge, and the two stages stay unconnected.
    doorless.StagesData = {StageWithNodes({{0, 0, 0}}, {}), StageWithNodes({{8, 0, 0}}, {})};
    LevelGenerator::BuildGlobalWaypointGraph(doorless);
    EXPECT_EQ(doorless.allWaypointGraph.size(), 2u);
}

}  // namespace
