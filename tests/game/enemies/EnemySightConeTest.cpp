/*
 * Checks the two jobs of an enemy's sight cone: finding targets and drawing the fan on the floor.
 * DetectTargets is called directly and answers at once, while the mesh is rebuilt when a frame is
 * stepped. Both use the same view, 45 degrees to each side and 10 units deep, and both are cut off
 * by walls on the obstacle layer. Switching the cone off silences both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemySightCone.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

constexpr int kTargetLayer = 8;
constexpr int kWallLayer = 11;

class SightConeTest : public test::CoreFixture {
protected:
    SightConeTest() {
        scene->AddSystem<engine::PhysicsWorld>();
        GameObject* object = GameObject::Create("Cone");
        object->AddComponent<engine::MeshRenderer>();
        cone = object->AddComponent<game::EnemySightCone>();
        cone->targetMask = 1 << kTargetLayer;
        cone->obstacleMask = 1 << kWallLayer;
    }
    engine::Collider* Target(glm::vec3 position) {
        GameObject* t = GameObject::Create("Target");
        t->SetLayer(kTargetLayer);
        t->transform().SetPosition(position);
        auto* volume = t->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.3f);
        volume->SetTrigger(true);
        return volume;
    }
    // A wall across the view at z, 6 wide.
    void Wall(float z) {
        // The box is 0.4 deep, so a wall at z = 3 fills 2.8 to 3.2. The target at 2 stands clear
        // in front of it and the one at 6 clear behind.
        GameObject* w = GameObject::Create("Wall");
        w->SetLayer(kWallLayer);
        w->transform().SetPosition({0, 1, z});
        w->AddComponent<engine::BoxCollider>()->SetSize({6, 3, 0.4f});
    }
    game::EnemySightCone* cone = nullptr;
};

struct SightCase {
    std::string name;
    glm::vec3 target;
    bool wall;  // a wall across the view at z = 3
    bool seen;
};

class SightCases : public SightConeTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightCases, SeesOnlyTargetsInsideTheAngleAndRadiusWithNothingBetween) {
    const SightCase& c = GetParam();
    engine::Collider* target = Target(c.target);
    if (c.wall) Wall(3.f);
    const auto* seen = cone->DetectTargets();
    // An active cone that sees nothing returns an empty list. Null is the answer of a cone that is
    // switched off.
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(seen->size(), c.seen ? 1u : 0u);
    if (c.seen) {
        EXPECT_EQ((*seen)[0], target);
        EXPECT_EQ(cone->VisibleTargets()[0], &target->transform());
    }
    EXPECT_EQ(cone->VisibleCount(), c.seen ? 1 : 0);
}

// The point (5, 5) lies at exactly 45 degrees and must count as inside, while (5.2, 4.8) lies at
// about 47. The target at 10.6 has a radius of 0.3, so even its nearest point, at 10.3, is beyond
// the view.
INSTANTIATE_TEST_SUITE_P(
    Sight, SightCases,
    ::testing::Values(SightCase{"StraightAhead", {0, 1.5f, 6}, false, true},
                      SightCase{"ExactlyOnTheEdgeOfTheAngle", {5, 1.5f, 5}, false, true},
                      SightCase{"JustOutsideTheAngle", {5.2f, 1.5f, 4.8f}, false, false},
                      SightCase{"Behind", {0, 1.5f, -4}, false, false},
                      SightCase{"BeyondTheRadius", {0, 1.5f, 10.6f}, false, false},
                      SightCase{"BehindAWall", {0, 1.5f, 6}, true, false},
                      SightCase{"BeforeAWall", {0, 1.5f, 2}, true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(SightConeTest, OnlyTheFirstEightCandidatesOfTheQueryAreConsidered) {
    // The ten stand from -4.5 to 4.5 at z = 8, at most 29 degrees off and 9.2 away. All eleven
    // targets are therefore in plain view, and the limit of eight alone leaves some out.
    for (int i = 0; i < 10; ++i) Target({-4.5f + static_cast<float>(i), 1.5f, 8});
    Target({0, 1.5f, 1});  // the nearest, so first in query order
    const auto* seen = cone->DetectTargets();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->size(), 8u);
    EXPECT_EQ(cone->VisibleCount(), 8);
    EXPECT_FLOAT_EQ((*seen)[0]->transform().position().z, 1.f);
}

TEST_F(SightConeTest, ASwitchedOffConeSeesAndDrawsNothing) {
    Target({0, 1.5f, 4});
    Step();
    EXPECT_EQ(cone->visionMesh->vertexCount(), 52u);
    cone->DetectTargets();
    EXPECT_EQ(cone->VisibleCount(), 1);

    cone->SetActivation(false);
    EXPECT_EQ(cone->DetectTargets(), nullptr);
    EXPECT_EQ(cone->VisibleCount(), 0);
    // DetectTargets has already cleared its list, but the drawn fan goes away with the next frame.
    Step();
    EXPECT_EQ(cone->visionMesh->vertexCount(), 0u);
}

TEST_F(SightConeTest, TheFanIsASectorOfTheRadiusCutAtTheFirstWall) {
    cone->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));  // facing +X
    Step();
    // The reference is read again after a later step, so the cone has to refill this same mesh and
    // not replace it.
    const engine::Mesh& mesh = *cone->visionMesh;
    ASSERT_EQ(mesh.vertexCount(), 52u);
    // One apex and 51 ray ends make 52 vertices. Neighbouring rays span 50 triangles of three
    // indices each, so 150.
    ASSERT_EQ(mesh.triangles().size(), 150u);
    EXPECT_EQ(mesh.vertices()[0], glm::vec3(0.f));
    for (size_t i = 1; i < mesh.vertexCount(); ++i) EXPECT_NEAR(glm::length(mesh.vertices()[i]), 10.f, 1e-4f) << i;
    // Local frame: the middle ray runs along +Z; the first ray is at -45 degrees.
    EXPECT_NEAR(mesh.vertices()[26].z, 10.f, 1e-4f);
    EXPECT_NEAR(mesh.vertices()[1].x, -10.f * std::sqrt(0.5f), 1e-3f);
    // The second triangle starts at index 3 and holds apex 0 and the ray ends 2 and 3.
    EXPECT_EQ(mesh.triangles()[3], 0u);
    EXPECT_EQ(mesh.triangles()[5], 3u);

    // A wall across the facing at x = 3: the middle ray stops on its face.
    GameObject* w = GameObject::Create("Wall");
    w->SetLayer(kWallLayer);
    w->transform().SetPosition({3.2f, 1, 0});
    w->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 3, 2});
    Step();
    // worldPoints has no apex, so the middle ray is 25 here but 26 in the mesh. The wall's near
    // face is at 3.2 - 0.2 = 3.
    EXPECT_NEAR(cone->worldPoints[25].x, 3.f, 0.05f);
    // The wall reaches just 1 unit to each side, and a ray at 45 degrees is 3 units off the middle
    // by then.
    EXPECT_NEAR(glm::length(mesh.vertices()[1]), 10.f, 1e-4f) << "rays past the wall's ends keep the full radius";
}

TEST_F(SightConeTest, CreationPutsTheConeJustAboveTheFloor) {
    // The height may differ from cone to cone within the range, so it is checked on twenty of
    // them. Each starts at height 7, which creation must replace while leaving x and z alone.
    for (int i = 0; i < 20; ++i) {
        GameObject* object = GameObject::Create("Cone");
        object->transform().SetPosition({3, 7, 4});
        object->AddComponent<game::EnemySightCone>();
        const glm::vec3 p = object->transform().position();
        EXPECT_GE(p.y, 0.5f);
        EXPECT_LE(p.y, 0.6f);
        EXPECT_EQ(p.x, 3.f);
        EXPECT_EQ(p.z, 4.f);
    }
}

}  // namespace
