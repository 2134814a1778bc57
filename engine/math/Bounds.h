#pragma once

// Axis-aligned boxes, planes and the frustum culling test.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size; never negative

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    void SetMinMax(glm::vec3 min, glm::vec3 max);

    // Grows to include the point or box. A default Bounds is a point at the
    // origin, so start from the first point (Bounds{p, {}}) to avoid including it.
    void Encapsulate(glm::vec3 point);
    void Encapsulate(const Bounds& other);

    // Faces count as inside, and touching boxes intersect.
    bool Contains(glm::vec3 point) const;
    bool Intersects(const Bounds& other) const;

    // The axis-aligned box around this box moved by an affine transform.
    Bounds Transformed(const glm::mat4& transform) const;
};

// Points p with dot(normal, p) + distance == 0. Frustum planes have unit
// normals, so GetDistanceToPoint is in world units, positive on the normal's side.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    float GetDistanceToPoint(glm::vec3 point) const;
};

// The planes of the view frustum of viewProjection (OpenGL clip space,
// -w <= x, y, z <= w), unit normals pointing inward, in the order left,
// right, bottom, top, near, far.
std::array<Plane, 6> CalculateFrustumPlanes(const glm::mat4& viewProjection);

// False only when the box lies entirely outside one of the planes. A box just
// off a frustum corner can still report true: good enough for culling.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine
