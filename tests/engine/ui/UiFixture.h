#pragma once
// A scene with input and pointer events, and one canvas on a 540x960
// screen: half the 1080x1920 reference, so one canvas unit is half a pixel.
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/UiDriver.h"

namespace test {

class UiFixture : public CoreFixture {
protected:
    UiFixture() {
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
        scene->AddSystem<engine::InputSystem>();
        events = &scene->AddSystem<engine::EventSystem>(*scene);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    ~UiFixture() override { engine::Input::Reset(); }

    // An object with an Image, centred at `position` (canvas units from the parent's centre).
    engine::RectTransform& Box(const char* name, glm::vec2 position, glm::vec2 size, engine::Transform* parent = nullptr) {
        engine::RectTransform& rt = engine::RectTransform::Create(name, parent ? parent : &canvas->transform());
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        rt.gameObject().AddComponent<engine::Image>();
        return rt;
    }
    engine::Button& MakeButton(const char* name, glm::vec2 position, glm::vec2 size = {200.f, 100.f}) {
        return *Box(name, position, size).gameObject().AddComponent<engine::Button>();
    }
    ui::StepFrames stepper() {
        return [this](int frames) { Step(frames); };
    }

    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace test
