#include "game/levels/StageData.h"

#include <cmath>

namespace game {

void RebuildLinks(WaypointGraph& graph) {
    const int32_t count = static_cast<int32_t>(graph.size());
    for (WaypointNode& node : graph) {
        node.connectedPoints.clear();
        node.connectedPoints.reserve(node.connectedIndices.size());
        for (int32_t index : node.connectedIndices)
            if (index >= 0 && index < count) node.connectedPoints.push_back(index);
    }
}

bool StageData::Contains(glm::vec3 point) const {
    glm::vec3 offset = point - StageCenter;
    return std::abs(offset.x) <= StageSize.x && std::abs(offset.z) <= StageSize.z;
}

}  // namespace game
