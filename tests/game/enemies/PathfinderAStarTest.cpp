/*
 * Checks the waypoint search in two ways. Hand-made graphs with known answers pin down the rules:
 * how end nodes are chosen, what avoided points cost, and what comes back when there is no route.
 * Then a slow, simple version of the same search in namespace plain serves as the reference, and
 * random routes over the shipped levels' graphs must match it exactly. Because that comparison is
 * of bits, the order in which equal scores are settled and floats are added is part of what is
 * tested, and a change of rule in one search has to be made in the other too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/Random.h"
#include "game/enemies/PathfinderAStar.h"
#include "game/levels/LevelFile.h"

using game::PathfinderAStar;
using game::WaypointGraph;
using game::WaypointGraphIndex;
using Points = std::vector<glm::vec3>;

namespace {

// Undirected graph from positions and index pairs.
WaypointGraph MakeGraph(const Points& positions, const std::vector<std::pair<int, int>>& edges) {
    WaypointGraph graph;
    for (glm::vec3 p : positions) {
        game::WaypointNode node;
        node.position = p;
        graph.push_back(node);
    }
    // Links are stored on both nodes, as the search follows just the list of the node it stands
    // on.
    for (auto [a, b] : edges) {
        graph[a].connectedIndices.push_back(b);
        graph[b].connectedIndices.push_back(a);
    }
    return graph;
}

//   0 (0,0) --- 1 (4,0) --- 2 (8,0)
//   |                         |
//   3 (0,2) --- 4 (4,2) --- 5 (8,2)        6 (20,20) on its own
// The top side costs 8, the bottom side 12.
WaypointGraph Ring() {
    // Node 6 has no links, which gives the cases a goal that can be matched to a node but not
    // reached.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCases, FindsThePath) {
    const PathCase& c = GetParam();
    const WaypointGraphIndex graph(Ring());
    game::StageData stage;
    // The stage graph needs no links, as its positions merely limit which node may end the route.
    if (c.goalStagePoints) stage.waypointGraph = MakeGraph(*c.goalStagePoints, {});
    const Points path = PathfinderAStar::GetFullPath(&graph, c.start, c.goal, c.otherPaths ? &*c.otherPaths : nullptr,
                                                     c.goalStagePoints ? &stage : nullptr);
    // Stops the case on a length mismatch, so the loop below cannot index past the expected
    // points.
    ASSERT_EQ(path.size(), c.expected.size());
    for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i], c.expected[i]) << "point " << i;
}

// Costs behind the avoidance cases: one avoided (4,0,0) makes the top 4+10+4 = 18 against 12
// below. With two there and one at (4,0,2) it is 28 against 22, so the bottom still wins. In the
// goal stage case (4,0,1) lies 1 unit from both (4,0,0) and (4,0,2); the stage holds just the
// latter, so the route ends through it.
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
    const WaypointGraphIndex empty{WaypointGraph{}};
    EXPECT_TRUE(PathfinderAStar::GetFullPath(nullptr, {0, 0, 0}, {1, 0, 1}, nullptr, nullptr).empty());
    EXPECT_TRUE(PathfinderAStar::GetFullPath(&empty, {0, 0, 0}, {1, 0, 1}, nullptr, nullptr).empty());
}

TEST(AStar, ALinkOutsideTheGraphIsSkipped) {
    WaypointGraph graph = MakeGraph({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, {{0, 1}, {1, 2}, {2, 3}});
    // Shortcuts from node 0 to indices that name no node of this graph.
    graph[0].connectedIndices.insert(graph[0].connectedIndices.begin(), {4, -1});
    // Built after the bad links are added, so the index has to cope with them. Index 4 is one past
    // the last of four nodes, and -1 lies below the first.
    const WaypointGraphIndex index(graph);
    const Points path = PathfinderAStar::GetFullPath(&index, {0, 0, 0}, {0, 0, 4}, nullptr, nullptr);
    EXPECT_EQ(path, (Points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}));
}

TEST(AStar, EndNodesTakeTheFirstExactNodeElseTheFirstNearest) {
    // Nodes 0 and 1 are both 1 unit from the origin and nodes 2 and 3 share a position, so both
    // ways of choosing meet a tie that the lower index must win.
    const WaypointGraphIndex graph(MakeGraph({{1, 0, 0}, {-1, 0, 0}, {0, 0, 3}, {0, 0, 3}}, {}));
    EXPECT_EQ(PathfinderAStar::FindEndNode(graph, {0, 0, 0}, nullptr), 0);
    // About 0.000001 off the node, which is within the tolerance for an exact match.
    EXPECT_EQ(PathfinderAStar::FindEndNode(graph, {0, 0, 3.000001f}, nullptr), 2);
    game::StageData stage;
    stage.waypointGraph = MakeGraph({{-1, 0, 0}}, {});
    EXPECT_EQ(PathfinderAStar::FindEndNode(graph, {0, 0, 0}, &stage), 1) << "only the stage's positions qualify";
    EXPECT_EQ(PathfinderAStar::FindEndNode(graph, {0, 0, 3}, &stage), 2) << "an exact node needs no stage position";
}

TEST(AStar, RemoveConsecutiveDuplicatesDropsNearRepeats) {
    // The 0.0005 step is under the 0.001 limit and is dropped. The final (0,0,0) stays, since a
    // point is compared with the one kept before it and not with the whole path.
    EXPECT_EQ(PathfinderAStar::RemoveConsecutiveDuplicates({{0, 0, 0}, {0, 0, 0.0005f}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}),
              (Points{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(PathfinderAStar::RemoveConsecutiveDuplicates({{2, 0, 2}}), (Points{{2, 0, 2}}));
}

// The search exactly as the game's rules state it, with a map of positions,
// hash maps of scores and an open set scanned front to back: the game's
// indexed search must give the same points, bit for bit.
namespace plain {

using Node = const game::WaypointNode*;
// Marks a node not reached yet: a finite cost is below it, so the first route to a node is
// accepted.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Compares the squared distance, so 1e-10 means points closer than 0.00001 units.
bool SamePoint(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Orders positions by exact value, with no tolerance. An avoided point 0.01 off a node therefore
// finds no entry and costs nothing.
struct ExactLess {
    bool operator()(glm::vec3 a, glm::vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

Node FindExact(const WaypointGraph& graph, glm::vec3 point) {
    for (const game::WaypointNode& node : graph)
        if (SamePoint(node.position, point)) return &node;
    return nullptr;
}

Node FindClosestNode(const WaypointGraph& graph, glm::vec3 point, const game::StageData* stageData) {
    Node best = nullptr;
    float bestDistance = kInfinity;
    for (const game::WaypointNode& node : graph) {
        // Matched by position, because a stage's graph has its own node objects and its own
        // numbering.
        if (stageData && !FindExact(stageData->waypointGraph, node.position)) continue;
        const glm::vec3 d = node.position - point;
        const float distance = glm::dot(d, d);
        // The strict comparison keeps the earlier node on a tie. Testing best first lets the first
        // candidate in whatever its distance.
        if (!best || distance < bestDistance) {
            best = &node;
            bestDistance = distance;
        }
    }
    return best;
}

Points RemoveConsecutiveDuplicates(const Points& points) {
    if (points.size() <= 1) return points;
    Points kept{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        if (glm::distance(points[i], kept.back()) > 0.001f) kept.push_back(points[i]);
    return kept;
}

// Returns an empty path when an end has no node, the bare pair of start and goal when both ends
// share a node or no route links them, and otherwise the route through the nodes.
Points GetFullPath(const WaypointGraph& graph, glm::vec3 start, glm::vec3 goal, const Points* otherPaths,
                   const game::StageData* stageDataGoal) {
    if (graph.empty()) return {};
    Node startNode = FindExact(graph, start);
    if (!startNode) startNode = FindClosestNode(graph, start, nullptr);
    Node endNode = FindExact(graph, goal);
    // The stage limit applies to the goal alone, and not to a goal lying exactly on a node. If no
    // node qualifies, the result is null and the path is empty.
    if (!endNode) endNode = FindClosestNode(graph, goal, stageDataGoal);
    if (!startNode || !endNode) return {};
    if (startNode == endNode) return {start, goal};

    std::map<glm::vec3, int, ExactLess> counts;
    // Counts are kept per position, so nodes that share a position share a penalty. Points that
    // match no node are not added below.
    for (const game::WaypointNode& node : graph) counts.emplace(node.position, 0);
    if (otherPaths)
        for (glm::vec3 point : *otherPaths)
            if (auto it = counts.find(point); it != counts.end()) ++it->second;

    // Keyed by node address, which holds because the graph is const here and its vector does not
    // move during the search.
    std::unordered_map<Node, float> g, f;
    for (const game::WaypointNode& node : graph) g[&node] = f[&node] = kInfinity;
    std::unordered_map<Node, Node> cameFrom;
    g[startNode] = 0.f;
    f[startNode] = glm::distance(startNode->position, endNode->position);
    std::vector<Node> open{startNode};
    while (!open.empty()) {
        Node current = open.front();
        // Strictly less, so among equal scores the node that entered the open list first is taken.
        // Equal routes are common on regular graphs, and this decides which one is returned.
        for (Node n : open)
            if (f[n] < f[current]) current = n;
        if (current == endNode) {
            std::deque<Node> nodes{endNode};
            // Walks back from the end. The start node's score is 0 and no sum of distances and
            // penalties is below that, so it gets no predecessor and the walk stops there.
            for (auto it = cameFrom.find(nodes.front()); it != cameFrom.end(); it = cameFrom.find(nodes.front()))
                nodes.push_front(it->second);
            if (nodes.front() != startNode) nodes.push_front(startNode);
            Points path{start};
            for (Node n : nodes) path.push_back(n->position);
            path.push_back(goal);
            // The exact start and goal surround the node positions; where an end lies on its node
            // the point appears twice, and this drops the repeat.
            return RemoveConsecutiveDuplicates(path);
        }
        // Erasing shifts the rest down and keeps their order, which the tie rule above depends on;
        // swapping with the last entry would change the chosen routes.
        open.erase(std::find(open.begin(), open.end(), current));
        // The index goes into the graph without a range check, so this relies on ConnectedPoints
        // to give just indices inside it.
        for (int32_t index : game::ConnectedPoints(graph, *current)) {
            const Node n = &graph[static_cast<size_t>(index)];
            // The penalty is paid on entering a node, per listed visit: going 4 units to a node
            // listed twice costs 4 + 2 * 10 = 24. The order of the additions matters for the
            // bitwise comparison.
            const float tentative = g[current] + glm::distance(current->position, n->position) +
                                    PathfinderAStar::kAvoidPenalty * static_cast<float>(counts[n->position]);
            if (tentative < g[n]) {
                cameFrom[n] = current;
                g[n] = tentative;
                // The estimate leaves penalties out, so it does not exceed the true remaining
                // cost.
                f[n] = tentative + glm::distance(n->position, endNode->position);
                // A node that is already open just gets its better score; one taken out earlier
                // goes back in at the end.
                if (std::find(open.begin(), open.end(), n) == open.end()) open.push_back(n);
            }
        }
    }
    return {start, goal};
}

}  // namespace plain

// Stricter than ==, which treats 0.0 and -0.0 as equal. Empty paths are settled first, as their
// data() may be null and must not reach memcmp.
bool BitIdentical(const Points& a, const Points& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0);
}

// Routes between random nodes and points near them, each with points of other
// routes to avoid (on nodes, repeated, and off the graph), compared with the
// plain search on one graph. Returns how many routes went through the graph.
int CompareRoutes(const WaypointGraph& graph, const WaypointGraphIndex& index, const game::StageData* goalStage,
                  engine::RandomState& random, int routes, const std::string& where) {
    std::vector<glm::vec3> nodes;
    for (const game::WaypointNode& node : graph) nodes.push_back(node.position);
    // Must come before pick is used, which would have no node to index.
    if (nodes.empty()) return 0;
    auto pick = [&] { return nodes[static_cast<size_t>(random.Range(0, static_cast<int>(nodes.size())))]; };
    auto near = [&](glm::vec3 p) { return p + glm::vec3(random.Range(-1.5f, 1.5f), 0.f, random.Range(-1.5f, 1.5f)); };
    int walked = 0;
    for (int r = 0; r < routes; ++r) {
        // Every third start and every fourth goal is a node position; the others are moved by up
        // to 1.5 units in x and z, so exact and nearest matching are both used.
        const glm::vec3 start = r % 3 == 0 ? pick() : near(pick());
        const glm::vec3 goal = r % 4 == 0 ? pick() : near(pick());
        Points avoid;
        for (int k = random.Range(0, 12); k > 0; --k) avoid.push_back(pick());
        // Lists one node at least twice, so that counting repeats is tested and not just presence.
        if (!avoid.empty()) avoid.push_back(avoid.front());
        avoid.push_back(near(start));
        const Points* avoided = r % 5 == 0 ? nullptr : &avoid;
        const Points expected = plain::GetFullPath(graph, start, goal, avoided, goalStage);
        EXPECT_TRUE(BitIdentical(PathfinderAStar::GetFullPath(&index, start, goal, avoided, goalStage), expected))
            << where << ", route " << r;
        // A straight walk has two points and a failed one none, so more than two means nodes were
        // used. Routes between two adjacent nodes are missed, which makes this a lower bound.
        walked += expected.size() > 2 ? 1 : 0;
    }
    return walked;
}

TEST(AStar, EveryShippedLevelGraphGivesThePlainSearchsPaths) {
    game::LevelFile file;
    std::string error;
    ASSERT_TRUE(file.Open(SHADOWSHOT_LEVEL_FILE, error)) << error;
    // The fixed seed repeats the same routes on each run, so a failing route number can be looked
    // up again.
    engine::RandomState random(2024);
    int levels = 0, walked = 0;
    for (int i = 0; i < file.count(); ++i) {
        if (file.IsNull(i)) continue;
        const auto level = file.Load(i, &error);
        ASSERT_TRUE(level) << i << ": " << error;
        ++levels;
        const std::string where = "level " + std::to_string(i);
        // The level graph as the game keeps it, as enemies and hostages search it.
        walked += CompareRoutes(level->allWaypointGraph, level->allWaypointIndex, nullptr, random, 40, where);
        for (const game::StageData& stage : level->StagesData) {
            walked += CompareRoutes(level->allWaypointGraph, level->allWaypointIndex, &stage, random, 6,
                                    where + " to stage " + stage.name);
            // The temporary index lives until the call returns, which is enough because
            // CompareRoutes keeps no reference to it.
            walked += CompareRoutes(stage.waypointGraph, WaypointGraphIndex(stage.waypointGraph), nullptr, random, 10,
                                    where + " stage " + stage.name);
        }
    }
    // Without these two lower limits the test would pass on a file of null levels or on graphs
    // that are hardly linked, having compared next to nothing.
    EXPECT_GE(levels, 100);
    EXPECT_GT(walked, 1000) << "most routes must go over the graph, not straight";
}

}  // namespace
