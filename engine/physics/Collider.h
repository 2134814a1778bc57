#pragma once
// Base of the collision volumes. A collider is in its scene's PhysicsWorld
// while it is enabled on an active object, and follows its object's
// position, rotation and world scale. It belongs to the nearest Rigidbody on
// its object or above it, found when the collider or the body is enabled
// (moving a collider under another body later is not noticed).
//
// A trigger only reports overlaps (OnTriggerEnter / OnTriggerExit); a solid
// collider also blocks bodies. Settings may change at any time.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsWorld.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Centre of the volume in the object's local space (scaled with it).
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);

    // Surface material. Two touching colliders use the average of their values.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    // 0 = no bounce, 1 = keeps all its speed.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider moves with: the one it joined in the world, else
    // the nearest Rigidbody on its object or above it; null for none.
    Rigidbody* attachedRigidbody() const;

    // World axis-aligned box around the volume; an empty box at the origin
    // while the collider is not in a world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet shape for this volume at a world scale (absolute values),
    // centred on the shape's own origin. Called whenever the world rebuilds it.
    virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 worldScale) const = 0;
    // Subclasses call this after a change of their size settings.
    void ShapeChanged();

private:
    friend struct PhysicsWorld::Impl;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<ColliderProxy> proxy_;  // Bullet state while in a world
    glm::vec3 center_{0.f};
    float friction_ = 0.6f;
    float bounciness_ = 0.f;
    bool isTrigger_ = false;
};

}  // namespace engine
