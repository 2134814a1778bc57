/*
 * Finds a route over the waypoint graph with A*. GetFullPath picks a node near each end with
 * FindEndNode, expands nodes in order of estimated total cost, then follows cameFrom back from the
 * end node and puts the real start and goal around the nodes. Working state lives in one Search
 * per thread, so each search must open with Begin and close with End. Points of other paths make a
 * node dearer but do not block it.
 */
#include "game/enemies/PathfinderAStar.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool SamePoint(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    // Compares squared lengths: 1e-10 here means points less than 1e-5 apart.
    return glm::dot(d, d) < 1e-10f;
}

bool OnGraph(const WaypointGraph& graph, glm::vec3 point) {
    for (const WaypointNode& node : graph)
        if (SamePoint(node.position, point)) return true;
    return false;
}

// Compares with the last kept point only: A, A, B, A becomes A, B, A.
void AppendDistinct(std::vector<glm::vec3>& kept, glm::vec3 point) {
    if (kept.empty() || glm::distance(point, kept.back()) > 0.001f) kept.push_back(point);
}

// The working state of one search, kept between searches on a thread so that
// a search allocates nothing once the buffers have grown to the graph.
// A node's entry counts only when its generation is the current search's.
struct Search {
    struct NodeState {
        uint32_t generation = 0;
        bool open = false;
        uint32_t openedAt = 0;  // order of entry into the open set
        int32_t cameFrom = PathfinderAStar::kNoNode;
        float g = kInfinity;
        float f = kInfinity;
    };
    // An open-set entry; stale once its node left the set, re-entered it, or
    // got a lower f.
    struct Open {
        float f;
        uint32_t openedAt;
        int32_t node;
    };

    std::vector<NodeState> nodes;
    std::vector<Open> heap;
    std::vector<int32_t> penalties;  // per position number: avoided points there
    std::vector<int32_t> penalised;  // position numbers with a count, to clear after
    std::vector<int32_t> route;
    uint32_t generation = 0;

    void Begin(const WaypointGraphIndex& graph) {
        if (nodes.size() < static_cast<size_t>(graph.size())) nodes.resize(static_cast<size_t>(graph.size()));
        if (penalties.size() < static_cast<size_t>(graph.positionCount()))
            penalties.resize(static_cast<size_t>(graph.positionCount()), 0);
        // Raising the number makes every node entry out of date without touching it. Zero marks
        // entries never used, so when the counter wraps round to 0 all entries are reset and
        // counting restarts at 1.
        if (++generation == 0) {
            for (NodeState& s : nodes) s.generation = 0;
            generation = 1;
        }
        heap.clear();
    }
    NodeState& State(int32_t node) {
        NodeState& s = nodes[static_cast<size_t>(node)];
        // An entry left by an earlier search is reset on first contact, so nodes must be reached
        // through here before being read directly.
        if (s.generation != generation) s = {generation, false, 0, PathfinderAStar::kNoNode, kInfinity, kInfinity};
        return s;
    }
    void End() {
        // The counts carry no generation, so each one raised is put back to 0 here; otherwise the
        // next search on this thread would still avoid those points.
        for (int32_t id : penalised) penalties[static_cast<size_t>(id)] = 0;
        penalised.clear();
    }
};

// The open set's order: lowest f first, then the earliest entry, which is the
// node a front-to-back scan of the set for a strictly lower f would pick.
struct After {
    bool operator()(const Search::Open& a, const Search::Open& b) const {
        // The standard heap functions keep the greatest element on top, so "greater" here means a
        // higher f or, on a tie, a later entry.
        return a.f > b.f || (a.f == b.f && a.openedAt > b.openedAt);
    }
};

thread_local Search tSearch;

}  // namespace

