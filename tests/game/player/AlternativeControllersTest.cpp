// The drawn-path, tap and drag controllers, driven by injected pointer
// events under a camera that looks straight down from 10 units up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/player/DrawPath.h"
#include "game/player/TapPointController.h"
#include "game/player/TouchController.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::GameObject;
using engine::Input;

// Lets a test name the world point it touches: the camera turns it into a pixel, the pixel is
// queued as a pointer event, and the controller's answer is compared with the point. Queued events
// reach the controllers through Frame, so each step of a gesture needs its own call.
class ControllersTest : public test::CoreFixture {
protected:
    ControllersTest() {
        // The pointer state is shared by the whole program. It is cleared here and again in the
        // destructor, or a pointer left down by one test would carry over into the next.
        Input::Reset();
        engine::Screen::SetSize(800, 800);
        scene->AddSystem<engine::PhysicsWorld>();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition({0.f, 10.f, 0.f});
        eye->transform().SetRotation(engine::Euler(90.f, 0.f, 0.f));
        camera = eye->AddComponent<engine::Camera>();
    }
    ~ControllersTest() override { Input::Reset(); }

    // One frame that first applies the queued pointer events.
    void Frame() {
        Input::BeginFrame();
        Step();
    }
    // The third component of the projected point is dropped, as pointer positions have only x and
    // y.
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

    engine::Camera* camera = nullptr;
};

TEST_F(ControllersTest, APenPointIsKeptOnlyWhenFartherThanTheMinimumFromTheLast) {
    struct Case {
        float apart;
        size_t points;
    };
    // The two distances stand on either side of the minimum: 0.04 adds no second point, 0.06 does.
    for (const Case c : {Case{0.04f, 1}, Case{0.06f, 2}}) {
        GameObject* pen = GameObject::Create("Pen");
        auto* line = pen->AddComponent<engine::LineRenderer>();
        auto* draw = pen->AddComponent<game::DrawPath>();
        // Both points lie at the height the pen draws at, so a pixel cast back onto that height
        // returns the same x and z.
        const glm::vec3 first(1.f, draw->fixedY, 1.f), second = first + glm::vec3(c.apart, 0.f, 0.f);
        Input::InjectPointerDown(0, ScreenOf(first));
        Frame();
        // A move to the same place is at distance 0 and must add nothing. Nor may the release at
        // the second point, so 0.06 ends with two points and not more.
        Input::InjectPointerMove(0, ScreenOf(first));
        Frame();
        Input::InjectPointerMove(0, ScreenOf(second));
        Frame();
        Input::InjectPointerUp(0, ScreenOf(second));
        Frame();
        EXPECT_FALSE(draw->isDrawing);
        const std::vector<glm::vec3> path = draw->GetPath();
        ASSERT_EQ(path.size(), c.points) << c.apart;
        EXPECT_EQ(line->positionCount(), static_cast<int>(c.points));
        EXPECT_NEAR(path[0].x, 1.f, 1e-3f);
        EXPECT_FLOAT_EQ(path[0].y, draw->fixedY);
        EXPECT_NEAR(path[0].z, 1.f, 1e-3f);
        // Removed before the next case, so that only one pen ever answers the pointer.
        GameObject::DestroyImmediate(pen);
    }
}

