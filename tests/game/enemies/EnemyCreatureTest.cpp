/*
 * Steps enemies through their states one frame at a time: looking around, patrolling, pausing,
 * running to an alarm and attacking. EnemyFixture supplies the level, the enemies and the player's
 * shot, and the tests either write a state directly or change what an enemy can see, then step and
 * read the result. EnemyAttackTest adds a pool of enemy shots, so that firing can be counted. The
 * alarm belongs to the level and is shared by its enemies, which is why several tests turn it off
 * before checking what a single enemy does next. Timings assume 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Templates.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/E_ShotTemp.h"
#include "game/enemies/EnemySightCone.h"
#include "game/enemies/HostageNPC.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/ShotTemp.h"
#include "tests/game/enemies/EnemyFixture.h"

using engine::GameObject;
using game::CharacterState;
using game::EnemyCreature;
using Points = std::vector<glm::vec3>;

namespace {

class EnemyCreatureTest : public test::EnemyFixture {
protected:
    // The yaw is in degrees and reads from 0 up to 360, so a turn of 30 to the left shows as 330.
    float Yaw(const EnemyCreature& e) const { return engine::EulerAngles(e.transform().rotation()).y; }
    // A point counts as reached within 0.05 of it, where the walk stops.
    static void ExpectReached(const EnemyCreature& e, glm::vec3 p) {
        EXPECT_LT(glm::distance(e.transform().position(), p), 0.05f);
    }
    // Steps until the state leaves `state`, at most `frames` frames.
    void StepWhile(const EnemyCreature& e, CharacterState state, int frames = 600) {
        for (int i = 0; i < frames && e.creatureCharacter.characterState == state; ++i) Step();
    }
};

TEST_F(EnemyCreatureTest, ALookAroundSweepsThirtyDegreesEachWayThenPatrols) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {{0, 0, 0}});
    Step(75);  // a quarter of the 5 s look-around: the sweep's peak
    EXPECT_NEAR(Yaw(enemy), 30.f, 0.5f);
    // 75 + 150 = 225 frames are 3.75 s, three quarters of the look-around, where the sweep peaks
    // on the other side.
    Step(150);
    EXPECT_NEAR(Yaw(enemy), 330.f, 0.5f);
    StepWhile(enemy, CharacterState::Idle);
    EXPECT_NEAR(engine::Angle(enemy.transform().rotation(), glm::quat(1, 0, 0, 0)), 0.f, 1.f)
        << "the look-around ends on its starting rotation";
}

TEST_F(EnemyCreatureTest, APathOfOnePointRepeatsItsLookAroundOnTheSpot) {
    EnemyCreature& enemy = Enemy({1, 0, 1}, {{1, 0, 1}});
    auto& state = enemy.creatureCharacter.characterState;
    // The path's one valid index is 0, yet the counter rests at -1 and then 1. Code that reads
    // currentSearchingPathIndex must not take it for a valid index into the path.
    const int expectedIndex[] = {-1, 1, 1, 1};
    for (int index : expectedIndex) {
        // Writing the state starts the walk at once, without waiting out the look-around. With
        // nowhere to go, the enemy must be back in Idle within the same frame.
        state = CharacterState::Searching;
        Step();
        EXPECT_EQ(state, CharacterState::Idle);
        EXPECT_EQ(enemy.currentSearchingPathIndex, index);
        EXPECT_EQ(enemy.transform().position(), glm::vec3(1, 0, 1));
    }
}

TEST_F(EnemyCreatureTest, APathOfTwoPointsFacesItsSecondPointAndEndsInIdleNotInAPause) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {{0, 0, 0}, {2, 0, 0}});
    Step();
    // Yaw 0 faces +Z, so the second point, along +X, lies at 90. The sweep has already begun, and
    // a sine of 30 degrees over 300 frames would have moved by about 0.6, which the tolerance of 1
    // allows for.
    EXPECT_NEAR(Yaw(enemy), 90.f, 1.f);  // one frame into its look-around
    enemy.creatureCharacter.characterState = CharacterState::Searching;
    StepWhile(enemy, CharacterState::Searching);
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::Idle);
    ExpectReached(enemy, {2, 0, 0});
    // On arrival the walk has already been turned round: the next target is the first point, with
    // the direction set to backward.
    EXPECT_EQ(enemy.currentSearchingPathIndex, 0);
    EXPECT_FALSE(enemy.searchingForward);
    EXPECT_FALSE(enemy.isDistracting);
}

TEST_F(EnemyCreatureTest, TheMiddlePointPausesWithTheConeOffThenWalksOn) {
    // Three points are the shortest path with a middle one. The end points lead to a look-around
    // in Idle, the middle one to Distracted.
    EnemyCreature& enemy = Enemy({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    enemy.creatureCharacter.characterState = CharacterState::Searching;
    StepWhile(enemy, CharacterState::Searching);
    ASSERT_EQ(enemy.creatureCharacter.characterState, CharacterState::Distracted);
    ExpectReached(enemy, {1, 0, 0});
    Step();
    EXPECT_TRUE(enemy.isDistracting);
    EXPECT_FALSE(enemy.enemySightCone->isSightConeActive);
    // After 1 + 110 frames (1.85 s) the pause must still hold, and after 12 more (2.05 s) it must
    // be over, which brackets a pause of two seconds.
    Step(110);
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::Distracted);
    Step(12);
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::Searching);
    EXPECT_TRUE(enemy.enemySightCone->isSightConeActive);
    StepWhile(enemy, CharacterState::Searching);
    ExpectReached(enemy, {2, 0, 0});
}

// Level graph: a ring whose short side is patrolled by the near enemy.
//   (0,0,0) - (4,0,0) - (8,0,0)
//      |                  |
//   (0,0,3) - (4,0,3) - (8,0,3)
TEST_F(EnemyCreatureTest, TheAlarmRunsTheNearestToTheShotAndTheOthersToAWaypointAroundPatrols) {
    LevelGraph({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 0, 3}, {4, 0, 3}, {8, 0, 3}},
               {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 5}, {2, 5}});
    // With a single walkable waypoint the far enemy's destination is fixed, so its whole path can
    // be compared.
    stageData->walkableWaypoints = {{8, 0, 0}};

    // Repeating one point keeps this enemy where it is while still marking that graph node as
    // patrolled.
    EnemyCreature& near = Enemy({4, 0, 0}, {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}});
    EnemyCreature& far = Enemy({0, 0, 0}, {{0, 0, 0}});
    // Seen from above, the shot is sqrt(4 + 64) = 8.2 from the near enemy and sqrt(36 + 64) = 10
    // from the far one. The near one therefore runs to the shot itself, at floor height.
    PlayerShot({6, 1.5f, -8});
    level->TurnAlarmOn(3.f);
    Step();

    EXPECT_EQ(near.creatureCharacter.characterState, CharacterState::Emergency);
    EXPECT_EQ(far.creatureCharacter.characterState, CharacterState::Emergency);
    EXPECT_EQ(near.searchingPath.back(), glm::vec3(6, 0, -8));
    // The straight way through (4,0,0) would be 8 long. The path takes the 14 round the other
    // side, because the near enemy patrols that node.
    EXPECT_EQ(far.searchingPath, (Points{{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {8, 0, 3}, {8, 0, 0}}))
        << "the far enemy's path keeps off the near one's patrol point";
    EXPECT_TRUE(far.isEmergency);
    Step(5);
    EXPECT_GT(far.transform().position().z, 0.f) << "it runs along its path";
    EXPECT_EQ(far.creatureCharacter.characterAnimState, game::CharacterAnimState::Run);

    level->TurnAlarmOff();
    // The enemy notices the end of the alarm in its own update, so the state is read one frame
    // later.
    Step();
    EXPECT_EQ(far.creatureCharacter.characterState, CharacterState::Idle);
}

TEST_F(EnemyCreatureTest, TargetsAreLiveVisibleShotsAndFreedHostagesAndADeadBodyIsSpottedOnce) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    EnemyCreature& body = Enemy({3, 0, 0}, {});
    // Setting the flag without calling Die leaves the rest of the body as it was, including its
    // volume, which is handed to ValidateTarget below.
    body.isDead = true;
    GameObject& shotObject = PlayerShot({0, 1.5f, 4});
    auto& shot = *shotObject.GetComponent<game::ShotTemp>();
    GameObject* hostageObject = GameObject::Create("Hostage");
    hostageObject->SetTag("Hostage");
    auto& hostage = *hostageObject->AddComponent<game::HostageNPC>();
    auto* hostageVolume = hostageObject->AddComponent<engine::SphereCollider>();
    auto* shotVolume = shotObject.GetComponent<engine::Collider>();

    struct Case {
        std::string name;
        std::function<void()> arrange;
        engine::Collider* volume;
        bool target;
    };
    // The cases run in order on the same shot and hostage, and each arrange builds on the ones
    // before it. The escaped hostage is still free from the case above, and the dead one has to
    // clear isEscaped first. Moving or removing a case changes what the later ones test.
    const Case cases[] = {
        {"a live shot", [] {}, shotVolume, true},
        {"a hiding shot", [&] { shot.isHiding = true; }, shotVolume, false},
        {"a dead shot", [&] { shot.isHiding = false, shot.isAlive = false; }, shotVolume, false},
        {"a caged hostage", [] {}, hostageVolume, false},
        {"a freed hostage", [&] { hostage.isFree = true; }, hostageVolume, true},
        {"an escaped hostage", [&] { hostage.isEscaped = true; }, hostageVolume, false},
        {"a freed dead hostage", [&] { hostage.isEscaped = false, hostage.isAlive = false; }, hostageVolume, false},
        {"its own body", [] {}, enemy.myVolume, false},
        {"nothing", [] {}, nullptr, false},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Searching is neither of the two expected results, so a call that left the state
        // untouched would fail the check.
        CharacterState state = CharacterState::Searching;
        engine::Transform* found = enemy.ValidateTarget(c.volume, state);
        EXPECT_EQ(found != nullptr, c.target) << c.name;
        EXPECT_EQ(state, c.target ? CharacterState::AttackShot : CharacterState::Idle) << c.name;
    }

    CharacterState state;
    // A dead body is refused as a target, but looking at it raises the alarm and marks the body as
    // spotted.
    EXPECT_EQ(enemy.ValidateTarget(body.myVolume, state), nullptr);
    EXPECT_TRUE(level->alarmActive);
    EXPECT_TRUE(body.IsSpotedBefore);
    level->TurnAlarmOff();
    // The mark on the body now keeps the second look from raising the alarm again.
    EXPECT_EQ(enemy.ValidateTarget(body.myVolume, state), nullptr);
    body.isDead = false;
    Step();  // the body, now alive again for the check, touches nothing: the dead are only spotted once
    EXPECT_FALSE(level->alarmActive) << "a body is spotted once";
}

TEST_F(EnemyCreatureTest, ADeadBodyTouchedByALivingEnemyRaisesTheAlarmOnce) {
    EnemyCreature& body = Enemy({0, 0, 0}, {});
    // Neither enemy may walk, so the two stay one unit apart and the touch does not depend on a
    // patrol.
    body.creatureCharacter.CanMove = false;
    Step();
    body.Die({0, 0, 1});
    EnemyCreature& passer = Enemy({1, 0, 0}, {});
    passer.creatureCharacter.CanMove = false;
    passer.enemySightCone->SetActivation(false);
    passer.isDistracting = true;  // keeps its eyes shut: only the body's touch counts
    Step();
    EXPECT_TRUE(level->alarmActive);
    EXPECT_TRUE(body.IsSpotedBefore);
    level->TurnAlarmOff();
    // The two are still in contact for these five frames, so an alarm raised on every touch would
    // show up here.
    Step(5);
    EXPECT_FALSE(level->alarmActive);
}

TEST_F(EnemyCreatureTest, DifferentHittersBothHurtTheSameOneOnlyOnceInARowAndDeathIsFinal) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    enemy.creatureCharacter.health = 100.f;
    Step();
    GameObject* first = GameObject::Create("ShotA");
    GameObject* second = GameObject::Create("ShotB");
    first->transform().SetRotation(engine::LookRotation({1, 0, 0}));
    engine::Collider& volume = *enemy.myVolume;

    enemy.OnHit(volume, first, 40.f);
    enemy.OnHit(volume, first, 40.f);
    // The second hit by the same object is ignored: 100 - 40 = 60, not 20.
    EXPECT_FLOAT_EQ(enemy.creatureCharacter.health, 60.f);
    enemy.OnHit(volume, second, 40.f);
    EXPECT_FLOAT_EQ(enemy.creatureCharacter.health, 20.f);
    EXPECT_FALSE(enemy.isDead);
    // Just the latest hitter is remembered. Since the second object struck in between, the first
    // one counts again, and 20 - 40 = -20 is fatal. Health is not held at zero.
    enemy.OnHit(volume, first, 40.f);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_FALSE(volume.enabled());
    EXPECT_FALSE(enemy.enemySightCone->isSightConeActive);
    // This was the stage's one enemy, so its death finishes the stage.
    EXPECT_TRUE(stage->IsPlayerFinishedTheStage());

    enemy.OnHit(volume, second, 40.f);
    EXPECT_FLOAT_EQ(enemy.creatureCharacter.health, -20.f) << "the dead take no more hits";
    const glm::vec3 at = enemy.transform().position();
    Step(30);
    EXPECT_EQ(enemy.transform().position(), at) << "the dead never move";
}

// Puts a pool of five enemy shots behind the attack tests. The key "test_e_shot" has to match in
// three places: the shot's _nameShot, the pool entry and the lookup in ShotsOut.
class EnemyAttackTest : public EnemyCreatureTest {
protected:
    EnemyAttackTest() {
        engine::Templates::Register("Test_E_Shot", [](GameObject& root) {
            root.SetTag("E_Shot");
            root.AddComponent<game::E_ShotTemp>()->_nameShot = "test_e_shot";
        });
        pool = GameObject::Create("Pools")->AddComponent<game::ObjectsManager>();
        pool->AddObject("test_e_shot", "Test_E_Shot", 5);
    }
    // The templates are registered globally, so they are cleared here to keep this one out of
    // other tests.
    ~EnemyAttackTest() override { engine::Templates::Clear(); }
    // This counts the shots that are active now, not those fired so far. A shot that has ended
    // drops out of the count, so the tests must read it while their shots are still flying.
    int ShotsOut() const {
        int out = 0;
        for (const auto& queue : pool->poolDictionary.at("test_e_shot").queues)
            for (const auto& shot : queue) out += shot->activeSelf() ? 1 : 0;
        return out;
    }
    game::ObjectsManager* pool = nullptr;
};

TEST_F(EnemyAttackTest, TheFirstShotLeavesAtOnceThenOnePerCooldownAimedAtTheTarget) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    enemy.creatureCharacter.shotTempTemplate = "Test_E_Shot";
    enemy.creatureCharacter.damage = 33.f;
    enemy.creatureCharacter.CanMove = true;
    enemy.idleDuration = 1000.f;  // holds its facing while it waits
    GameObject* muzzle = GameObject::Create("Muzzle", &enemy.transform());
    muzzle->transform().SetLocalPosition({0, 1.5f, 0.5f});
    enemy.attackPoint = &muzzle->transform();
    Step(70);  // more than the 1 s cooldown of play, never fired
    ASSERT_EQ(ShotsOut(), 0);

    PlayerShot({0, 1.5f, 5});
    Step();
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::AttackShot);
    EXPECT_TRUE(level->alarmActive);
    ASSERT_EQ(ShotsOut(), 1);
    EXPECT_TRUE(enemy.isAttacking);
    // The cooldown is 1 s. After 55 frames (0.92 s) there must still be one shot, and after 65
    // (1.08 s) a second one.
    Step(55);
    EXPECT_EQ(ShotsOut(), 1);
    Step(10);
    EXPECT_EQ(ShotsOut(), 2);

    for (const auto& shot : pool->poolDictionary.at("test_e_shot").queues[0]) {
        if (!shot->activeSelf()) continue;
        const auto& e = *shot->GetComponent<game::E_ShotTemp>();
        EXPECT_FLOAT_EQ(e.damage, 33.f);
        // A forward z above 0.99 means within about 8 degrees of straight ahead, where the
        // player's shot is.
        EXPECT_GT(shot->transform().forward().z, 0.99f);
    }
}

TEST_F(EnemyAttackTest, LosingTheTargetTurnsToIdleAndDuringAnAlarmStraightToTheRun) {
    LevelGraph({{0, 0, 0}, {4, 0, 0}}, {{0, 1}});
    stageData->walkableWaypoints = {{4, 0, 0}};
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    enemy.creatureCharacter.shotTempTemplate = "Test_E_Shot";
    GameObject& shot = PlayerShot({0, 1.5f, 5});
    Step();
    ASSERT_EQ(enemy.creatureCharacter.characterState, CharacterState::AttackShot);
    shot.GetComponent<game::ShotTemp>()->isHiding = true;
    // Seeing the shot had raised the alarm, so losing it leads to Emergency. Idle comes once the
    // alarm is off, as the shot is still hiding.
    Step();
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::Emergency);
    EXPECT_EQ(enemy.attackTarget, nullptr);
    level->TurnAlarmOff();
    Step();
    EXPECT_EQ(enemy.creatureCharacter.characterState, CharacterState::Idle);
}

TEST_F(EnemyAttackTest, TheConeWidensAndReddensWhileItHoldsATarget) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    enemy.creatureCharacter.shotTempTemplate = "Test_E_Shot";
    game::EnemySightCone& cone = *enemy.enemySightCone;
    Step(30);
    EXPECT_NEAR(cone.viewRadius, 5.f, 1e-3f);
    PlayerShot({0, 1.5f, 4});
    Step();
    // The radius grows from 5 towards 10 and covers a quarter of the gap in the first frame: 5 +
    // 0.25 * 5 = 6.25. At that rate 31 frames leave 5 * 0.75^31, about 0.0007, which is inside the
    // tolerance below.
    EXPECT_NEAR(cone.viewRadius, 6.25f, 1e-3f);
    Step(30);
    EXPECT_NEAR(cone.viewRadius, 10.f, 1e-3f);
    const glm::vec4 colour = cone.enemyConeRenderer->material()->color();
    EXPECT_NEAR(colour.g, 0.f, 1e-3f);
    EXPECT_NEAR(colour.r, 1.f, 1e-3f);
}

TEST_F(EnemyAttackTest, ARunningHostageInPlainViewIsShotAtAndOnceEscapedIsLeftAlone) {
    EnemyCreature& enemy = Enemy({0, 0, 0}, {});
    enemy.creatureCharacter.shotTempTemplate = "Test_E_Shot";
    GameObject* object = GameObject::Create("Hostage");
    object->SetTag("Hostage");
    object->SetLayer(kHostageLayer);
    object->transform().SetPosition({0, 0, 4});
    object->AddComponent<engine::SphereCollider>()->SetCenter({0, 1, 0});
    auto& hostage = *object->AddComponent<game::HostageNPC>();
    Step(70);  // more than the cooldown of play: the first shot may leave at once
    ASSERT_EQ(enemy.attackTarget, nullptr) << "a caged hostage is no target";
    hostage.isFree = true;
    Step();
    EXPECT_EQ(enemy.attackTarget, &hostage.transform()) << "a running hostage is a target";
    EXPECT_EQ(ShotsOut(), 1);

    hostage.isEscaped = true;  // it has jumped into the hole at the door
    // The earlier sighting raised the alarm. Turning it off here lets the last check show that the
    // escaped hostage does not raise it again.
    level->TurnAlarmOff();
    Step(90);  // longer than the cooldown
    EXPECT_EQ(enemy.attackTarget, nullptr);
    EXPECT_NE(enemy.creatureCharacter.characterState, CharacterState::AttackShot);
    EXPECT_EQ(ShotsOut(), 1) << "no more shots at an escaped hostage";
    EXPECT_FALSE(level->alarmActive);
}

}  // namespace
