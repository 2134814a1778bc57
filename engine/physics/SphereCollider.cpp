/*
 * Turns a radius and world scale into a Bullet sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 worldScale) const {
    float scale = std::max({worldScale.x, worldScale.y, worldScale.z});
    // Radius 0.5 at scale (1, 2, 3) gives 1.5; the floor keeps the sphere's size positive at zero
    // scale.
    return std::make_unique<btSphereShape>(std::max(radius_ * scale, 1e-4f));
}

}  // namespace engine
