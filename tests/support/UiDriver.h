#pragma once
// Drives the interface the way a player does, for tests: buttons are found
// by object name and pressed through the real pointer path (Input, the
// EventSystem, the widget's handlers).
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Scene;
}  // namespace engine

namespace test::ui {

// Steps the scene the given number of frames.
using StepFrames = std::function<void(int frames)>;

// The button on an active object with this name, or null.
engine::Button* FindButton(engine::Scene& scene, std::string_view name);
// The centre of a rectangle on the screen (pixels, origin bottom-left).
glm::vec2 ScreenCenter(engine::RectTransform& rect);
// A press and release of finger 0 at a screen point; steps the two frames
// the event system needs to see the press and then the release.
void Tap(glm::vec2 screenPoint, const StepFrames& step);
// Taps the centre of the named button. Fails when no active button has the
// name or its centre is off the screen; whatever covers the centre gets the
// tap, as it would on a phone.
::testing::AssertionResult Press(engine::Scene& scene, std::string_view name, const StepFrames& step);

}  // namespace test::ui
