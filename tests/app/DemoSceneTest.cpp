// The scene as shadowshot composes it, on the null backends: a tap on the
// demo's button reaches it through input, the interface's pointer events and
// its layout, and a drag moves the slider.
#include <gtest/gtest.h>

#include "app/Composition.h"
#include "content/demo/DemoSpinner.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/CoreFixture.h"

namespace {

class DemoSceneTest : public test::CoreFixture {
protected:
    DemoSceneTest() {
        engine::Input::Reset();
        engine::Screen::SetSize(540, 960);
        app::AddSystems(*scene, std::make_unique<engine::NullAudioBackend>(),
                        std::make_unique<engine::NullRenderBackend>());
        app::Options options;
        options.demo = true;
        app::LoadFirstScene(*scene, options);
        Step(2);
    }
    ~DemoSceneTest() override { engine::Input::Reset(); }

    // Presses and releases pointer 0 at a screen point (pixels, origin bottom-left).
    void Tap(glm::vec2 at) {
        engine::Input::InjectPointerDown(0, at);
        Step(1);
        engine::Input::InjectPointerUp(0, at);
        Step(1);
    }
};

TEST_F(DemoSceneTest, TappingTheButtonBurstsTheSparksAndCountsThePress) {
    auto* sparks = engine::GameObject::Find("Sparks")->GetComponent<engine::ParticleSystem>();
    auto* label = engine::GameObject::Find("BurstButton")->GetComponentInChildren<engine::Text>();
    ASSERT_EQ(label->text(), "Burst");
    // The button sits at the panel's left, 75 pixels above the bottom of a 540-wide screen.
    const int before = sparks->particleCount();
    Tap({135.f, 75.f});
    EXPECT_EQ(label->text(), "Burst x1");
    EXPECT_GE(sparks->particleCount(), before + 30);
    Tap({400.f, 500.f});  // the 3D view, not the button
    EXPECT_EQ(label->text(), "Burst x1");
}

TEST_F(DemoSceneTest, DraggingTheSliderSetsTheSweepSpeed) {
    auto* spinner = engine::GameObject::Find("Enemy")->GetComponent<content::DemoSpinner>();
    ASSERT_FLOAT_EQ(spinner->degreesPerSecond, 30.f);
    // The track spans x 300..510 pixels at 75 above the bottom; its right end is the maximum.
    engine::Input::InjectPointerDown(0, {320.f, 75.f});
    Step(1);
    engine::Input::InjectPointerMove(0, {520.f, 75.f});
    Step(1);
    engine::Input::InjectPointerUp(0, {520.f, 75.f});
    Step(1);
    EXPECT_FLOAT_EQ(spinner->degreesPerSecond, 120.f);
}

}  // namespace
