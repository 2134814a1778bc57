#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 worldScale) const {
    // Bullet wants a little thickness; flat boxes get a sliver.
    glm::vec3 half = glm::max(size_ * worldScale * 0.5f, glm::vec3(1e-4f));
    return std::make_unique<btBoxShape>(ToBt(half));
}

}  // namespace engine
