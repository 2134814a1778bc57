/*
 * Switches a character between animation and physics by changing the same list of bodies in both
 * directions. TurnOn stops the animator before freeing the bodies, and TurnOff fixes them before
 * starting it again, so the two do not drive the pose together.
 */
#include "game/enemies/CharacterRagdollManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"

namespace game {

void CharacterRagdollManager::Start() {
    for (engine::Rigidbody* body : Joints) {
        if (!body) continue;
        if (auto* joint = body->GetComponent<engine::CharacterJoint>()) CharacterJoints.push_back(joint);
    }
}

void CharacterRagdollManager::TurnOn(glm::vec3 bulletDir, float force) {
    if (animController) animController->SetEnabled(false);
    const glm::vec3 push = engine::Normalized(bulletDir) * force;
    for (engine::Rigidbody* body : Joints) {
        if (!body) continue;
        if (limpLayer >= 0) body->gameObject().SetLayer(limpLayer);
        // Must come before the push, since a kinematic body does not respond to forces.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        // Earlier motion is cleared, so the push and the random spin alone decide how the body
        // starts to fall.
        body->SetVelocity(glm::vec3(0.f));
        body->AddForce(push, engine::ForceMode::Impulse);
        body->AddTorque(engine::Random::insideUnitSphere() * force, engine::ForceMode::Impulse);
    }
}

void CharacterRagdollManager::TurnOff() {
    for (engine::Rigidbody* body : Joints) {
        if (!body) continue;
        if (animatedLayer >= 0) body->gameObject().SetLayer(animatedLayer);
        body->SetKinematic(true);
    }
    if (animController) animController->SetEnabled(true);
}

}  // namespace game
