#pragma once
// A ribbon left behind a moving object: while emitting, the object's position
// is sampled after every frame's updates (a new point once it has moved
// minVertexDistance from the last one; the newest point follows the object),
// and points older than `time` seconds of game time fade out of the trail.
// Width and colour go from start (the object) to end (the oldest point).
#include <deque>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec3 position;
        float time;  // game time at which it was laid
    };

    TrailRenderer() : Renderer(RendererKind::Trail) {}

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.f;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Forgets every point (after a jump, so no ribbon spans it).
    void Clear() { points_.clear(); }
    // Oldest first.
    const std::deque<Point>& points() const { return points_; }

    void LateUpdate() override;
    Bounds bounds() const override;

private:
    std::deque<Point> points_;
};

}  // namespace engine
