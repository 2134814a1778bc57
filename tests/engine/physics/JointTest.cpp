/*
 * Checks that joints keep their anchor points together and limit how far a bone may swing. The
 * fixture builds bones as boxes with a body, and the tests add joints, kick a bone sideways and
 * track the largest angle over many steps. One test links two bones and frees them one after the
 * other; the table-driven suite hangs a single bone from a fixed point with different kinds of
 * joint.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <string>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class JointTest : public test::PhysicsFixture {
protected:
    // A 1-unit tall bone whose joint sits at its top.
    Rigidbody* Bone(const std::string& name, glm::vec3 at, Transform* parent = nullptr) {
        GameObject* bone = Box(name, at, {0.3f, 1, 0.3f});
        // Parenting comes after placing and keeps the world position, so the caller gives world
        // coordinates for a child bone too.
        if (parent) bone->transform().SetParent(parent);
        return bone->AddComponent<Rigidbody>();
    }
    // The size of the turn away from the unrotated pose, without a direction.
    static float Degrees(glm::quat q) { return glm::degrees(glm::angle(q)); }
};

}  // namespace

TEST_F(JointTest, KinematicRagdollHoldsItsPoseAndGoesLimpWhenFreed) {
    Rigidbody* upper = Bone("Upper", {0, 2, 0});
    Rigidbody* lower = Bone("Lower", {0, 1, 0}, &upper->transform());
    upper->SetKinematic(true);
    lower->SetKinematic(true);
    auto* joint = lower->gameObject().AddComponent<CharacterJoint>();
    // The lower bone's top, at y = 1.5, which is also the upper bone's lower end.
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(upper);
    // Distance between the two ends the joint should hold together, measured through the
    // transforms, so it also shows that the objects follow their bodies.
    auto gap = [&] {
        return glm::length(lower->transform().TransformPoint({0, 0.5f, 0}) -
                           upper->transform().TransformPoint({0, -0.5f, 0}));
    };

    StepFixed(20);
    // Compared exactly, because held bones must not drift at all, even with a joint between them.
    EXPECT_EQ(lower->transform().position(), glm::vec3(0, 1, 0));

    // Freed below a still-held upper bone, the lower one swings from it.
    lower->SetKinematic(false);
    lower->AddForce({2, 0, 0}, ForceMode::Impulse);
    float swing = 0;
    for (int i = 0; i < 20; ++i) {
        StepFixed();
        // The bone may swing back, so the largest angle counts and not the last.
        swing = std::max(swing, Degrees(lower->transform().rotation()));
        EXPECT_LT(gap(), 0.05f);
    }
    EXPECT_GT(swing, 10.f);
    EXPECT_EQ(upper->transform().position(), glm::vec3(0, 2, 0));

    // With both free the pair falls together.
    upper->SetKinematic(false);
    StepFixed(25);
    // Half a second of free fall is about 1.2 units, which takes the upper bone from 2 to below 1.
    EXPECT_LT(upper->transform().position().y, 1.f);
    EXPECT_LT(gap(), 0.05f);
}

namespace {

struct JointCase {
    const char* name;
    std::function<void(GameObject&)> add;  // puts the joint on the bone
    // The lower bound proves that a limited joint moves at all; the upper one leaves a few degrees
    // of give, such as 13 for a limit of 10.
    float minSwing, maxSwing;              // degrees reached after a sideways kick
};

void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

// An impulse of 1 on a 1 kg bone hanging from its top swings it about 26 degrees.
const JointCase kJointCases[] = {
    {"FixedHoldsTheBoneStill", [](GameObject& g) { g.AddComponent<FixedJoint>()->SetAnchor({0, 0.5f, 0}); }, 0, 1},
    {"FreeHingeSwings",
     [](GameObject& g) {
         auto* j = g.AddComponent<HingeJoint>();
         j->SetAnchor({0, 0.5f, 0});
         // The kick is along x on a bone hanging along y, so the swing is about z. A hinge about
         // another axis would block it.
         j->SetAxis({0, 0, 1});
     },
     20, 32},
    {"HingeStopsAtItsLimit",
     [](GameObject& g) {
         auto* j = g.AddComponent<HingeJoint>();
         j->SetAnchor({0, 0.5f, 0});
         j->SetAxis({0, 0, 1});
         j->SetLimits(true, -10, 10);
     },
     5, 13},
    {"CharacterJointSwingsFreelyWithinWideLimits",
     [](GameObject& g) { g.AddComponent<CharacterJoint>()->SetAnchor({0, 0.5f, 0}); }, 20, 32},
    {"CharacterJointStopsAtItsSwingLimit",
     [](GameObject& g) {
         auto* j = g.AddComponent<CharacterJoint>();
         j->SetAnchor({0, 0.5f, 0});
         j->SetSwingLimits(10, 10);
     },
     5, 13},
};

class JointKindTest : public JointTest, public ::testing::WithParamInterface<JointCase> {};

}  // namespace

// No row sets a connected body, so the joint holds the bone to a fixed point of the world.
TEST_P(JointKindTest, BoneHangsFromItsAnchorInTheWorld) {
    Rigidbody* bone = Bone("Bone", {0, 0, 0});
    GetParam().add(bone->gameObject());
    bone->AddForce({1, 0, 0}, ForceMode::Impulse);
    float swing = 0;
    for (int i = 0; i < 50; ++i) {
        StepFixed();
        swing = std::max(swing, Degrees(bone->transform().rotation()));
        // The bone starts at the origin, so its top has to stay at {0, 0.5, 0} however far it
        // swings.
        EXPECT_LT(glm::length(bone->transform().TransformPoint({0, 0.5f, 0}) - glm::vec3(0, 0.5f, 0)), 0.05f);
    }
    EXPECT_GE(swing, GetParam().minSwing);
    EXPECT_LE(swing, GetParam().maxSwing);
    // Everything here turns about z only.
    glm::quat r = bone->transform().rotation();
    // A turn purely about z leaves the x and y parts of the quaternion at zero.
    EXPECT_NEAR(r.x, 0.f, 1e-3f);
    EXPECT_NEAR(r.y, 0.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JointKindTest, ::testing::ValuesIn(kJointCases),
                         [](const auto& info) { return std::string(info.param.name); });
