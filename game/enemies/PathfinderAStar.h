#pragma once
// Paths of points over a waypoint graph between two arbitrary positions:
// enemies plan their alarm runs over the level graph with it, steering away
// from points other enemies patrol, and hostages find their way to the
// level's entry. Stateless for its callers: it searches the graph's flat
// index (built once per graph at load) with working buffers of its own,
// reused from search to search on the calling thread.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "game/levels/StageData.h"
#include "game/levels/WaypointGraphIndex.h"

namespace game {

class PathfinderAStar {
public:
    // Extra cost of stepping onto a point, per occurrence of it in otherPaths.
    static constexpr float kAvoidPenalty = 10.f;
    static constexpr int32_t kNoNode = -1;

    // The points from start to goal over the graph, start and goal included;
    // never null. Empty when the graph is null or empty or no end node can be
    // chosen; [start, goal] when both ends fall on one node or the goal's node
    // cannot be reached. otherPaths (may be null) are points to avoid; with
    // stageDataGoal the end node lies at a position of that stage's own graph.
    static std::vector<glm::vec3> GetFullPath(const WaypointGraphIndex* graph, glm::vec3 start, glm::vec3 goal,
                                              const std::vector<glm::vec3>* otherPaths,
                                              const StageData* stageDataGoal);
    // The node a path from or to point uses: the first node at point (within
    // 1e-5), else the nearest one (first of equals) among those at a position
    // of stageData's graph when given. kNoNode when none qualifies.
    static int32_t FindEndNode(const WaypointGraphIndex& graph, glm::vec3 point, const StageData* stageData);
    static float Heuristic(glm::vec3 a, glm::vec3 b);
    // Drops each point within 0.001 of the point kept before it.
    static std::vector<glm::vec3> RemoveConsecutiveDuplicates(const std::vector<glm::vec3>& points);
};

}  // namespace game
