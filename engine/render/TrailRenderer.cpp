/*
 * Keeps the deque of timed positions behind a moving object, dropping expired ones before adding
 * new, and boxes them for bounds.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    // The last point is a moving head, so distance is measured from the one before it, which stays
    // put.
    if (points_.size() < 2 || glm::distance(points_[points_.size() - 2].position, here) >= minVertexDistance)
        points_.push_back({here, now});
    else
        points_.back() = {here, now};
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds{transform().position(), glm::vec3(0.f)};
    Bounds b{points_.front().position, glm::vec3(0.f)};
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

}  // namespace engine
