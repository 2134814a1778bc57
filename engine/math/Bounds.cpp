#include "engine/math/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Bounds Bounds::FromMinMax(glm::vec3 min, glm::vec3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(glm::vec3 min, glm::vec3 max) {
    center = (min + max) * 0.5f;
    extents = glm::abs(max - min) * 0.5f;
}

void Bounds::Encapsulate(glm::vec3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(glm::vec3 point) const {
    const glm::vec3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // Each new half-extent is the sum of the old ones weighted by how much of
    // each axis the linear part maps onto it (Arvo).
    Bounds result;
    result.center = glm::vec3(transform * glm::vec4(center, 1.0f));
    for (int column = 0; column < 3; ++column) {
        result.extents += glm::abs(glm::vec3(transform[column])) * extents[column];
    }
    return result;
}

float Plane::GetDistanceToPoint(glm::vec3 point) const { return glm::dot(normal, point) + distance; }

std::array<Plane, 6> CalculateFrustumPlanes(const glm::mat4& viewProjection) {
    // Gribb-Hartmann: a clip-space bound such as x >= -w is a plane in world
    // space whose coefficients are the sum of two rows of the matrix.
    const glm::mat4& m = viewProjection;
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    const std::array<glm::vec4, 6> coefficients{w + x, w - x, w + y, w - y, w + z, w - z};

    std::array<Plane, 6> planes;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const glm::vec4 c = coefficients[i];
        const float length = glm::length(glm::vec3(c));
        planes[i].normal = glm::vec3(c) / length;
        planes[i].distance = c.w / length;
    }
    return planes;
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // Distance of the box corner furthest along the normal.
        const float reach = glm::dot(glm::abs(plane.normal), bounds.extents);
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
