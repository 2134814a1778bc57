#pragma once
// A half-line from origin along a unit direction.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    // The direction is normalised.
    Ray(glm::vec3 from, glm::vec3 along) : origin(from), direction(glm::normalize(along)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
