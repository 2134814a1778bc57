#include "game/levels/StageData.h"

#include <cmath>

namespace game {

void RebuildLinks(WaypointGraph& graph) {
    for (auto& node : graph)
        if (node) node->connectedPoints.clear();
    const int32_t count = static_cast<int32_t>(graph.size());
    for (auto& node : graph) {
        if (!node) continue;
        node->connectedPoints.reserve(node->connectedIndices.size());
        for (int32_t index : node->connectedIndices) {
            if (index < 0 || index >= count || !graph[static_cast<size_t>(index)]) continue;
            node->connectedPoints.push_back(graph[static_cast<size_t>(index)].get());
        }
    }
}

bool StageData::Contains(glm::vec3 point) const {
    glm::vec3 offset = point - StageCenter;
    return std::abs(offset.x) <= StageSize.x && std::abs(offset.z) <= StageSize.z;
}

}  // namespace game
