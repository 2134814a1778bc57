#pragma once
// A flat, read-only form of one waypoint graph for searches: the positions of
// its nodes in graph order, each node's neighbour list as node numbers with
// the step length, and the node's distinct position for exact point lookups.
// It copies what it reads, so it holds while the graph is left unchanged and
// may be copied with the record that owns the graph.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "game/levels/StageData.h"

namespace game {

class WaypointGraphIndex {
public:
    struct Edge {
        int32_t to;    // node number
        float length;  // distance from the node to `to`
    };

    WaypointGraphIndex() = default;
    // Node numbers are the graph's indices; neighbours follow ConnectedPoints in order.
    explicit WaypointGraphIndex(const WaypointGraph& graph);

    int32_t size() const { return static_cast<int32_t>(positions_.size()); }
    bool empty() const { return positions_.empty(); }
    glm::vec3 position(int32_t node) const { return positions_[static_cast<size_t>(node)]; }
    std::span<const glm::vec3> positions() const { return positions_; }
    std::span<const Edge> edges(int32_t node) const {
        return std::span<const Edge>(edges_).subspan(firstEdge_[static_cast<size_t>(node)],
                                                     firstEdge_[static_cast<size_t>(node) + 1] -
                                                         firstEdge_[static_cast<size_t>(node)]);
    }

    // Nodes at exactly the same point (component by component) share one
    // position number, from 0 to positionCount() - 1.
    int32_t positionCount() const { return static_cast<int32_t>(sortedPositions_.size()); }
    int32_t positionOf(int32_t node) const { return positionIds_[static_cast<size_t>(node)]; }
    // The position number of exactly this point, or -1 when no node lies there.
    int32_t FindPosition(glm::vec3 point) const;

private:
    std::vector<glm::vec3> positions_;
    std::vector<uint32_t> firstEdge_;
    std::vector<Edge> edges_;
    std::vector<int32_t> positionIds_;
    std::vector<glm::vec3> sortedPositions_;
};

}  // namespace game
