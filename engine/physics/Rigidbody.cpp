/*
 * Keeps a body's settings and off-world velocities in plain members and mirrors them into a Bullet
 * body while proxy_ exists. OnEnable and OnDisable enter and leave the world; the setters work in
 * either state because they store the value first. Drag, gravity and constraints reach the live
 * body through ApplySettings, while mass and the kinematic flag need RebuildBody. Velocity and
 * force calls write straight to Bullet and then wake the body, since Bullet does not wake it for
 * them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Bullet damps by (1 - d)^dt; drag divides the speed by (1 + drag x dt) each step.
btScalar DragToDamping(float drag, float dt) {
    // The negated tests also send NaN to zero damping, and a zero step never reaches the division
    // below.
    if (!(drag > 0) || !(dt > 0)) return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag x dt) for d. With drag 1 and dt 0.02, d = 1 - 1.02^-50,
    // about 0.63, and each step then keeps 1/1.02 of the speed.
    return std::clamp(btScalar(1) - std::pow(btScalar(1) + drag * dt, btScalar(-1) / dt), btScalar(0), btScalar(1));
}

// Gives 0 on a frozen axis and 1 on a free one, so multiplying by it strips frozen motion:
// freezing only y gives (1, 0, 1).
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(Has(c, x) ? 0 : 1, Has(c, y) ? 0 : 1, Has(c, z) ? 0 : 1);
}

btVector3 LinearFactor(RigidbodyConstraints c) {
    return Factor(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                  RigidbodyConstraints::FreezePositionZ);
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    return Factor(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                  RigidbodyConstraints::FreezeRotationZ);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    world_ = PhysicsWorld::Of(scene());
    if (world_) world_->impl_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->impl_->RemoveBody(*this);
}

// Does nothing without a live body. Damping is worked out for the fixed step in force at this
// call, so it holds only for that step length.
void Rigidbody::ApplySettings() {
    if (!proxy_ || !proxy_->body) return;
    btRigidBody& rb = *proxy_->body;
    float dt = Time::fixedDeltaTime();
    rb.setDamping(DragToDamping(drag_, dt), DragToDamping(angularDrag_, dt));
    rb.setLinearFactor(LinearFactor(constraints_));
    rb.setAngularFactor(AngularFactor(constraints_));
    // The flag stops Bullet's world from assigning its own gravity to the body; the body's gravity
    // vector is what acts, so both are set together.
    if (useGravity_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(world_->impl_->world.getGravity());
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0)) {
        Log::Error(fmt::format("Rigidbody > SetMass > mass must be positive, got {} on '{}'", mass,
                               gameObject().name()));
        return;
    }
    // Stored before the rebuild, as ApplySettings does not carry mass.
    mass_ = mass;
    if (proxy_) world_->impl_->RebuildBody(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    if (proxy_) {
        // Take in where the game left the object before the body changes kind.
        world_->impl_->Sync(false);
        if (kinematic) {
            proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
            proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    // Flipped only after the sync and the velocity reset, which still act on the old kind of body.
    isKinematic_ = kinematic;
    if (proxy_) world_->impl_->RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
    // A sleeping body is not integrated, so without this it would hang in place when gravity comes
    // back on.
    WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplySettings();
}

glm::vec3 Rigidbody::velocity() const { return proxy_ ? ToGlm(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (isKinematic_) return;
    // Keeps the unmasked value: with y frozen, (3, 4, 0) is stored here while Bullet gets (3, 0,
    // 0).
    velocity_ = velocity;
    if (!proxy_) return;
    btRigidBody& rb = *proxy_->body;
    // Frozen axes keep no speed, as if the solver had removed it.
    rb.setLinearVelocity(ToBt(velocity) * rb.getLinearFactor());
    rb.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return proxy_ ? ToGlm(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    if (isKinematic_) return;
    angularVelocity_ = velocity;
    if (!proxy_) return;
    btRigidBody& rb = *proxy_->body;
    rb.setAngularVelocity(ToBt(velocity) * rb.getAngularFactor());
    rb.activate(true);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    // Off-world, only the instant modes count; Force and Acceleration need a step to act over. An
    // impulse of 6 on mass 2 adds 3 to the speed.
    if (!proxy_) {
        glm::vec3 factor = ToGlm(LinearFactor(constraints_));
        if (mode == ForceMode::Impulse) velocity_ += force / mass_ * factor;
        if (mode == ForceMode::VelocityChange) velocity_ += force * factor;
        return;
    }
    btRigidBody& rb = *proxy_->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: rb.applyCentralForce(f); break;
        // Bullet divides by mass, so multiplying by it first cancels out; VelocityChange below
        // does the same.
        case ForceMode::Acceleration: rb.applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: rb.applyCentralImpulse(f * mass_); break;
    }
    rb.activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (isKinematic_) return;
    if (!proxy_) {
        // Force and Impulse would need the inertia, which only the Bullet body has.
        if (mode == ForceMode::VelocityChange) angularVelocity_ += torque * ToGlm(AngularFactor(constraints_));
        return;
    }
    btRigidBody& rb = *proxy_->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rb.applyTorque(t); break;
        case ForceMode::Acceleration:
            // Inertia differs by axis, so no single factor cancels it as mass does; the velocity
            // is written directly, and the frozen axes must be masked by hand.
            rb.setAngularVelocity(rb.getAngularVelocity() + t * Time::fixedDeltaTime() * rb.getAngularFactor());
            break;
        case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
            break;
    }
    rb.activate(true);
}

// In a world the target only waits in the proxy, and a later call replaces it; otherwise the
// transform moves at once.
void Rigidbody::MovePosition(glm::vec3 position) {
    if (proxy_)
        proxy_->movePosition = position;
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    if (proxy_)
        proxy_->moveRotation = glm::normalize(rotation);
    else
        transform().SetRotation(rotation);
}

void Rigidbody::Sleep() {
    if (proxy_ && !isKinematic_) {
        proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
        proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
        proxy_->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (proxy_) proxy_->body->activate(true);
}

// False off-world and for kinematic bodies, which Sleep also leaves alone.
bool Rigidbody::IsSleeping() const { return proxy_ && !isKinematic_ && !proxy_->body->isActive(); }

}  // namespace engine
