#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "game/enemies/PathfinderAStar.h"

using game::PathfinderAStar;
using game::WaypointGraph;
using Points = std::vector<glm::vec3>;

namespace {

// Undirected graph from positions and index pairs.
WaypointGraph MakeGraph(const Points& positions, const std::vector<std::pair<int, int>>& edges) {
    WaypointGraph graph;
    for (glm::vec3 p : positions) {
        auto node = std::make_shared<game::WaypointNode>();
        node->position = p;
        graph.push_back(node);
    }
    for (auto [a, b] : edges) {
        graph[a]->connectedIndices.push_back(b);
        graph[b]->connectedIndices.push_back(a);
    }
    game::RebuildLinks(graph);
    return graph;
}

//   0 (0,0) --- 1 (4,0) --- 2 (8,0)
//   |                         |
//   3 (0,2) --- 4 (4,2) --- 5 (8,2)        6 (20,20) on its own
// The top side costs 8, the bottom side 12.
WaypointGraph Ring() {
    return MakeGraph({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 0, 2}, {4, 0, 2}, {8, 0, 2}, {20, 0, 20}},
                     {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 5}, {2, 5}});
}

struct PathCase {
    std::string name;
    glm::vec3 start, goal;
    std::optional<Points> otherPaths;
    std::optional<Points> goalStagePoints;  // positions of the goal stage's own graph
    Points expected;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCases, FindsThePath) {
    const PathCase& c = GetParam();
    const WaypointGraph graph = Ring();
    game::StageData stage;
    if (c.goalStagePoints) stage.waypointGraph = MakeGraph(*c.goalStagePoints, {});
    const Points path = PathfinderAStar::GetFullPath(&graph, c.start, c.goal, c.otherPaths ? &*c.otherPaths : nullptr,
                                                     c.goalStagePoints ? &stage : nullptr);
    ASSERT_EQ(path.size(), c.expected.size());
    for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i], c.expected[i]) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(
    AStar, PathCases,
    ::testing::Values(
        PathCase{"EndsOnNodesKeepTheExactPointsWithoutDuplicates", {0, 0, 0}, {8, 0, 0}, {}, {},
                 {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}},
        PathCase{"OffGraphEndsGoThroughTheirClosestNodes", {-1, 0, 0.5f}, {9, 0, -0.5f}, {}, {},
                 {{-1, 0, 0.5f}, {0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {9, 0, -0.5f}}},
        PathCase{"BothEndsOnOneNodeWalkStraight", {3.5f, 0, 0.2f}, {4.4f, 0, -0.3f}, {}, {},
                 {{3.5f, 0, 0.2f}, {4.4f, 0, -0.3f}}},
        PathCase{"UnreachableGoalWalksStraight", {0, 0, 0}, {19, 0, 19}, {}, {}, {{0, 0, 0}, {19, 0, 19}}},
        PathCase{"AvoidedPointsCostTenEachSoTheLongerSideIsTaken", {0, 0, 0}, {8, 0, 0}, Points{{4, 0, 0}}, {},
                 {{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {8, 0, 2}, {8, 0, 0}}},
        PathCase{"PointsThatAreNoNodeAreNotAvoided", {0, 0, 0}, {8, 0, 0}, Points{{4, 0, 0.01f}, {1, 0, 0}}, {},
                 {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}},
        PathCase{"AvoidedOnBothSidesTakesTheCheaperSum", {0, 0, 0}, {8, 0, 0},
                 Points{{4, 0, 0}, {4, 0, 0}, {4, 0, 2}}, {}, {{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {8, 0, 2}, {8, 0, 0}}},
        PathCase{"GoalStageLimitsTheEndNode", {0, 0, 0}, {4, 0, 1}, {}, Points{{8, 0, 2}, {4, 0, 2}},
                 {{0, 0, 0}, {0, 0, 2}, {4, 0, 2}, {4, 0, 1}}},
        PathCase{"GoalStageWithNoSharedNodeGivesNoPath", {0, 0, 0}, {4, 0, 1}, {}, Points{{50, 0, 50}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(AStar, EmptyOrMissingGraphGivesNoPath) {
    const WaypointGraph empty;
    EXPECT_TRUE(PathfinderAStar::GetFullPath(nullptr, {0, 0, 0}, {1, 0, 1}, nullptr, nullptr).empty());
    EXPECT_TRUE(PathfinderAStar::GetFullPath(&empty, {0, 0, 0}, {1, 0, 1}, nullptr, nullptr).empty());
}

TEST(AStar, ANeighbourFromAnotherGraphIsSkipped) {
    WaypointGraph graph = MakeGraph({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, {{0, 1}, {1, 2}, {2, 3}});
    // A shortcut from node 0 to a copy of node 3 that lives in another graph.
    const WaypointGraph other = MakeGraph({{0, 0, 4}}, {});
    graph[0]->connectedPoints.push_back(other[0].get());
    graph[0]->connectedPoints.push_back(nullptr);
    const Points path = PathfinderAStar::GetFullPath(&graph, {0, 0, 0}, {0, 0, 4}, nullptr, nullptr);
    EXPECT_EQ(path, (Points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}));
}

TEST(AStar, HelpersKeepFirstOfEqualsAndDropNearDuplicates) {
    const WaypointGraph graph = MakeGraph({{1, 0, 0}, {-1, 0, 0}, {0, 0, 3}}, {});
    EXPECT_EQ(PathfinderAStar::FindClosestNode(graph, {0, 0, 0}, nullptr), graph[0].get());

    PathfinderAStar::ScoreMap f{{graph[0].get(), 5.f}, {graph[1].get(), 5.f}};
    EXPECT_EQ(PathfinderAStar::GetLowest({graph[2].get(), graph[0].get(), graph[1].get()}, f), graph[0].get())
        << "a node without f is infinite; equal f keeps the first";

    PathfinderAStar::CameFromMap cameFrom{{graph[2].get(), graph[1].get()}};
    EXPECT_EQ(PathfinderAStar::ReconstructPath(cameFrom, graph[0].get(), graph[2].get()),
              (Points{{1, 0, 0}, {-1, 0, 0}, {0, 0, 3}}))
        << "the start node is put in front when the chain does not reach it";

    EXPECT_EQ(PathfinderAStar::RemoveConsecutiveDuplicates({{0, 0, 0}, {0, 0, 0.0005f}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}),
              (Points{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(PathfinderAStar::RemoveConsecutiveDuplicates({{2, 0, 2}}), (Points{{2, 0, 2}}));
}

}  // namespace
