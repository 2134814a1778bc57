/*
 * Builds small graphs by hand and compares the index made from each with values written out in the
 * test. An index is constructed from a finished graph and then only queried, for edges, for a
 * node's point number or for the number of given coordinates. The last test goes through the
 * level's own loading call instead, so it covers the wiring rather than the arithmetic.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelData.h"
#include "game/levels/WaypointGraphIndex.h"

using game::WaypointGraph;
using game::WaypointGraphIndex;

namespace {

// Flattens one node's edges into pairs, since comparing vectors with == also catches a wrong order
// or count.
std::vector<std::pair<int32_t, float>> Edges(const WaypointGraphIndex& index, int32_t node) {
    std::vector<std::pair<int32_t, float>> out;
    for (const auto& edge : index.edges(node)) out.emplace_back(edge.to, edge.length);
    return out;
}

TEST(WaypointGraphIndexTest, NumbersTheNodesInOrderAndKeepsTheLinksInOrder) {
    WaypointGraph graph;
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(3, 0, 4), glm::vec3(0, 0, 1)}) graph.emplace_back().position = p;
    // The nodes are 0 to 2, so 3 here and -1 below lie just outside either end of the range.
    graph[0].connectedIndices = {1, 2, 3, 1};
    graph[1].connectedIndices = {0};
    graph[2].connectedIndices = {-1, 0};

    const WaypointGraphIndex index(graph);
    ASSERT_EQ(index.size(), 3);
    EXPECT_EQ(index.position(1), glm::vec3(3, 0, 4));
    EXPECT_EQ(Edges(index, 0), (std::vector<std::pair<int32_t, float>>{{1, 5.f}, {2, 1.f}, {1, 5.f}}))
        << "neighbours in link order, repeats kept, indices outside the graph left out";
    EXPECT_EQ(Edges(index, 1), (std::vector<std::pair<int32_t, float>>{{0, 5.f}}));
    EXPECT_EQ(Edges(index, 2), (std::vector<std::pair<int32_t, float>>{{0, 1.f}}));
}

TEST(WaypointGraphIndexTest, NodesAtOnePointShareAPositionFoundOnlyExactly) {
    WaypointGraph graph;
    for (glm::vec3 p : {glm::vec3(2, 0, 2), glm::vec3(-1, 0, 5), glm::vec3(2, 0, 2), glm::vec3(0, 0, 0)})
        graph.emplace_back().position = p;
    const WaypointGraphIndex index(graph);
    // Four nodes, but 0 and 2 stand on the same point, which leaves three positions.
    EXPECT_EQ(index.positionCount(), 3);
    EXPECT_EQ(index.positionOf(0), index.positionOf(2));
    EXPECT_NE(index.positionOf(0), index.positionOf(1));
    EXPECT_EQ(index.FindPosition({-1, 0, 5}), index.positionOf(1));
    EXPECT_EQ(index.FindPosition({-0.f, 0, 0}), index.positionOf(3)) << "-0 is the point 0";
    EXPECT_EQ(index.FindPosition({2, 0, 2.00001f}), -1);
    EXPECT_EQ(index.FindPosition({9, 0, 9}), -1);
}

TEST(WaypointGraphIndexTest, LoadingALevelIndexesItsGraph) {
    game::LevelData level;
    level.allWaypointGraph.resize(2);
    level.allWaypointGraph[1].position = {0, 0, 2};
    level.allWaypointGraph[0].connectedIndices = {1};
    level.OnLoaded();
    EXPECT_EQ(Edges(level.allWaypointIndex, 0), (std::vector<std::pair<int32_t, float>>{{1, 2.f}}));
    // Links are one way: 0 leads to 1, yet node 1 gets no edge back, as its own list is empty.
    EXPECT_TRUE(level.allWaypointIndex.edges(1).empty());
}

}  // namespace