TEST_F(ControllersTest, TransparencyKeepsTheStartColourAndClampsTheAlpha) {
    GameObject* pen = GameObject::Create("Pen");
    auto* line = pen->AddComponent<engine::LineRenderer>();
    // The two ends start with different colours, so the check on the end colour shows that the
    // start's colour replaces it.
    line->startColor = {0.2f, 0.4f, 0.6f, 1.f};
    line->endColor = {1.f, 0.f, 0.f, 1.f};
    auto* draw = pen->AddComponent<game::DrawPath>();
    // 3 is clamped to an alpha of 1 and the -1 below to 0, while red, green and blue stay as they
    // were.
    draw->SetTransparency(3.f);
    EXPECT_EQ(line->endColor, glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
    draw->SetTransparency(-1.f);
    EXPECT_EQ(line->startColor, glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
}

TEST_F(ControllersTest, ATapThatMissesTheClickableLayersKeepsTheLastPoint) {
    constexpr int kGround = 16, kOther = 17;
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(kGround);
    ground->AddComponent<engine::BoxCollider>()->SetSize({4.f, 0.2f, 4.f});
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->SetLayer(kOther);
    elsewhere->transform().SetPosition({10.f, 0.f, 0.f});
    elsewhere->AddComponent<engine::BoxCollider>()->SetSize({4.f, 0.2f, 4.f});
    auto* tap = GameObject::Create("Tap")->AddComponent<game::TapPointController>();
    // This is a bit mask and not a layer number: with only bit 16 set, the box on layer 17 cannot
    // be hit.
    tap->clickableLayer = 1 << kGround;

    auto tapAt = [&](glm::vec3 world) {
        Input::InjectPointerDown(0, ScreenOf(world));
        Input::InjectPointerUp(0, ScreenOf(world));
        Frame();
        Frame();
    };
    // The box is 0.2 thick around y = 0, so its top face, where a ray from above lands, is at y =
    // 0.1.
    tapAt({1.f, 0.1f, -1.f});
    EXPECT_NEAR(tap->HitPoint().x, 1.f, 1e-3f);
    EXPECT_NEAR(tap->HitPoint().y, 0.1f, 1e-3f);
    EXPECT_NEAR(tap->HitPoint().z, -1.f, 1e-3f);
    tapAt({10.f, 0.f, 0.f});  // a box, but not a clickable one
    EXPECT_NEAR(tap->HitPoint().x, 1.f, 1e-3f);
    EXPECT_NEAR(tap->HitPoint().z, -1.f, 1e-3f);

    // With the mouse, only while the button is held.
    tap->controlType = game::TapPointController::ControlType::Mouse;
    // The clickable box lies under this point too, so only the missing button press keeps x at 1
    // instead of -1.
    Input::InjectPointerMove(0, ScreenOf({-1.f, 0.f, 1.f}));
    Frame();
    EXPECT_NEAR(tap->HitPoint().x, 1.f, 1e-3f);
}

TEST_F(ControllersTest, ADragOfAHundredPixelsGivesATenthOfItAndReleaseZeroesIt) {
    auto* touch = GameObject::Create("Touch")->AddComponent<game::TouchController>();
    const glm::vec2 from(300.f, 300.f);
    Input::InjectPointerDown(0, from);
    Frame();
    EXPECT_EQ(touch->controlType, game::TouchController::ControlType::Mouse) << "desktop: Auto reads the mouse";
    EXPECT_TRUE(touch->IsTouching());
    EXPECT_EQ(touch->GetTouchDelta(), glm::vec2(0.f));

    // The anchor is where the press landed: a 100-pixel move gives (10, 0) at once.
    Input::InjectPointerMove(0, from + glm::vec2(100.f, 0.f));
    Frame();
    EXPECT_NEAR(touch->GetTouchDelta().x, 10.f, 1e-4f);
    EXPECT_NEAR(touch->GetTouchDelta().y, 0.f, 1e-4f);
    // The current position is the press plus the delta, 300 + 10, and not the pointer's own x of
    // 400.
    EXPECT_NEAR(touch->touchCurrentPosition.x, from.x + 10.f, 1e-3f);
    // The anchor then follows by the frame's duration of the way.
    EXPECT_NEAR(touch->touchStartPosition.x, from.x + 100.f / 60.f, 1e-3f);
    // Held still, the anchor creeps after the pointer and the delta shrinks.
    const float before = touch->GetTouchDelta().x;
    Frame();
    EXPECT_LT(touch->GetTouchDelta().x, before);
    EXPECT_GT(touch->GetTouchDelta().x, 0.f);

    Input::InjectPointerUp(0, from + glm::vec2(100.f, 0.f));
    Frame();
    Frame();
    EXPECT_FALSE(touch->IsTouching());
    EXPECT_EQ(touch->GetTouchDelta(), glm::vec2(0.f));
}

}  // namespace
