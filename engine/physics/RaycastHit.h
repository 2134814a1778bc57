#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// What a ray or sphere cast struck.
struct RaycastHit {
    glm::vec3 point{0.f};   // world point of contact on the struck surface
    glm::vec3 normal{0.f};  // unit surface normal there, facing back along the cast
    // How far along the cast: for a sphere cast, how far the sphere travelled
    // before it touched.
    float distance = 0.f;
    Collider* collider = nullptr;
};

}  // namespace engine
