#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball around center; the radius scales with the largest world scale axis.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 worldScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
