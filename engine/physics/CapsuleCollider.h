#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around center along one local axis. height is the whole length,
// caps included; a height below twice the radius gives a ball. The radius
// scales with the larger of the two other axes' world scale, the height with
// its own axis.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Axis direction() const { return direction_; }
    void SetDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 worldScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
