/*
 * Flattens a waypoint graph into plain arrays once, so that searches read it by number. The
 * constructor fills positions and edges in graph order, then sorts the distinct points and looks
 * each node up among them through FindPosition.
 */
#include "game/levels/WaypointGraphIndex.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

// Exact order of points; -0 and +0 count as one point.
struct ExactLess {
    bool operator()(glm::vec3 a, glm::vec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

}  // namespace

WaypointGraphIndex::WaypointGraphIndex(const WaypointGraph& graph) {
    positions_.reserve(graph.size());
    firstEdge_.reserve(graph.size() + 1);
    // The leading 0 and one end offset per node let node n own edges firstEdge_[n] up to
    // firstEdge_[n + 1]: neighbour counts 2, 0, 3 give 0, 2, 2, 5.
    firstEdge_.push_back(0);
    for (const WaypointNode& node : graph) {
        positions_.push_back(node.position);
        for (int32_t neighbour : ConnectedPoints(graph, node))
            edges_.push_back({neighbour, glm::distance(node.position, graph[static_cast<size_t>(neighbour)].position)});
        firstEdge_.push_back(static_cast<uint32_t>(edges_.size()));
    }

    sortedPositions_ = positions_;
    std::sort(sortedPositions_.begin(), sortedPositions_.end(), ExactLess{});
    sortedPositions_.erase(std::unique(sortedPositions_.begin(), sortedPositions_.end(),
                                       [](glm::vec3 a, glm::vec3 b) { return !ExactLess{}(a, b) && !ExactLess{}(b, a); }),
                           sortedPositions_.end());
    positionIds_.reserve(positions_.size());
    // FindPosition searches sortedPositions_, so this must follow the sort and the erase.
    for (glm::vec3 p : positions_) positionIds_.push_back(FindPosition(p));
}

int32_t WaypointGraphIndex::FindPosition(glm::vec3 point) const {
    auto it = std::lower_bound(sortedPositions_.begin(), sortedPositions_.end(), point, ExactLess{});
    if (it == sortedPositions_.end() || ExactLess{}(point, *it)) return -1;
    return static_cast<int32_t>(it - sortedPositions_.begin());
}

}  // namespace game
