/*
 * Finds a button by name, brings the layout up to date, works out the button's centre in pixels
 * and injects a touch there. The touch then passes through the input system in the frames that the
 * caller's step function runs, so the button's handler is not called directly.
 */
#include "tests/support/UiDriver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test::ui {

engine::Button* FindButton(engine::Scene& scene, std::string_view name) {
    for (engine::Button* b : scene.FindObjectsOfType<engine::Button>())
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

glm::vec2 ScreenCenter(engine::RectTransform& rect) {
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre.
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

void Tap(glm::vec2 screenPoint, const StepFrames& step) {
    engine::Input::InjectPointerDown(0, screenPoint);
    engine::Input::InjectPointerUp(0, screenPoint);
    step(2);
}

::testing::AssertionResult Press(engine::Scene& scene, std::string_view name, const StepFrames& step) {
    engine::Button* button = FindButton(scene, name);
    if (!button) return ::testing::AssertionFailure() << "no active button named \"" << name << "\"";
    // The corners are read before another frame runs, so a button just created or moved needs its
    // layout computed now.
    engine::Canvas::UpdateAllLayouts(scene);
    const glm::vec2 center = ScreenCenter(engine::RectTransform::Of(button->gameObject()));
    if (center.x < 0.f || center.y < 0.f || center.x > static_cast<float>(engine::Screen::width()) ||
        center.y > static_cast<float>(engine::Screen::height()))
        return ::testing::AssertionFailure() << "button \"" << name << "\" is off the screen at (" << center.x << ", "
                                             << center.y << ")";
    Tap(center, step);
    // Success means that the tap was delivered, not that the button reacted to it.
    return ::testing::AssertionSuccess();
}

}  // namespace test::ui
