/*
 * Checks that a fan of sphere casts made in one call gives the same answers as casting each ray by
 * itself, with the lone cast as the reference. The fixture's constructor builds one scene for all
 * tests, and the parameterised test runs the fan over it with varying mask, trigger handling,
 * reach and origin. Two smaller tests pin the limits: fewer hit slots than rays, a zero radius,
 * and a wall that the sphere grazes while its centre line misses. Expected hits are told apart by
 * object name, so the names given in the constructor are part of the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

constexpr int kWallLayer = 8, kOtherLayer = 9;
// A layer number is a bit position in the mask: layer 8 gives 1 << 8 = 256, which leaves out
// kOtherLayer at bit 9.
constexpr int kWallMask = 1 << kWallLayer;

// Around the origin: walls at several ranges and angles (one turned), a
// trigger, a ball on another layer, a capsule, a kinematic body of two boxes
// (a compound shape) and a box that holds the fan's origin.
class SphereCastFanTest : public test::PhysicsFixture {
protected:
    SphereCastFanTest() {
        Box("North", {0, 0, 4}, {6, 2, 0.4f}, kWallLayer);
        Box("East", {7, 0, 1}, {0.4f, 2, 8}, kWallLayer)->transform().SetRotation(
            glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
        Box("SouthWest", {-3, 0, -3}, {1, 2, 1}, kWallLayer);
        Box("Origin", {0.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, kWallLayer);
        Sphere("Trigger", {-2, 0, 2}, 0.5f, kWallLayer)->GetComponent<Collider>()->SetTrigger(true);
        Sphere("Other", {2, 0, -2}, 0.5f, kOtherLayer);
        // Two colliders share this object: the holder's box is 0.1 across, against a capsule
        // radius of 0.4.
        GameObject* pipe = Box("PipeHolder", {-5, 0, 0}, {0.1f, 0.1f, 0.1f}, kOtherLayer);
        auto* capsule = pipe->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(3);
        GameObject* crate = GameObject::Create("Crate");
        crate->SetLayer(kWallLayer);
        crate->transform().SetPosition({0, 0, -5});
        crate->AddComponent<Rigidbody>()->SetKinematic(true);
        // The boxes span x from -1.5 to -0.5 and from 0.5 to 1.5. The gap of 1 between them lets a
        // sphere of radius 0.2 through, so a body treated as one solid block would give wrong
        // hits.
        for (float x : {-1.f, 1.f}) {
            GameObject* part = GameObject::Create("CratePart", &crate->transform());
            part->SetLayer(kWallLayer);
            part->transform().SetLocalPosition({x, 0, 0});
            part->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        }
    }
};

// The fan and the lone casts get the same values from here. The name becomes the test's suffix, so
// it must be unique and hold nothing but letters, digits and underscores.
struct FanCase {
    const char* name;
    int mask;
    QueryTriggers triggers;
    float maxDistance;
    glm::vec3 origin;
};

class FanCases : public SphereCastFanTest, public ::testing::WithParamInterface<FanCase> {};

// Every ray of the fan ends where a lone sphere cast ends it. The fan runs
// first, right after a wall moved, so it must take in the move itself.
TEST_P(FanCases, EveryRayEndsWhereALoneSphereCastEndsIt) {
    const FanCase& c = GetParam();
    // The near face goes from z = 3.8 to 3.3. Straight ahead from the origin the sphere now stops
    // after 3.1 instead of 3.6, far outside the tolerance if the old place were used.
    scene->Find("North")->transform().SetPosition({0, 0, 3.5f});
    std::vector<glm::vec3> directions;
    for (int i = 0; i < 180; ++i) {
        // Steps of 2 degrees close the circle: i = 0 points along +Z and i = 45 along +X. Every
        // third vector has length 2.5, so a fan that took lengths into account differently from
        // the lone cast would show.
        const float a = glm::radians(2.f * static_cast<float>(i));
        directions.push_back(glm::vec3(std::sin(a), 0.f, std::cos(a)) * (i % 3 == 0 ? 2.5f : 1.f));
    }
    // A zero vector and a NaN vector take slots 180 and 181; they too must end as the lone cast
    // ends them.
    directions.push_back(glm::vec3(0.f));
    directions.push_back(glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0.f, 1.f));
    // Two slots more than rays. The last starts with a real collider, so that finding null there
    // later proves the fan wrote to it.
    std::vector<RaycastHit> hits(directions.size() + 2);
    hits.back().collider = scene->Find("North")->GetComponent<Collider>();

    const int struck = world->SphereCastFan(c.origin, 0.2f, directions, hits, c.maxDistance, c.mask, c.triggers);

    int expected = 0;
    std::set<std::string> names;
    for (size_t i = 0; i < directions.size(); ++i) {
        SCOPED_TRACE(i);
        RaycastHit single;
        const bool found = world->SphereCast(c.origin, 0.2f, directions[i], single, c.maxDistance, c.mask, c.triggers);
        // A miss must leave a null collider in the ray's own slot, which keeps slot i matched to
        // direction i.
        ASSERT_EQ(hits[i].collider, found ? single.collider : nullptr);
        if (!found) continue;
        ++expected;
        names.insert(single.collider->gameObject().name());
        EXPECT_NEAR(glm::length(hits[i].point - single.point), 0.f, 1e-5f);
        EXPECT_NEAR(hits[i].distance, single.distance, 1e-5f);
        EXPECT_NEAR(glm::length(hits[i].normal - single.normal), 0.f, 1e-5f);
    }
    EXPECT_EQ(struck, expected);
    EXPECT_EQ(hits.back().collider, nullptr) << "slots past the rays are cleared";
    // The fan reached walls, the body's parts and, when asked, the trigger.
    EXPECT_TRUE(names.count("North") && names.count("CratePart")) << names.size();
    EXPECT_EQ(names.count("Trigger"), c.triggers == QueryTriggers::Collide && (c.mask & kWallMask) ? 1u : 0u);
}

// The test body demands hits on North and on a crate part, so a new case must keep both in reach.
// For the last case North's face is 4.8 away along z, within its reach of 6.
INSTANTIATE_TEST_SUITE_P(
    Fans, FanCases,
    ::testing::Values(FanCase{"WallsWithTriggers", kWallMask, QueryTriggers::Collide, 10.f, {0, 0, 0}},
                      FanCase{"WallsWithoutTriggers", kWallMask, QueryTriggers::Ignore, 10.f, {0, 0, 0}},
                      FanCase{"EveryLayerEndless", Physics::AllLayers, QueryTriggers::Collide, Physics::Infinity,
                              {0, 0.3f, 0}},
                      FanCase{"ShortReachOffCentre", Physics::AllLayers, QueryTriggers::Collide, 6.f,
                              {-0.5f, -0.2f, -1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SphereCastFanTest, OnlyAsManyRaysAsHitSlotsAreCast) {
    const std::vector<glm::vec3> directions{{0, 0, 1}, {0, 0, -1}};
    std::vector<RaycastHit> hits(1);
    // One slot for two directions: the ray along -Z is dropped. The box around the start is not
    // the hit, North is, so a collider the sphere overlaps at the outset goes unreported.
    EXPECT_EQ(world->SphereCastFan({0, 0, 0}, 0.2f, directions, hits, 10.f, kWallMask), 1);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "North");
    // The same array is passed again, still holding North, so the null check below shows that a
    // cast without radius clears old results.
    EXPECT_EQ(world->SphereCastFan({0, 0, 0}, 0.f, directions, hits, 10.f, kWallMask), 0) << "no radius";
    EXPECT_EQ(hits[0].collider, nullptr);
}

TEST_F(SphereCastFanTest, AWallBesideTheRaysWithinTheSphereRadiusIsStruck) {
    // The wall's box lies wholly outside the ray's own line, 0.15 to the side.
    Box("Beside", {-3.5f, 0, 8.25f}, {1, 1, 0.2f}, kWallLayer);
    const std::vector<glm::vec3> directions{{1, 0, 0}};
    std::vector<RaycastHit> hits(1);
    // The sphere touches the box's corner when its centre is sqrt(0.2² - 0.15²) = 0.13 short of x
    // = -4, about 0.87 along the ray. Sorting out colliders by the bare ray would lose this hit.
    ASSERT_EQ(world->SphereCastFan({-5, 0, 8}, 0.2f, directions, hits, 3.f, kWallMask), 1);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Beside");
}

}  // namespace
