#pragma once
namespace engine {

// How Rigidbody::AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // mass x distance / s^2, spread over the next step
    Acceleration,    // distance / s^2 over the next step, whatever the mass
    Impulse,         // mass x distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

}  // namespace engine
