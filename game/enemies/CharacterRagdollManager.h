#pragma once
// The ragdoll of an enemy or a hostage: authored bodies (kinematic while the
// character is animated) tied by character joints. TurnOn lets them fall
// limp under a push; the animation controller is switched off meanwhile.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class CharacterJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class CharacterRagdollManager : public engine::Component {
public:
    engine::Animator* animController = nullptr;      // authored, may be empty
    std::vector<engine::Rigidbody*> Joints;           // authored bodies of the ragdoll
    std::vector<engine::CharacterJoint*> CharacterJoints;  // found on those bodies on the first frame
    // Layers of the bodies' objects while animated and once limp; -1 leaves
    // them as they are. Lets queries tell a fallen body from a living one.
    int animatedLayer = -1;
    int limpLayer = -1;

    // Frees every body with gravity, pushed by normalised(bulletDir) x force
    // and spun by a random torque impulse of up to force; moves the bodies to
    // limpLayer.
    void TurnOn(glm::vec3 bulletDir, float force);
    // Fixes every body again, back on animatedLayer, and switches the
    // animation controller on.
    void TurnOff();

    void Start() override;
};

}  // namespace game
