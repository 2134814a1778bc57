#pragma once
// A polyline drawn as a flat ribbon that faces the camera. Points are in
// world space, or in the object's space when useWorldSpace is false; width
// and colour go linearly from the first point to the last. Drawn unlit and
// alpha blended; the material, when set, tints the colours.
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(RendererKind::Line) {}

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with copies of the last point (or the origin) or shrinks.
    void SetPositionCount(int count);
    // Index must be below positionCount(); out of range is ignored with a warning.
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return points_; }
    // The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.f};
    glm::vec4 endColor{1.f};
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    Bounds bounds() const override;

private:
    std::vector<glm::vec3> points_;
};

}  // namespace engine
