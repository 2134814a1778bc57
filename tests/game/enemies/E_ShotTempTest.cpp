/*
 * Checks an enemy's shot in flight: what it strikes, when it ends and how it is aimed. The fixture
 * builds a single shot flying at 10 units per second, and Place sets a recording target in its
 * way. A shot that ends first plays a short clip and then goes inactive, so the tests look at the
 * hits and the active flag separately and step enough frames for both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/enemies/E_ShotTemp.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

class ShotTarget : public engine::Component, public game::IHittable {
public:
    void OnHit(engine::Collider&, GameObject* hitter, float damage) override {
        ++hits;
        taken += damage;
        lastHitter = hitter;
    }
    int hits = 0;
    float taken = 0.f;
    GameObject* lastHitter = nullptr;
};

class EnemyShotTest : public test::CoreFixture {
protected:
    static constexpr int kTargetLayer = 8;

    EnemyShotTest() {
        scene->AddSystem<engine::PhysicsWorld>();
        GameObject* object = GameObject::Create("EnemyShot");
        object->SetTag("E_Shot");
        auto* animation = object->AddComponent<engine::Animation>();
        auto end = std::make_shared<engine::AnimationClip>("E_Shot_End");
        // The last key sets the clip's length, 0.1 s or six frames. The frame counts in the tests
        // below depend on it.
        end->AddTrack("", engine::AnimationClip::Property::Scale).AddKey(0.f, {1, 1, 1, 0}).AddKey(0.1f, {0, 0, 0, 0});
        animation->AddClip(end);
        shot = object->AddComponent<game::E_ShotTemp>();
        shot->_animation = animation;
        shot->moveSpeed = 10.f;
        shot->damage = 25.f;
        // The mask holds one bit per layer, so Place must put its targets on kTargetLayer for the
        // shot to notice them.
        shot->hitMask = 1 << kTargetLayer;
    }
    // The box is 0.5 deep, so with z = 2 its near face is at 1.75. A shot from the origin gets
    // there after about 0.175 s, or 11 frames.
    ShotTarget& Place(const char* tag, float z) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->SetLayer(kTargetLayer);
        object->transform().SetPosition({0, 0, z});
        object->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
        return *object->AddComponent<ShotTarget>();
    }
    game::E_ShotTemp* shot = nullptr;
};

// The two flags are independent: a BlockWall ends the shot without taking a hit.
struct StrikeCase {
    std::string tag;
    bool struck;  // takes the hit
    bool ends;    // the shot ends there
};

class StrikeCases : public EnemyShotTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeCases, StrikesByTheTagOfTheVolume) {
    const StrikeCase& c = GetParam();
    ShotTarget& target = Place(c.tag.c_str(), 2.f);
    Step(30);  // half a second at 10 units per second
    // Until the end clip has played the shot keeps striking; its targets
    // ignore a repeated hitter themselves.
    EXPECT_EQ(target.hits > 0, c.struck);
    if (c.struck) {
        // The number of hits is left open, but each must bring the full damage: three hits make
        // 75.
        EXPECT_FLOAT_EQ(target.taken, 25.f * static_cast<float>(target.hits));
        EXPECT_EQ(target.lastHitter, &shot->gameObject());
    }
    // Forty frames in all are 0.67 s. A shot that struck at about 0.18 s has finished its 0.1 s
    // clip by then, while one that flew on has covered more than 6 units and is well past the box.
    Step(10);
    EXPECT_EQ(shot->gameObject().activeSelf(), !c.ends);
    if (!c.ends) {
        EXPECT_GT(shot->transform().position().z, 3.f) << "it flies on through";
    }
}

// The tag also becomes the test's name, so a new case needs a unique tag made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EnemyShot, StrikeCases,
                         ::testing::Values(StrikeCase{"Shot", true, true}, StrikeCase{"Hostage", true, true},
                                           StrikeCase{"Glass", true, true}, StrikeCase{"ExploadObject", true, true},
                                           StrikeCase{"BlockWall", false, true},
                                           StrikeCase{"EnemyCreature", false, false}),
                         [](const auto& info) { return info.param.tag; });

TEST_F(EnemyShotTest, AShotThatHitsNothingEndsAfterItsLifetimeAndTheEndClipInRealTime) {
    engine::Time::SetTimeScale(0.5f);  // slow motion does not hold the end clip back
    int frames = 0;
    // A frame at half speed takes 1/120 s off the timer, so 3 s last 360 frames. The cap of 400
    // keeps a stuck timer from looping forever.
    for (; frames < 400 && shot->destroyTime_timer > 0.f; ++frames) Step();
    EXPECT_NEAR(frames, 360, 4) << "3 s of game time at half speed, to a fixed step";
    Step(4);
    EXPECT_TRUE(shot->gameObject().activeSelf()) << "the 0.1 s end clip still plays";
    EXPECT_TRUE(shot->alive);
    // Eight frames are 0.13 s of real time but 0.07 s of game time. A clip that followed game time
    // would still be playing here.
    Step(4);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_FALSE(shot->alive);
    // The time scale is static state, so it is put back to keep slow motion out of later tests.
    engine::Time::SetTimeScale(1.f);

    shot->gameObject().SetActive(true);  // handed out again
    EXPECT_TRUE(shot->alive);
    EXPECT_FLOAT_EQ(shot->destroyTime_timer, 3.f);
}

TEST_F(EnemyShotTest, SetDirectionTiltsAlongTheMuzzleFacingOnlyTowardsATargetAhead) {
    GameObject* muzzle = GameObject::Create("Muzzle");
    muzzle->transform().SetPosition({0, 1.5f, 0});
    muzzle->transform().SetRotation(engine::LookRotation({0, 0.3f, 1}));  // tilted: only its ground facing counts
    GameObject* target = GameObject::Create("Target");

    target->transform().SetPosition({3, 0, 4});  // 4 ahead along the facing, passed at height 2.5
    // The distance along the facing is 4 and the rise is 2.5 - 1.5 = 1, which gives the direction
    // (0, 1, 4) / sqrt(17). The target's sideways offset of 3 does not turn the shot.
    shot->SetDirection(&muzzle->transform(), &target->transform(), 2.5f);
    const glm::vec3 up = shot->transform().forward();
    EXPECT_NEAR(up.z, 4.f / std::sqrt(17.f), 1e-4f);
    EXPECT_NEAR(up.y, 1.f / std::sqrt(17.f), 1e-4f);
    EXPECT_NEAR(up.x, 0.f, 1e-4f);

    target->transform().SetPosition({0, 0, -5});  // behind: level along the facing
    shot->SetDirection(&muzzle->transform(), &target->transform(), 0.f);
    EXPECT_NEAR(glm::distance(shot->transform().forward(), glm::vec3(0, 0, 1)), 0.f, 1e-4f);

    const glm::quat before = shot->transform().rotation();
    // Without a muzzle the shot keeps the rotation it had, bit for bit.
    shot->SetDirection(nullptr, &target->transform(), 1.5f);
    EXPECT_EQ(shot->transform().rotation(), before);
}

}  // namespace
