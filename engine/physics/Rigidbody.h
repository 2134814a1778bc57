#pragma once
// A body moved by the simulation. It gathers the solid colliders on its
// object and below it (down to the next Rigidbody) into one Bullet body whose
// centre of mass is the mass-weighted centre of those volumes.
//
// A dynamic body is moved by the world, which writes its pose back to the
// transform after each fixed step; setting the transform teleports it. A
// kinematic body follows its transform (or MovePosition / MoveRotation) and
// pushes dynamic bodies without being pushed. Fast dynamic bodies use
// continuous collision detection, so a small ball at 20 units/s does not pass
// through a thin wall.
//
// Settings may be changed at any time, before the body is enabled included.
// While the body is not in a world (disabled, inactive, or no PhysicsWorld),
// velocities are kept as plain values and forces are ignored.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

struct BodyProxy;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; a non-positive mass is refused with an error.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: each step the speed is divided by (1 + drag x step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World units per second. A kinematic body reports the speed of its last
    // move; setting a kinematic body's velocity has no effect.
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    // Moves the body there during the next fixed step: a kinematic body
    // travels (pushing what is in the way), a dynamic one is placed there.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    // A sleeping body is not simulated until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsWorld::Impl;
    // Pushes the settings into the Bullet body.
    void ApplySettings();

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<BodyProxy> proxy_;  // Bullet state while in a world
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};
};

}  // namespace engine
