#pragma once
#include <glm/vec3.hpp>

namespace engine {

// One segment of the physics debug drawing (PhysicsWorld::DebugLines), in world units.
struct PhysicsDebugLine {
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    glm::vec3 color{1.f};  // RGB in 0..1, by Bullet's state of the object (sleeping, kinematic...)
};

}  // namespace engine