std::vector<glm::vec3> PathfinderAStar::GetFullPath(const WaypointGraphIndex* graph, glm::vec3 start, glm::vec3 goal,
                                                    const std::vector<glm::vec3>* otherPaths,
                                                    const StageData* stageDataGoal) {
    if (!graph || graph->empty()) return {};
    const int32_t startNode = FindEndNode(*graph, start, nullptr);
    const int32_t endNode = FindEndNode(*graph, goal, stageDataGoal);
    if (startNode == kNoNode || endNode == kNoNode) return {};
    // With one node nearest to both ends there is nothing to search, and the node itself is left
    // out of the path.
    if (startNode == endNode) return {start, goal};

    Search& search = tSearch;
    search.Begin(*graph);
    // A point given three times at one position counts 3 and costs three penalties, but the
    // position is listed once, on the step from 0. Points that match no position are ignored.
    if (otherPaths)
        for (glm::vec3 point : *otherPaths)
            if (const int32_t id = graph->FindPosition(point); id >= 0 && search.penalties[static_cast<size_t>(id)]++ == 0)
                search.penalised.push_back(id);
    const bool avoiding = !search.penalised.empty();

    const glm::vec3 endPosition = graph->position(endNode);
    uint32_t opened = 0;
    Search::NodeState& first = search.State(startNode);
    first.g = 0.f;
    first.f = Heuristic(graph->position(startNode), endPosition);
    first.open = true;
    first.openedAt = opened++;
    search.heap.push_back({first.f, first.openedAt, startNode});

    std::vector<glm::vec3> path;
    while (!search.heap.empty()) {
        std::pop_heap(search.heap.begin(), search.heap.end(), After{});
        const Search::Open top = search.heap.back();
        search.heap.pop_back();
        // Begin has already sized the node array, so this reference stays valid while State
        // touches the neighbours below.
        Search::NodeState& current = search.nodes[static_cast<size_t>(top.node)];
        // Entries are not removed from the heap when a node improves. If a node queued at f 12 is
        // queued again at 9, the 9 is expanded and closes the node, and the 12 is dropped here.
        // The exact float comparison holds because both values are copies of one result.
        if (!current.open || current.openedAt != top.openedAt || current.f != top.f) continue;
        if (top.node == endNode) {
            // The chain ends at the start node: the only reached node that no step led to.
            search.route.clear();
            for (int32_t n = endNode; n != kNoNode; n = search.nodes[static_cast<size_t>(n)].cameFrom)
                search.route.push_back(n);
            path.reserve(search.route.size() + 2);
            path.push_back(start);
            for (auto it = search.route.rbegin(); it != search.route.rend(); ++it)
                AppendDistinct(path, graph->position(*it));
            AppendDistinct(path, goal);
            break;
        }
        current.open = false;
        for (const WaypointGraphIndex::Edge& edge : graph->edges(top.node)) {
            float tentative = current.g + edge.length;
            if (avoiding)
                tentative += kAvoidPenalty *
                             static_cast<float>(search.penalties[static_cast<size_t>(graph->positionOf(edge.to))]);
            Search::NodeState& next = search.State(edge.to);
            // Covers closed nodes too: a cheaper way found later opens the node again under a new
            // entry number. Nodes not yet reached have an infinite g, so any finite cost beats it.
            if (tentative < next.g) {
                next.cameFrom = top.node;
                next.g = tentative;
                next.f = tentative + Heuristic(graph->position(edge.to), endPosition);
                if (!next.open) {
                    next.open = true;
                    next.openedAt = opened++;
                }
                // Pushed even when the node was already open, since the heap cannot change an
                // entry in place.
                search.heap.push_back({next.f, next.openedAt, edge.to});
                std::push_heap(search.heap.begin(), search.heap.end(), After{});
            }
        }
    }
    search.End();
    // The open set ran out before the end node was reached, so the caller gets the straight line
    // instead.
    if (path.empty()) return {start, goal};
    return path;
}

int32_t PathfinderAStar::FindEndNode(const WaypointGraphIndex& graph, glm::vec3 point, const StageData* stageData) {
    int32_t best = kNoNode;
    float bestDistance = kInfinity;
    const auto positions = graph.positions();
    for (size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 d = positions[i] - point;
        const float distance = glm::dot(d, d);
        // A node at the point itself ends the scan at once, before the stage is looked at.
        if (distance < 1e-10f) return static_cast<int32_t>(i);
        // This cheap test comes before the scan of the stage's nodes, which then runs only for a
        // nearer candidate. Ties keep the earlier node: squared distances 9, 4, 4 pick the second.
        if (best != kNoNode && !(distance < bestDistance)) continue;
        if (stageData && !OnGraph(stageData->waypointGraph, positions[i])) continue;
        best = static_cast<int32_t>(i);
        bestDistance = distance;
    }
    return best;
}

float PathfinderAStar::Heuristic(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b); }

std::vector<glm::vec3> PathfinderAStar::RemoveConsecutiveDuplicates(const std::vector<glm::vec3>& points) {
    if (points.size() <= 1) return points;
    std::vector<glm::vec3> kept;
    kept.reserve(points.size());
    for (glm::vec3 p : points) AppendDistinct(kept, p);
    return kept;
}

}  // namespace game
