#pragma once
// Paths of points over a waypoint graph between two arbitrary positions:
// enemies plan their alarm runs over the level graph with it, steering away
// from points other enemies patrol, and hostages find their way to the
// level's entry. Stateless; every search allocates its own working maps.
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "game/levels/StageData.h"

namespace game {

class PathfinderAStar {
public:
    using Node = const WaypointNode*;
    using ScoreMap = std::unordered_map<Node, float>;
    using CameFromMap = std::unordered_map<Node, Node>;

    // Extra cost of stepping onto a point, per occurrence of it in otherPaths.
    static constexpr float kAvoidPenalty = 10.f;

    // The points from start to goal over the graph, start and goal included;
    // never null. Empty when the graph is null or empty or no end node can be
    // chosen; [start, goal] when both ends fall on one node or the goal's node
    // cannot be reached. otherPaths (may be null) are points to avoid; with
    // stageDataGoal the end node lies at a position of that stage's own graph.
    static std::vector<glm::vec3> GetFullPath(const WaypointGraph* graph, glm::vec3 start, glm::vec3 goal,
                                              const std::vector<glm::vec3>* otherPaths,
                                              const StageData* stageDataGoal);
    // The node nearest to point (first of equals), among those at a position of
    // stageData's graph when given; null when none qualifies.
    static Node FindClosestNode(const WaypointGraph& graph, glm::vec3 point, const StageData* stageData);
    static float Heuristic(glm::vec3 a, glm::vec3 b);
    // The first node of the open set unless a later one has a strictly lower
    // f; a node without f counts as infinite. The set must not be empty.
    static Node GetLowest(const std::vector<Node>& openSet, const ScoreMap& fScore);
    static std::vector<glm::vec3> ReconstructPath(const CameFromMap& cameFrom, Node startNode, Node endNode);
    // Drops each point within 0.001 of the point kept before it.
    static std::vector<glm::vec3> RemoveConsecutiveDuplicates(const std::vector<glm::vec3>& points);
};

}  // namespace game
