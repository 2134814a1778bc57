/*
 * Runs rigid bodies through fixed steps of 0.02 s and checks the velocities, resting heights and
 * contacts that result. Each test builds its objects with the fixture's helpers, acts on the body,
 * steps the world, then reads the body or its transform. Two table-driven suites cover the
 * response to forces and fast balls meeting a thin wall; the remaining tests cover contacts,
 * kinematic motion, compound bodies and layers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class BodyTest : public test::PhysicsFixture {};

struct VelocityCase {
    const char* name;
    // Runs after the mass is set to 2, so an impulse of 4 is worth 2 units per second.
    std::function<void(Rigidbody&)> act;  // before the step
    glm::vec3 expected;                   // velocity after one 0.02 s step
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failures then show the case name instead of the raw bytes.
void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }

// One step of gravity from rest, -0.1962.
constexpr float kFall = -9.81f * 0.02f;

// With mass 2 and a step of 0.02 s the four modes differ: Impulse 4 / 2 = 2, VelocityChange 4,
// Force 100 * 0.02 / 2 = 1, Acceleration 100 * 0.02 = 2. The rows that leave gravity on for a free
// body expect kFall as well.
const VelocityCase kVelocityCases[] = {
    {"GravityAlone", [](Rigidbody&) {}, {0, kFall, 0}},
    {"Impulse", [](Rigidbody& b) { b.AddForce({4, 0, 0}, ForceMode::Impulse); }, {2, kFall, 0}},
    {"VelocityChange", [](Rigidbody& b) { b.AddForce({4, 0, 0}, ForceMode::VelocityChange); }, {4, kFall, 0}},
    {"ForceOverTheStep", [](Rigidbody& b) { b.AddForce({100, 0, 0}, ForceMode::Force); }, {1, kFall, 0}},
    {"AccelerationOverTheStep", [](Rigidbody& b) { b.AddForce({100, 0, 0}, ForceMode::Acceleration); }, {2, kFall, 0}},
    {"ImpulseBeforeTheBodyIsInTheWorld",
     [](Rigidbody& b) {
         b.SetEnabled(false);
         // The impulse arrives while the body is disabled and has to be kept until it is enabled
         // again, or the expected x of 2 would be 0.
         b.AddForce({4, 0, 0}, ForceMode::Impulse);
         b.SetEnabled(true);
     },
     {2, kFall, 0}},
    {"VelocitySetWithGravityOff",
     [](Rigidbody& b) {
         b.SetUseGravity(false);
         b.SetVelocity({1, 2, 3});
     },
     {1, 2, 3}},
    {"Drag",
     [](Rigidbody& b) {
         b.SetUseGravity(false);
         b.SetDrag(5);
         // Drag divides the speed: 1.1 / (1 + 5 * 0.02) = 1. Multiplying by 1 - 0.1 would give
         // 0.99, outside the tolerance of 0.001.
         b.SetVelocity({1.1f, 0, 0});
     },
     {1, 0, 0}},
    {"FrozenHeightKeepsNoVerticalSpeed",
     [](Rigidbody& b) {
         b.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
         b.SetVelocity({3, 4, 0});
         // The impulse adds 10 / 2 = 5 to an upward speed of 4, and gravity stays on, yet the
         // frozen axis has to end at 0 while x keeps its 3.
         b.AddForce({0, 10, 0}, ForceMode::Impulse);
     },
     {3, 0, 0}},
    {"KinematicIgnoresForces",
     [](Rigidbody& b) {
         b.SetKinematic(true);
         b.AddForce({4, 0, 0}, ForceMode::Impulse);
     },
     {0, 0, 0}},
};

class VelocityTest : public BodyTest, public ::testing::WithParamInterface<VelocityCase> {};

}  // namespace

TEST_P(VelocityTest, OneStepGivesTheExpectedVelocity) {
    Rigidbody* body = Sphere("Ball", {0, 10, 0}, 0.5f)->AddComponent<Rigidbody>();
    // Has to come before act, since the expected values of the Impulse and Force rows are worked
    // out for this mass.
    body->SetMass(2);
    GetParam().act(*body);
    glm::vec3 before = body->transform().position();
    StepFixed();
    glm::vec3 v = body->velocity();
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-3f);
    EXPECT_NEAR(v.z, GetParam().expected.z, 1e-3f);
    // The step moves the object by the new velocity.
    glm::vec3 moved = body->transform().position() - before;
    // Using the new velocity for the whole step means a body falling from rest drops 0.1962 *
    // 0.02, about 0.0039, and not half of that.
    EXPECT_NEAR(moved.x, v.x * 0.02f, 1e-4f);
    EXPECT_NEAR(moved.y, v.y * 0.02f, 1e-4f);
}

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VelocityTest, ::testing::ValuesIn(kVelocityCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Drives its body into the wall every step, as the game's shot does.
class Pusher : public Component {
public:
    explicit Pusher(glm::vec3 velocity) : velocity_(velocity) {}
    // Setting the velocity anew each step gives back whatever speed the wall took away, so the
    // contact is loaded again and again. The object needs a Rigidbody, since the result is used
    // without a check.
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity_); }

private:
    glm::vec3 velocity_;
};

struct TunnelCase {
    float speed;
    bool keepPushing;
};

void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.speed << (c.keepPushing ? " pushing" : " once"); }

class TunnelTest : public BodyTest, public ::testing::WithParamInterface<TunnelCase> {};

}  // namespace

// At speed 40 the ball covers 0.8 in a step, more than the wall's thickness and the ball's
// diameter together (0.2 + 0.5), so a check of end positions alone could miss the wall.
TEST_P(TunnelTest, FastBallStopsAtAThinWall) {
    // Face of the 0.2 wall at x = 2.9; the ball's radius is 0.25.
    Box("Wall", {3, 0, 0}, {0.2f, 4, 4});
    Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.25f);
    ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    if (GetParam().keepPushing)
        ball->gameObject().AddComponent<Pusher>(glm::vec3(GetParam().speed, 0, 0));
    else
        ball->SetVelocity({GetParam().speed, 0, 0});
    float furthest = 0;
    // One second in all; the slowest ball needs about 0.53 s to reach the wall.
    for (int i = 0; i < 50; ++i) {
        StepFixed();
        // Tracking the maximum also catches a ball that passes into the wall and is pushed back
        // out before the last step.
        furthest = std::max(furthest, ball->transform().position().x);
    }
    EXPECT_LT(furthest, 2.9f);
    // Touching the face puts the centre at 2.9 - 0.25 = 2.65.
    EXPECT_NEAR(ball->transform().position().x, 2.65f, 0.05f);
    // A Pusher sets the full speed every step, so the remaining speed says something about the
    // wall only after a single push.
    if (!GetParam().keepPushing) {
        EXPECT_LT(ball->velocity().x, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnelTest,
                         ::testing::Values(TunnelCase{5, false}, TunnelCase{20, false}, TunnelCase{20, true},
                                           TunnelCase{40, true}),
                         [](const auto& info) {
                             // Speed 20 appears twice, so the suffix is needed to keep the names
                             // apart.
                             return "Speed" + std::to_string(int(info.param.speed)) +
                                    (info.param.keepPushing ? "Pushing" : "Once");
                         });

TEST_F(BodyTest, DynamicBodyRestsOnAFloorAndCanBeTeleported) {
    // The top of the floor is at y = 0, so a ball of radius 0.5 comes to rest with its centre at
    // 0.5.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* ball = Sphere("Ball", {0, 2, 0}, 0.5f)->AddComponent<Rigidbody>();
    StepFixed(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);

    // Setting the transform moves the body; the next steps start from there.
    ball->transform().SetPosition({5, 3, 0});
    StepFixed();
    EXPECT_NEAR(ball->transform().position().x, 5.f, 1e-3f);
    // The ball has to start falling from 3 again, but only by a little: a body left on the floor
    // would read about 0.5.
    EXPECT_LT(ball->transform().position().y, 3.f);
    EXPECT_GT(ball->transform().position().y, 2.9f);
}

// The world keeps small pools of contacts; a crowd that touches more pairs
// than they hold must still collide, every pair of it.
TEST_F(BodyTest, MoreTouchingPairsThanTheContactPoolsHoldStillCollide) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<Rigidbody*> balls;
    // The balls stand 1 apart with a diameter of 0.8, so they don't touch one another and the
    // crowd makes 900 ball-to-floor pairs.
    for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 30; ++z)
            balls.push_back(Sphere("Ball", {x - 15.f, 0.6f, z - 15.f}, 0.4f)->AddComponent<Rigidbody>());
    StepFixed(50);
    // ASSERT stops at the first ball that fell through instead of reporting hundreds.
    for (const Rigidbody* ball : balls) ASSERT_NEAR(ball->transform().position().y, 0.4f, 0.05f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Rigidbody* paddle = Box("Paddle", {-2, 0, 0}, {0.5f, 2, 2})->AddComponent<Rigidbody>();
    paddle->SetKinematic(true);
    Rigidbody* ball = Ball("Ball", {0, 0, 0}, 0.5f);
    for (int i = 1; i <= 20; ++i) {
        // Moving 0.1 per 0.02 s step gives the paddle the velocity of 5 expected below, though no
        // velocity is ever set on it.
        paddle->MovePosition({-2 + i * 0.1f, 0, 0});
        StepFixed();
    }
    EXPECT_NEAR(paddle->transform().position().x, 0.f, 1e-4f);
    EXPECT_GT(ball->velocity().x, 1.f);
    // The paddle's front ends at x = 0.25, so a ball of radius 0.5 that was pushed and not passed
    // through is at about 0.75 or beyond.
    EXPECT_GT(ball->transform().position().x, 0.7f);
    EXPECT_NEAR(paddle->velocity().x, 5.f, 1e-2f);

    // A transform set by the game is where queries and the next step find it.
    paddle->transform().SetPosition({0, 10, 0});
    RaycastHit hit;
    EXPECT_TRUE(world->Raycast({0, 20, 0}, {0, -1, 0}, 20, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Paddle");
}

TEST_F(BodyTest, ColliderJoinsTheNearestBodyWhicheverIsEnabledFirst) {
    GameObject* root = Box("Root", {0, 0, 0}, glm::vec3(1));
    Collider* rootBox = root->GetComponent<Collider>();
    EXPECT_EQ(rootBox->attachedRigidbody(), nullptr);
    // The box is already in the world here and has to be taken over by the new body; the child's
    // box below is added the other way round, with the body there first.
    Rigidbody* body = root->AddComponent<Rigidbody>();
    EXPECT_EQ(rootBox->attachedRigidbody(), body);

    GameObject* child = GameObject::Create("Child", &root->transform());
    child->transform().SetLocalPosition({0, 0, 3});
    auto* childBox = child->AddComponent<BoxCollider>();
    EXPECT_EQ(childBox->attachedRigidbody(), body);
    RaycastHit hit;
    ASSERT_TRUE(world->Raycast({0, 0, 10}, {0, 0, -1}, 20, hit));
    EXPECT_EQ(hit.collider, childBox);

    // Without the body both boxes stay in the world as static volumes.
    GameObject::DestroyImmediate(body);
    EXPECT_EQ(childBox->attachedRigidbody(), nullptr);
    EXPECT_EQ(world->OverlapSphere({0, 0, 1.5f}, 2.f).size(), 2u);
    StepFixed(10);
    // Exact equality holds only if nothing moves the box: still on a falling body, it would have
    // dropped by about 0.2 after ten steps.
    EXPECT_EQ(child->transform().position(), glm::vec3(0, 0, 3));
}

TEST_F(BodyTest, BodyOfTwoPartsTurnsAboutItsCentreOfMass) {
    // Two equal boxes 2 apart on a body whose object sits at the first box:
    // a spin should swing the object around the middle point.
    GameObject* root = Box("Dumbbell", {0, 0, 0}, glm::vec3(1));
    GameObject* other = GameObject::Create("Other", &root->transform());
    other->transform().SetLocalPosition({2, 0, 0});
    other->AddComponent<BoxCollider>();
    Rigidbody* body = root->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    // Pi radians per second over 50 * 0.02 = 1 s is half a turn. About the centre of mass at x = 1
    // this swaps the two boxes; about the object's own origin the root would stay at 0.
    body->SetAngularVelocity({0, 3.14159265f, 0});
    StepFixed(50);  // half a turn
    EXPECT_NEAR(root->transform().position().x, 2.f, 0.05f);
    EXPECT_NEAR(other->transform().position().x, 0.f, 0.05f);
}

TEST_F(BodyTest, IgnoredLayersPassThroughEachOther) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 13);
    GameObject* ball = Sphere("Ball", {0, 1, 0}, 0.5f, 14);
    ball->AddComponent<Rigidbody>();
    Physics::IgnoreLayerCollision(13, 14);
    // One second of free fall is about 4.9 units, far below the floor.
    StepFixed(50);
    EXPECT_LT(ball->transform().position().y, -1.f);
    Physics::IgnoreLayerCollision(13, 14, false);
    ball->transform().SetPosition({0, 1, 0});
    StepFixed(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}
