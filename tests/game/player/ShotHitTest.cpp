/*
 * Checks both directions of a hit: the shot striking targets in reach during a physics step, and
 * enemy shots hurting it through OnHit. Damage lowers health until Die hides the mesh, throws
 * debris and raises the player's lose flag; _Reset undoes that and starts a shield. The strike
 * test depends on physics steps, while the damage tests call OnHit directly so that each hitter
 * and amount is exact.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/ShotData.h"
#include "tests/game/player/ShotTestFixture.h"

namespace {

using engine::GameObject;

class ShotHitTest : public test::ShotFixture {
protected:
    // A bare tagged object without a collider, so physics cannot make it hit anything; it acts
    // only when passed to OnHit.
    GameObject& EnemyShot(const char* tag = "E_Shot") {
        GameObject* bullet = GameObject::Create("EnemyShot");
        bullet->SetTag(tag);
        return *bullet;
    }
};

TEST_F(ShotHitTest, StrikesWhatIsInReachOncePerStepUnlessAWallOrTheTagForbids) {
    struct Case {
        const char* tag;
        float wallX;  // 0: no wall; 0.39: one the shot (radius 0.3) is pressed against
        int hitsInTwoSteps;
    };
    // The wall at 0.6 spans x = 0.5 to 0.7, between the shot's edge at 0.3 and the target at 1.2.
    // The one at 0.39 begins at 0.29, already 0.01 inside the shot, and must still block. The last
    // case has no wall: its tag alone rules out the hit.
    const Case cases[] = {
        {"EnemyCreature", 0.f, 2},  {"Hostage", 0.f, 2},           {"Glass", 0.f, 2},
        {"ExploadObject", 0.f, 2},  {"EnemyCreature", 0.6f, 0},    {"EnemyCreature", 0.39f, 0},
        {"BlockWall", 0.f, 0},
    };
    for (const Case& c : cases) {
        GameObject* wall = c.wallX != 0.f ? &Wall({c.wallX, 1.5f, 0.f}, {0.2f, 3.f, 3.f}) : nullptr;
        test::CountingTarget& target = Target({1.2f, 1.5f, 0.f}, c.tag, content::kObjectLayer);
        // A second volume of the same target: still one hit per step.
        GameObject* arm = GameObject::Create("Arm", &target.transform());
        arm->SetTag(c.tag);
        arm->SetLayer(content::kObjectLayer);
        arm->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        game::ShotTemp& shot = MakeShot();
        // Keeps the shot from moving itself between the steps; striking does not depend on
        // control.
        shot.CanControl = false;
        FixedStep();
        FixedStep();
        EXPECT_EQ(target.hits, c.hitsInTwoSteps) << c.tag << (wall ? " behind a wall at x = " : "") << c.wallX;
        if (target.hits) {
            EXPECT_FLOAT_EQ(target.taken, 2 * shot.damage);
        }
        GameObject::DestroyImmediate(&shot.gameObject());
        GameObject::DestroyImmediate(&target.gameObject());
        if (wall) GameObject::DestroyImmediate(wall);
    }
}

TEST_F(ShotHitTest, EnemyShotsDamageOncePerHitterInARowAndNeverThroughTheShield) {
    game::ShotTemp& shot = MakeShot();
    engine::Collider& volume = *shot.GetComponent<engine::Collider>();
    GameObject& a = EnemyShot();
    GameObject& b = EnemyShot();
    GameObject& other = EnemyShot("Untagged");
    shot.OnHit(volume, &a, 10.f);
    shot.OnHit(volume, &a, 10.f);
    EXPECT_FLOAT_EQ(shot.health, 200.f) << "the same enemy shot never twice in a row";
    // Only the latest hitter is remembered: from 200, b takes 10 and a may hurt again, which
    // leaves 180.
    shot.OnHit(volume, &b, 10.f);
    shot.OnHit(volume, &a, 10.f);
    EXPECT_FLOAT_EQ(shot.health, 180.f);
    shot.OnHit(volume, &other, 10.f);
    shot.OnHit(volume, nullptr, 10.f);
    EXPECT_FLOAT_EQ(shot.health, 180.f) << "only enemy shots hurt";
    shot.CantDie = true;
    // The last hitter to do damage was a, so b would hurt here if CantDie did not prevent it.
    shot.OnHit(volume, &b, 10.f);
    EXPECT_FLOAT_EQ(shot.health, 180.f) << "shielded";
}

TEST_F(ShotHitTest, HealthOfExactlyZeroKillsAndThrowsTheDebris) {
    int losses = 0;
    player->OnPlayerLose.Add([&](bool lost) { losses += lost ? 1 : 0; });
    game::ShotTemp& shot = MakeShot();
    GameObject& hitter = EnemyShot();
    hitter.transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));  // facing +X
    // Damage equal to the remaining health, so the result is zero and not below it.
    shot.OnHit(*shot.GetComponent<engine::Collider>(), &hitter, shot.health);
    EXPECT_FALSE(shot.isAlive);
    EXPECT_FALSE(shot.CanControl);
    EXPECT_TRUE(player->IsPlayerLose());
    EXPECT_FALSE(shot.ShotMeshRenderer->enabled());
    ASSERT_TRUE(shot.destroyedParticles_Parent);
    GameObject& holder = *shot.destroyedParticles_Parent;
    EXPECT_EQ(holder.name(), "DestroyedParticles");
    ASSERT_EQ(holder.transform().childCount(), static_cast<int>(shot.destroyedParticles.size()));
    // The second call must neither add pieces nor raise the lose event again, hence one loss in
    // total.
    shot.Die({0.f, 0.f, 1.f});
    EXPECT_EQ(holder.transform().childCount(), static_cast<int>(shot.destroyedParticles.size()))
        << "a second death does nothing";
    EXPECT_EQ(losses, 1);

    FixedStep();
    for (engine::Transform* piece : holder.transform().children()) {
        auto* body = piece->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
    }
    Step(30, 0.02f);
    float pushed = 0.f;
    for (engine::Transform* piece : holder.transform().children()) pushed += piece->position().x;
    // The average is tested after 30 steps of 0.02 s, so single pieces may scatter as long as the
    // whole moves towards +X.
    EXPECT_GT(pushed / static_cast<float>(holder.transform().childCount()), 1.f) << "thrown along the hitter's forward";
}

TEST_F(ShotHitTest, RevivalGivesHalfTheFullHealthRoundedToEvenAndThreeSecondsOfShield) {
    struct Case {
        float full;
        float revived;
    };
    // Half of 211 is 105.5 and goes up to 106, while half of 213 is 106.5 and goes down to 106.
    // Rounding halves up would give 107 for the last case, so the pair tells the two rules apart.
    for (const Case c : {Case{210.f, 105.f}, Case{211.f, 106.f}, Case{213.f, 106.f}}) {
        game::ShotTemp& shot = MakeShot();
        const float saved = shot.myShotData->health;
        // Revival takes the full health from the record, so changing it here is enough to set each
        // case.
        shot.myShotData->health = c.full;
        shot.Die({1.f, 0.f, 0.f});
        ASSERT_TRUE(player->IsPlayerLose());
        shot._Reset(0.f);
        Step(2);
        EXPECT_TRUE(shot.isAlive);
        EXPECT_FLOAT_EQ(shot.health, c.revived) << c.full;
        EXPECT_TRUE(shot.CantDie);
        EXPECT_TRUE(shot.CanControl);
        EXPECT_FALSE(player->IsPlayerLose());
        EXPECT_TRUE(shot.ShotMeshRenderer->enabled());
        Step(1);
        EXPECT_FALSE(shot.destroyedParticles_Parent) << "the debris is removed";
        shot.OnHit(*shot.GetComponent<engine::Collider>(), &EnemyShot(), 1000.f);
        EXPECT_TRUE(shot.isAlive) << "shielded";
        Step(185);
        EXPECT_FALSE(shot.CantDie) << "the shield lasts 3 s";
        // Restored so that a later shot using this record does not start from the changed health.
        shot.myShotData->health = saved;
        GameObject::DestroyImmediate(&shot.gameObject());
    }
}

TEST_F(ShotHitTest, WithoutARecordInitializeLogsAndStops) {
    GameObject* object = GameObject::Create("Bare");
    auto* shot = object->AddComponent<game::ShotTemp>();
    // A marker value: it survives only if Initialize returns before it writes the health.
    shot->health = 5.f;
    engine::LogCapture log;
    shot->Initialize();
    EXPECT_TRUE(log.Contains("ShotData is not assigned."));
    EXPECT_FLOAT_EQ(shot->health, 5.f);
}

}  // namespace
