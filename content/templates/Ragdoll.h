#pragma once
// The two-bone ragdoll of the characters: hips and head as kinematic bodies
// joined at the neck, handed to a ragdoll manager on the root.
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {
class CharacterRagdollManager;
}

namespace content {

// Bodies are heavy enough that the death push (an impulse of 20 per bone)
// topples a character a few metres instead of throwing it out of the room.
// The bones stay on the bone layer, out of every sight query, while the
// character lives, and move to `limpLayer` when the ragdoll turns on.
game::CharacterRagdollManager& AddRagdoll(engine::GameObject& root, engine::GameObject& hips, engine::GameObject& head,
                                          engine::Animator* animController, float hipsMass, float headMass,
                                          float neckAnchorY, int limpLayer);

}  // namespace content
