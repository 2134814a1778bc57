#include "game/enemies/PathfinderAStar.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <tuple>

namespace game {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool SamePoint(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Avoided points match node positions exactly, component by component.
struct ExactLess {
    bool operator()(glm::vec3 a, glm::vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

PathfinderAStar::Node FindExact(const WaypointGraph& graph, glm::vec3 point) {
    for (const auto& node : graph)
        if (node && SamePoint(node->position, point)) return node.get();
    return nullptr;
}

}  // namespace

std::vector<glm::vec3> PathfinderAStar::GetFullPath(const WaypointGraph* graph, glm::vec3 start, glm::vec3 goal,
                                                    const std::vector<glm::vec3>* otherPaths,
                                                    const StageData* stageDataGoal) {
    if (!graph || graph->empty()) return {};
    Node startNode = FindExact(*graph, start);
    if (!startNode) startNode = FindClosestNode(*graph, start, nullptr);
    Node endNode = FindExact(*graph, goal);
    if (!endNode) endNode = FindClosestNode(*graph, goal, stageDataGoal);
    if (!startNode || !endNode) return {};
    if (startNode == endNode) return {start, goal};

    std::map<glm::vec3, int, ExactLess> nodePositions;
    for (const auto& node : *graph)
        if (node) nodePositions.emplace(node->position, 0);
    if (otherPaths)
        for (glm::vec3 point : *otherPaths)
            if (auto it = nodePositions.find(point); it != nodePositions.end()) ++it->second;

    ScoreMap g, f;
    for (const auto& node : *graph) {
        if (!node) continue;
        g[node.get()] = kInfinity;
        f[node.get()] = kInfinity;
    }
    CameFromMap cameFrom;
    g[startNode] = 0.f;
    f[startNode] = Heuristic(startNode->position, endNode->position);
    std::vector<Node> openSet{startNode};

    while (!openSet.empty()) {
        Node current = GetLowest(openSet, f);
        if (current == endNode) {
            std::vector<glm::vec3> path{start};
            for (glm::vec3 p : ReconstructPath(cameFrom, startNode, endNode)) path.push_back(p);
            path.push_back(goal);
            return RemoveConsecutiveDuplicates(path);
        }
        openSet.erase(std::find(openSet.begin(), openSet.end(), current));
        for (const WaypointNode* neighbour : current->connectedPoints) {
            if (!neighbour) continue;
            auto gn = g.find(neighbour);
            if (gn == g.end()) continue;  // a node of another graph
            const float tentative = g[current] + glm::distance(current->position, neighbour->position) +
                                    kAvoidPenalty * static_cast<float>(nodePositions[neighbour->position]);
            if (tentative < gn->second) {
                cameFrom[neighbour] = current;
                gn->second = tentative;
                f[neighbour] = tentative + Heuristic(neighbour->position, endNode->position);
                if (std::find(openSet.begin(), openSet.end(), neighbour) == openSet.end())
                    openSet.push_back(neighbour);
            }
        }
    }
    return {start, goal};
}

PathfinderAStar::Node PathfinderAStar::FindClosestNode(const WaypointGraph& graph, glm::vec3 point,
                                                       const StageData* stageData) {
    Node best = nullptr;
    float bestDistance = kInfinity;
    for (const auto& node : graph) {
        if (!node) continue;
        if (stageData && !FindExact(stageData->waypointGraph, node->position)) continue;
        const glm::vec3 d = node->position - point;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = node.get();
            bestDistance = distance;
        }
    }
    return best;
}

float PathfinderAStar::Heuristic(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b); }

PathfinderAStar::Node PathfinderAStar::GetLowest(const std::vector<Node>& openSet, const ScoreMap& fScore) {
    Node lowest = nullptr;
    float lowestScore = kInfinity;
    for (Node node : openSet) {
        auto it = fScore.find(node);
        const float score = it == fScore.end() ? kInfinity : it->second;
        if (!lowest || score < lowestScore) {
            lowest = node;
            lowestScore = score;
        }
    }
    return lowest;
}

std::vector<glm::vec3> PathfinderAStar::ReconstructPath(const CameFromMap& cameFrom, Node startNode, Node endNode) {
    std::deque<Node> nodes{endNode};
    for (auto it = cameFrom.find(nodes.front()); it != cameFrom.end(); it = cameFrom.find(nodes.front()))
        nodes.push_front(it->second);
    if (nodes.front() != startNode) nodes.push_front(startNode);
    std::vector<glm::vec3> points;
    points.reserve(nodes.size());
    for (Node node : nodes) points.push_back(node->position);
    return points;
}

std::vector<glm::vec3> PathfinderAStar::RemoveConsecutiveDuplicates(const std::vector<glm::vec3>& points) {
    if (points.size() <= 1) return points;
    std::vector<glm::vec3> kept{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        if (glm::distance(points[i], kept.back()) > 0.001f) kept.push_back(points[i]);
    return kept;
}

}  // namespace game
