#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full lengths along the object's local axes) around center.
class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    // Negative lengths count as their absolute value.
    void SetSize(glm::vec3 size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 worldScale) const override;

private:
    glm::vec3 size_{1.f};
};

}  // namespace engine
