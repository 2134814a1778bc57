/*
 * Drives a shot by physics steps and checks where its velocity comes from: a stored path, the
 * joystick, or the magnet that pulls it towards an attractor. SetShotPath only stores points at
 * the shot's height; FixedStep then follows them, advances the index and drops the path at its
 * end. A pull uses that same path together with magnetTargetPosition, where the zero vector means
 * no pull, so both must be cleared when a pull ends.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/player/JoystickController.h"
#include "tests/game/player/ShotTestFixture.h"

namespace {

using ShotMovementTest = test::ShotFixture;

TEST_F(ShotMovementTest, APathPointWithinRootPointOneIsReached) {
    struct Case {
        float distance;
        bool reached;
    };
    // Reaching is a squared distance test against 0.1, a radius of about 0.316: 0.31 squared is
    // 0.0961 and counts, 0.33 squared is 0.1089 and does not.
    for (const Case c : {Case{0.3f, true}, Case{0.31f, true}, Case{0.33f, false}, Case{2.f, false}}) {
        game::ShotTemp& shot = MakeShot();
        shot.SetShotPath({{c.distance, 7.f, 0.f}}, false);
        EXPECT_FLOAT_EQ(shot.shotPathPoints[0].y, shot.fixedY) << "points are put at the shot's height";
        FixedStep();
        EXPECT_EQ(shot.HasPath(), !c.reached) << c.distance;
        const float speed = glm::length(shot.rb->velocity());
        if (c.reached)
            EXPECT_FLOAT_EQ(speed, 0.f) << c.distance;
        else
            EXPECT_NEAR(speed, shot.moveSpeed, 1e-3f) << c.distance;
        engine::GameObject::DestroyImmediate(&shot.gameObject());
    }
}

TEST_F(ShotMovementTest, TheEndOfAPathStopsTheShotAndOnlyTheFinishRunWins) {
    int wins = 0;
    player->OnPlayerWin.Add([&](bool won) { wins += won ? 1 : 0; });
    // The ordinary run comes first, because the finish run leaves the player's win flag set and
    // would hide a wrong win.
    for (const bool finish : {false, true}) {
        game::ShotTemp& shot = MakeShot();
        shot.SetShotPath({{0.1f, 0.f, 0.f}}, finish);
        FixedStep();
        FixedStep();
        EXPECT_FALSE(shot.HasPath());
        EXPECT_EQ(player->IsPlayerWin(), finish);
        EXPECT_EQ(shot.CanControl, !finish);
        engine::GameObject::DestroyImmediate(&shot.gameObject());
    }
    EXPECT_EQ(wins, 1);
}

TEST_F(ShotMovementTest, ALaunchedShotStopsAtAWallAndKeepsPushing) {
    Wall({0.f, 1.5f, 5.f}, {6.f, 3.f, 0.4f});
    game::ShotTemp& shot = MakeShot();
    // The first point is where the shot already stands, so it is reached at once and the index
    // moves to 1, the point beyond the wall.
    shot.SetShotPath({{0.f, 0.f, 0.f}, {0.f, 0.f, 100.f}}, false);
    Step(90, 0.02f);
    const glm::vec3 p = shot.transform().position();
    EXPECT_LT(p.z, 5.f - 0.2f) << "the wall blocks the body";
    EXPECT_GT(p.z, 4.f) << "the shot reached the wall";
    EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    EXPECT_TRUE(shot.HasPath()) << "the path is not shortened";
    EXPECT_EQ(shot.currentPathIndex, 1);
}

TEST_F(ShotMovementTest, WithoutAPathTheStickSteersAtFullSpeedAndTheShotCoastsAlongItsFacing) {
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<game::JoystickController>();
    game::ShotTemp& shot = MakeShot();
    shot.aimJoystick = stick;
    FixedStep();  // the stick resets on its first frame
    // The stick gives only a direction: even this slight push must yield the full moveSpeed.
    stick->inputVector = {0.01f, 0.f};  // just past the dead zone
    FixedStep();
    EXPECT_NEAR(shot.rb->velocity().x, shot.moveSpeed, 1e-3f);

    // Released: a sideways velocity is dropped, the part along the facing kept.
    stick->inputVector = {0.f, 0.f};
    shot.transform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));  // facing +Z
    // Projected on the +Z facing, (3, 0, 4) keeps its 4 along z and loses the 3 along x.
    shot.rb->SetVelocity({3.f, 0.f, 4.f});
    FixedStep();
    const glm::vec3 v = shot.rb->velocity();
    EXPECT_NEAR(v.x, 0.f, 1e-3f);
    EXPECT_NEAR(v.z, 4.f, 1e-3f);
}

TEST_F(ShotMovementTest, NoMovementWhileControlIsOff) {
    game::ShotTemp& shot = MakeShot();
    shot.CanControl = false;
    shot.rb->SetVelocity({0.f, 0.f, 2.f});
    // A path is given as well, to show that it is kept but not followed while control is off.
    shot.SetShotPath({{5.f, 0.f, 0.f}}, false);
    FixedStep();
    EXPECT_NEAR(shot.rb->velocity().z, 2.f, 1e-3f) << "the body keeps its velocity";
    EXPECT_TRUE(shot.HasPath());
}

// The shot (radius 0.3) sits at the origin; a wall at x = 0.39, 0.2 thick,
// is one it is pressed against, slightly into it as contacts settle.
constexpr float kTouchingWallX = 0.39f;

TEST_F(ShotMovementTest, TheMagnetPullsThroughAnAttractorUnlessAWallStandsBetween) {
    struct Case {
        const char* name;
        float wallX;  // 0: no wall
        float wallZ;  // the wall's centre; 4 long, along z
    };
    // The walls are 0.2 thick and the shot's edge is at x = 0.3. A wall at 1 starts at 0.9, clear
    // of the shot; at 0.39 it starts at 0.29, just inside; at 0.25 it starts at 0.15, half the
    // radius deep.
    const Case cases[] = {
        {"no wall", 0.f, 0.f},
        {"a wall between", 1.f, 0.f},
        {"a wall it touches", kTouchingWallX, 0.f},
        {"a wall it has sunk into, deeper than the cast sets back", 0.25f, 0.f},
        // The wall's end corner is 0.27 from the shot's centre, whose line passes beside it.
        {"the end of a wall it touches", 0.35f, 2.1f},
    };
    for (const Case& c : cases) {
        engine::GameObject* wall = c.wallX != 0.f ? &Wall({c.wallX, 1.5f, c.wallZ}, {0.2f, 3.f, 4.f}) : nullptr;
        // Placed at height 1 while the shot is at 1.5: the pull target must take the shot's height
        // and lie at x = 2 + 1.5 = 3.5.
        test::CountingTarget& attractor = Target({2.f, 1.f, 0.f}, "EnemyCreature");
        game::ShotTemp& shot = MakeShot();
        FixedStep();
        if (wall) {
            EXPECT_EQ(glm::length2(shot.magnetTargetPosition), 0.f) << c.name;
            EXPECT_FALSE(shot.HasPath()) << c.name;
        } else {
            EXPECT_NEAR(shot.magnetTargetPosition.x, 3.5f, 0.05f) << "1.5 units past the attractor";
            EXPECT_NEAR(shot.magnetTargetPosition.y, 1.5f, 1e-4f);
            EXPECT_GT(shot.rb->velocity().x, 0.f);
        }
        engine::GameObject::DestroyImmediate(&shot.gameObject());
        engine::GameObject::DestroyImmediate(&attractor.gameObject());
        if (wall) engine::GameObject::DestroyImmediate(wall);
    }
}

TEST_F(ShotMovementTest, APulledShotHaltsShortOfAWallBehindItsAttractor) {
    for (const float wallX : {1.f, kTouchingWallX}) {
        game::ShotTemp& shot = MakeShot();
        engine::GameObject& wall = Wall({wallX, 1.5f, 0.f}, {0.2f, 3.f, 4.f});
        shot.SetShotPath({{3.f, 0.f, 0.f}}, false);
        // Path and target are set by hand to stand for a pull under way, since no attractor exists
        // here. With the wall at 1 the shot does not touch it yet, but one step must already end
        // the pull.
        shot.magnetTargetPosition = {3.f, 1.5f, 0.f};
        FixedStep();
        EXPECT_FALSE(shot.HasPath()) << "wall at x = " << wallX;
        EXPECT_EQ(glm::length2(shot.magnetTargetPosition), 0.f) << "wall at x = " << wallX;
        engine::GameObject::DestroyImmediate(&shot.gameObject());
        engine::GameObject::DestroyImmediate(&wall);
    }
}

// A pull that has ended leaves nothing behind: a later launch past a wall
// near the old pull target is not cut short by the stop check.
TEST_F(ShotMovementTest, AFinishedPullDoesNotStopALaterLaunch) {
    test::CountingTarget& attractor = Target({2.f, 1.f, 0.f}, "EnemyCreature");
    game::ShotTemp& shot = MakeShot();
    FixedStep();
    ASSERT_NE(glm::length2(shot.magnetTargetPosition), 0.f) << "the enemy pulls";
    const glm::vec3 oldTarget = shot.magnetTargetPosition;
    // With the attractor gone the pull is not renewed, so the path already set can run to its end.
    engine::GameObject::DestroyImmediate(&attractor.gameObject());
    // The limit of 100 steps keeps a path that does not end from hanging the test; the assertion
    // below then reports it.
    for (int i = 0; i < 100 && shot.HasPath(); ++i) FixedStep();
    ASSERT_FALSE(shot.HasPath()) << "the pull ran to its end";
    EXPECT_EQ(glm::length2(shot.magnetTargetPosition), 0.f);

    // A wall 2 units behind the old target; the launch runs along the same line.
    Wall(oldTarget + glm::vec3(2.f, 0.f, 0.f), {0.4f, 3.f, 6.f});
    const glm::vec3 from = shot.transform().position();
    shot.SetShotPath({from, from + glm::vec3(100.f, 0.f, 0.f)}, false);
    Step(40, 0.02f);
    EXPECT_TRUE(shot.HasPath()) << "the launch is not cancelled";
    // The wall's near face is 2 - 0.2 = 1.8 past the old target, and the shot's radius of 0.3
    // stops its centre at about 1.5, so 1.4 shows that it got there.
    EXPECT_GT(shot.transform().position().x, oldTarget.x + 1.4f) << "the shot ran on up to the wall";
}

TEST_F(ShotMovementTest, HidingKeepsTheFirstMaterialsAndUnhidingPutsThemBack) {
    game::ShotTemp& shot = MakeShot();
    shot.UnHideShot();
    EXPECT_FALSE(shot.isHiding) << "unhiding without hiding does nothing";
    const auto original = shot.allShotRenderers[0]->material();
    auto smoke = std::make_shared<engine::Material>("Smoke", glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
    shot.HideShot(smoke);
    // Hiding again while hidden must not swap the material, nor save Smoke as the one to restore.
    shot.HideShot(std::make_shared<engine::Material>("Other"));
    EXPECT_TRUE(shot.isHiding);
    EXPECT_EQ(shot.allShotRenderers[0]->material()->name, "Smoke");
    shot.UnHideShot();
    EXPECT_FALSE(shot.isHiding);
    // Compares pointers, so the very same material object has to come back, not an equal copy.
    EXPECT_EQ(shot.allShotRenderers[0]->material(), original);
}

TEST_F(ShotMovementTest, AShotOutsideEveryStageShowsNoGuideLine) {
    game::ShotTemp& shot = MakeShot();
    // The step gives the shot its chance to draw the line; no stage contains it, so the line must
    // stay without points.
    FixedStep();
    EXPECT_EQ(shot.lineToTarget->positionCount(), 0);
}

}  // namespace
