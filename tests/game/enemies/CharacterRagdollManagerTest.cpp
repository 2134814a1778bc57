/*
 * Checks that a character's ragdoll can be switched on and back off. The fixture supplies a
 * physics world, and Bone hangs kinematic bodies under the character. The test hands those bodies
 * to the manager, lets one frame pass so that it can gather their joints, then calls TurnOn with a
 * push and TurnOff, reading the effect from the bodies, their layers and the animator.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Animator.h"
#include "game/enemies/CharacterRagdollManager.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

class CharacterRagdollManagerTest : public test::CoreFixture {
protected:
    CharacterRagdollManagerTest() { scene->AddSystem<engine::PhysicsWorld>(); }

    engine::Rigidbody* Bone(GameObject& parent, const char* name, glm::vec3 local) {
        GameObject* bone = GameObject::Create(name, &parent.transform());
        bone->transform().SetLocalPosition(local);
        bone->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        auto* body = bone->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        return body;
    }
};

}  // namespace

TEST_F(CharacterRagdollManagerTest, TurnOnFreesTheBodiesAlongThePushOnTheLimpLayerAndTurnOffFixesThem) {
    GameObject* character = GameObject::Create("enemy");
    character->transform().SetPosition({0, 5, 0});
    auto* animator = character->AddComponent<engine::Animator>();
    auto* ragdoll = character->AddComponent<game::CharacterRagdollManager>();
    engine::Rigidbody* hips = Bone(*character, "Hips", {0, 1, 0});
    engine::Rigidbody* head = Bone(*character, "Head", {0, 1.6f, 0});
    auto* neck = head->gameObject().AddComponent<engine::CharacterJoint>();
    neck->SetConnectedBody(hips);
    ragdoll->animController = animator;
    // The null entry sits between two real bodies, so gathering must carry on past it to reach
    // head, the one body with a joint.
    ragdoll->Joints = {hips, nullptr, head};
    ragdoll->animatedLayer = 22;
    ragdoll->limpLayer = 20;
    Step();
    ASSERT_EQ(ragdoll->CharacterJoints.size(), 1u) << "the joints found on the bodies, empty entries skipped";
    EXPECT_EQ(ragdoll->CharacterJoints[0], neck);

    const glm::vec3 hipsBefore = hips->transform().position();
    ragdoll->TurnOn({2, 0, 0}, 20.f);
    EXPECT_FALSE(animator->enabled());
    // Sixty frames make one second. The test puts no floor under the character, which starts with
    // its hips at height 5 + 1 = 6, so the fall has room to pass the 2 units checked below.
    Step(60);
    for (engine::Rigidbody* body : {hips, head}) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        EXPECT_EQ(body->gameObject().layer(), 20) << "a limp body moves to its own layer";
    }
    const glm::vec3 moved = hips->transform().position() - hipsBefore;
    EXPECT_GT(moved.x, 0.5f) << "pushed along the blow";
    EXPECT_LT(moved.y, -2.f) << "falling under gravity";

    ragdoll->TurnOff();
    EXPECT_TRUE(animator->enabled());
    for (engine::Rigidbody* body : {hips, head}) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->gameObject().layer(), 22);
    }
}
