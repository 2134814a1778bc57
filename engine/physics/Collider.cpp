/*
 * Connects a collider to its scene's physics world: enabling looks the world up and adds the
 * collider, disabling removes it. Setters store their value and go through ShapeChanged, which
 * tells the world only while a proxy exists. A trigger switch removes and adds the collider
 * instead.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::OnEnable() {
    world_ = PhysicsWorld::Of(scene());
    if (world_) world_->impl_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->impl_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // A trigger and a solid sit in the world differently: leave and come back.
    PhysicsWorld* world = world_;
    // Removal runs while isTrigger_ still has the old kind. The local world is written back before
    // AddCollider, so rejoining does not depend on what removal leaves in world_.
    if (world) world->impl_->RemoveCollider(*this);
    isTrigger_ = trigger;
    if (world) {
        world_ = world;
        world->impl_->AddCollider(*this);
    }
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (proxy_) world_->impl_->SettingsChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // This can be null, for a collider that moves with no body.
    if (proxy_) return proxy_->body;
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    if (!proxy_) return Bounds{};
    // The world brings the volume up to date first, so the box is current.
    world_->impl_->Sync(false);
    btVector3 min, max;
    proxy_->shape->getAabb(PhysicsWorld::Impl::BulletPose(*this), min, max);
    return Bounds::FromMinMax(ToGlm(min), ToGlm(max));
}

}  // namespace engine
