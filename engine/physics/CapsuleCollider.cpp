/*
 * Builds a Bullet capsule from a radius, a whole height and an axis, all scaled to the world. Each
 * setter stores its value and then calls ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 worldScale) const {
    int axis = static_cast<int>(direction_);
    // The enum values double as vector indices, and the modulo picks the other two axes: Y (1)
    // gives 2 and 0.
    float across = std::max(worldScale[(axis + 1) % 3], worldScale[(axis + 2) % 3]);
    float radius = std::max(radius_ * across, 1e-4f);
    // Bullet's height is the straight part between the caps.
    float straight = std::max(height_ * worldScale[axis] - 2.f * radius, 0.f);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case Axis::Y: break;
    }
    // The plain btCapsuleShape runs along Y.
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
