/*
 * Stores the points of a line and derives its world-space points and bounding box from them. Both
 * are computed afresh on each call, so edits to the points, the transform or the widths need no
 * notification.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    const size_t n = static_cast<size_t>(std::max(0, count));
    // Two points grown to four repeat the second one twice, so the added segments have no length
    // until SetPosition moves them.
    points_.resize(n, points_.empty() ? glm::vec3(0.f) : points_.back());
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning(fmt::format("LineRenderer > SetPosition > index {} is outside the {} points of '{}'", index,
                                 positionCount(), gameObject().name()));
        return;
    }
    points_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
    return points_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) { points_.assign(positions.begin(), positions.end()); }

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return points_;
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    const Transform& t = transform();
    for (const glm::vec3& p : points_) out.push_back(t.TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<glm::vec3> world = WorldPositions();
    // An empty line has no first point to start a box from.
    if (world.empty()) return Bounds{transform().position(), glm::vec3(0.f)};
    Bounds b{world[0], glm::vec3(0.f)};
    for (const glm::vec3& p : world) b.Encapsulate(p);
    // The ribbon reaches half its width to either side of the points: widths 0.1 and 0.3 add 0.15
    // on each side.
    b.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

}  // namespace engine
