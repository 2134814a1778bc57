/*
 * Follows an aim from finger to launch in three layers. The joystick tests send pointer events to
 * the widget and read the input vector it makes. The aim tests write that vector directly and
 * watch the aim point, the shot's facing and its path, and the guide tests add walls and look at
 * the dots. In the last two layers a change takes effect in the frame that Step runs, and a return
 * to the zero vector is the release, so the order of the inputs matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/ui/Joystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/storage/SettingsStore.h"
#include "game/player/AimGuide.h"
#include "game/player/JoystickController.h"
#include "game/player/PathDrawer.h"
#include "tests/game/player/ShotTestFixture.h"

namespace {

using engine::GameObject;

// The joystick widget on a canvas whose units are screen pixels.
class JoystickTest : public test::CoreFixture {
protected:
    JoystickTest() {
        // With canvas units equal to pixels, a press plus an offset in pixels can be compared with
        // joystickRadius directly.
        engine::Screen::SetSize(1080, 1920);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        joystick = content::BuildJoystick(canvas->transform());
        Step();
    }
    engine::PointerEventData At(glm::vec2 screen) {
        engine::PointerEventData data;
        data.position = screen;
        return data;
    }
    game::JoystickController* joystick = nullptr;
};

TEST_F(JoystickTest, TheRingCentresOnThePressAndTheKnobGivesAnInputPastTheDeadZone) {
    EXPECT_FLOAT_EQ(joystick->joystickHandle->color().a, 0.f) << "nothing shows before the first touch";
    const glm::vec2 press{400.f, 500.f};
    auto down = At(press);
    joystick->OnPointerDown(down);
    EXPECT_TRUE(joystick->Started);
    EXPECT_TRUE(joystick->joystickBackground_Rect->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(joystick->joystickHandle->color().a, 0.9f);

    struct Case {
        glm::vec2 offset;  // from the press, in interface units
        glm::vec2 input;
    };
    // The first tenth of the radius is dead and the rest is stretched to run from 0 to 1: at half
    // the radius the input is (0.5 - 0.1) / 0.9, about 0.444.
    const float r = joystick->joystickRadius;
    const Case cases[] = {
        {{0.05f * r, 0.f}, {0.f, 0.f}},                   // inside the dead zone
        {{0.f, 0.5f * r}, {0.f, 0.4f / 0.9f}},            // halfway out
        {{-2.f * r, 0.f}, {-1.f, 0.f}},                   // beyond the ring: full
        {{0.6f * r, 0.8f * r}, {0.6f, 0.8f}},             // on the ring, diagonal
    };
    for (const Case& c : cases) {
        auto drag = At(press + c.offset);
        joystick->OnDrag(drag);
        EXPECT_NEAR(joystick->GetInputVector().x, c.input.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(joystick->GetInputVector().y, c.input.y, 1e-3f) << c.offset.x << "," << c.offset.y;
        // The knob follows the input and not the finger: at half the radius it stands at 0.444 r,
        // in the dead zone it rests at the centre, and beyond the ring it stops on it.
        const glm::vec2 knob = joystick->joystickHandle_Rect->anchoredPosition();
        EXPECT_NEAR(knob.x, c.input.x * r, 1e-2f);
        EXPECT_NEAR(knob.y, c.input.y * r, 1e-2f);
    }

    auto up = At(press);
    joystick->OnPointerUp(up);
    EXPECT_EQ(joystick->GetInputVector(), glm::vec2(0.f));
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_TRUE(joystick->Started) << "never cleared";
    EXPECT_FALSE(joystick->joystickBackground_Rect->gameObject().activeSelf()) << "shown only while touched";
}

// The aim over a stick whose input the test sets, and the real shot.
class AimTest : public test::ShotFixture {
protected:
    AimTest() {
        stick = GameObject::Create("Stick")->AddComponent<game::JoystickController>();
        aim = GameObject::Create("PathDrawer")->AddComponent<game::PathDrawer>();
        aim->aimJoystick = stick;
        shot = &MakeShot({2.f, 1.5f, 1.f});
        shot->CanControl = false;  // the shot stays where it is while the aim is watched
        player->myShot = shot;
        // The first frame runs only after the stick and the player's shot are set, so the aim has
        // both from its start.
        Step();
    }
    // Writes the stick's vector without going through its pointer handlers, so the exact value
    // given here is what the aim reads in the frame that follows.
    void Input(glm::vec2 input) {
        stick->inputVector = input;
        Step();
    }
    game::JoystickController* stick = nullptr;
    game::PathDrawer* aim = nullptr;
    game::ShotTemp* shot = nullptr;
};

TEST_F(AimTest, ReleasingLaunchesAHundredUnitsPastTheAimPoint) {
    Input({0.5f, 0.f});
    EXPECT_TRUE(aim->isDragging);
    // Half input along x puts the aim point 1.5 units from the shot at x = 2, which gives 3.5.
    EXPECT_NEAR(aim->endPoint.x, 3.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(shot->transform().forward(), glm::vec3(1, 0, 0)), 1.f, 1e-4f) << "the shot faces the aim";
    Input({0.f, 0.f});
    EXPECT_FALSE(aim->isDragging);
    ASSERT_EQ(shot->shotPathPoints.size(), 2u);
    EXPECT_EQ(shot->shotPathPoints[0], glm::vec3(2.f, 1.5f, 1.f));
    // The path ends 100 further along the line through the aim point: 3.5 + 100 = 103.5.
    EXPECT_NEAR(shot->shotPathPoints[1].x, 103.5f, 1e-3f);
    EXPECT_NEAR(shot->shotPathPoints[1].z, 1.f, 1e-4f);
}

TEST_F(AimTest, SmallChangesAndTheDeadZoneMoveNothing) {
    Input({0.f, 0.f});
    EXPECT_FALSE(aim->isDragging) << "a touch in the dead zone neither aims nor launches";
    EXPECT_FALSE(shot->HasPath());

    Input({0.f, 0.5f});
    const glm::vec3 aimed = aim->endPoint;
    // 0.505 is only 0.005 away from the accepted 0.5, so the aim point has to stay exactly equal,
    // not just near.
    Input({0.f, 0.505f});
    EXPECT_EQ(aim->endPoint, aimed) << "a change under 0.01 is not taken";

    // A new aim released before any accepted change uses the previous aim point.
    Input({0.f, 0.f});
    // 0.005 is enough to begin an aim but too small a change to move the aim point, so the release
    // launches along +z as before.
    Input({0.005f, 0.f});
    Input({0.f, 0.f});
    ASSERT_EQ(shot->shotPathPoints.size(), 2u);
    EXPECT_NEAR(shot->shotPathPoints[1].z, aimed.z + 100.f, 1e-3f);
}

TEST_F(AimTest, NoAimOnceTheLevelIsWonOrWhileDrawingIsOff) {
    // Each pass has one blocking condition: first a win with drawing on, then drawing off without
    // a win. Either alone has to stop the aim.
    for (const bool won : {true, false}) {
        player->SetIsPlayerWin(won);
        aim->SetCanDraw(won);
        Input({0.5f, 0.5f});
        Input({0.f, 0.f});
        EXPECT_FALSE(aim->isDragging);
        EXPECT_FALSE(shot->HasPath()) << (won ? "won" : "drawing off");
    }
}

TEST_F(AimTest, APausedMatchTakesNoAimAndAReleaseDuringThePauseLaunchesNothing) {
    Input({0.5f, 0.f});
    // Taken after the first aim has turned the shot to +x. The aim given during the pause points
    // along +z, so a turn would show as a clear difference.
    const glm::quat facing = shot->transform().rotation();
    engine::Time::SetPaused(true);
    Input({0.f, 0.5f});
    EXPECT_EQ(shot->transform().rotation(), facing) << "a drag held into the pause turns nothing";
    Input({0.f, 0.f});
    engine::Time::SetPaused(false);
    // The stick is already at zero when time runs again, and this frame must not take the aim held
    // before the pause as a release.
    Step();
    EXPECT_FALSE(shot->HasPath()) << "the release came during the pause";

    // Held through the pause, the aim goes on after it.
    Input({0.5f, 0.f});
    engine::Time::SetPaused(true);
    Step();
    engine::Time::SetPaused(false);
    Input({0.f, 0.f});
    EXPECT_TRUE(shot->HasPath());
}

// The aim guide over the same aim, with a wall across the +x side.
class AimGuideTest : public AimTest {
protected:
    AimGuideTest() {
        // Centred at x = 8 and 1 wide, the wall has its near face at x = 7.5. An aim along z from
        // the shot at x = 2 runs parallel to it and never meets it.
        Wall({8.f, 1.5f, 1.f}, {1.f, 3.f, 20.f});
        guide = GameObject::Create("AimGuide")->AddComponent<game::AimGuide>();
        guide->pathDrawer = aim;
        Step();
    }
    game::AimGuide* guide = nullptr;
};

TEST_F(AimGuideTest, TheDotsRunAlongTheAimToTheFirstWallAndGoWithTheRelease) {
    EXPECT_EQ(guide->shownDots(), 0) << "nothing before an aim";
    Input({0.6f, 0.f});
    // The shot's width meets the wall's face at x = 7.5.
    EXPECT_NEAR(guide->guideEnd().x, 7.5f - game::AimGuide::CastRadius, 0.02f);
    EXPECT_NEAR(guide->guideEnd().z, 1.f, 1e-4f);
    ASSERT_GT(guide->shownDots(), 3);
    float lastX = 0.f;
    for (const engine::Transform* dot : guide->transform().children())
        if (dot->gameObject().activeSelf()) lastX = std::max(lastX, dot->position().x);
    // The last visible dot may not pass the guide's end, yet has to lie within one spacing of it,
    // so a row that stops early fails too.
    EXPECT_LE(lastX, guide->guideEnd().x);
    EXPECT_GT(lastX, guide->guideEnd().x - game::AimGuide::DotSpacing);

    Input({0.f, -0.6f});
    EXPECT_NEAR(glm::distance(guide->guideEnd(), aim->startPoint), game::AimGuide::MaxLength, 1e-3f)
        << "no wall that way: the guide runs its full length";

    Input({0.f, 0.f});
    EXPECT_EQ(guide->shownDots(), 0) << "the release launches and the guide goes";
}

// Pressed against the wall (into it by a hair, as contacts settle), the
// guide shows no way into it, and its full length along it.
TEST_F(AimGuideTest, AgainstTheWallTheGuideShowsNoWayIntoIt) {
    shot->transform().SetPosition({7.5f - 0.29f, 1.5f, 1.f});
    Input({0.6f, 0.f});
    EXPECT_NEAR(guide->guideEnd().x, aim->startPoint.x, 0.02f);
    EXPECT_EQ(guide->shownDots(), 0);
    Input({0.f, 0.f});

    Input({0.f, -0.6f});
    EXPECT_NEAR(glm::distance(guide->guideEnd(), aim->startPoint), game::AimGuide::MaxLength, 1e-3f);
    Input({0.f, 0.f});

    // Sunk into a thin wall short of the big one: the guide stops at the thin one.
    Wall({5.25f, 1.5f, 1.f}, {0.2f, 3.f, 4.f});
    // The thin wall spans x = 5.15 to 5.35, so the shot's centre is only 0.15 from its face. That
    // wall has to stop the guide, not the big one's face at 7.5.
    shot->transform().SetPosition({5.f, 1.5f, 1.f});
    Input({0.6f, 0.f});
    EXPECT_NEAR(guide->guideEnd().x, aim->startPoint.x, 0.02f);
}

TEST_F(AimGuideTest, TheSettingTurnsTheGuideOffAndIsKept) {
    ASSERT_TRUE(game::AimGuide::IsOn()) << "on by default";
    game::AimGuide::SetOn(false);
    Input({0.6f, 0.f});
    EXPECT_EQ(guide->shownDots(), 0);
    // The fallback passed here is 1, so a result of 0 can only come from a stored value.
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt(game::AimGuide::PrefsKey, 1), 0);
    game::AimGuide::SetOn(true);
    // The aim was not released in between, so the dots have to come back within the same drag.
    Input({0.5f, 0.f});
    EXPECT_GT(guide->shownDots(), 0);
}

}  // namespace
