/*
 * Gives the hips and head a rigidbody each, ties the head to the hips with a character joint, and
 * returns the manager component holding both so the caller can finish its setup.
 */
#include "content/templates/Ragdoll.h"

#include "content/templates/GameLayers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CharacterRagdollManager.h"

namespace content {

game::CharacterRagdollManager& AddRagdoll(engine::GameObject& root, engine::GameObject& hips, engine::GameObject& head,
                                          engine::Animator* animController, float hipsMass, float headMass,
                                          float neckAnchorY, int limpLayer) {
    auto& ragdoll = *root.AddComponent<game::CharacterRagdollManager>();
    ragdoll.animController = animController;
    ragdoll.animatedLayer = kBoneLayer;
    ragdoll.limpLayer = limpLayer;
    for (engine::GameObject* bone : {&hips, &head}) {
        bone->SetLayer(kBoneLayer);
        auto* rb = bone->AddComponent<engine::Rigidbody>();
        rb->SetMass(bone == &hips ? hipsMass : headMass);
        rb->SetDrag(0.4f);
        rb->SetAngularDrag(0.8f);
        // Kinematic bodies ignore forces and gravity, so the bones keep following the animation
        // until the flag is cleared.
        rb->SetKinematic(true);
        ragdoll.Joints.push_back(rb);
    }
    auto* neck = head.AddComponent<engine::CharacterJoint>();
    // The loop visits the hips first, so Joints.front() is the hips body; reordering the bone list
    // would join the head to itself.
    neck->SetConnectedBody(ragdoll.Joints.front());
    neck->SetAnchor({0, neckAnchorY, 0});
    neck->SetAxis({0, 1, 0});
    neck->SetSwingAxis({1, 0, 0});
    return ragdoll;
}

}  // namespace content
