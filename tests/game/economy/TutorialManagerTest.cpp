// The tutorial in the real game scene: step 1 at the first launch, the
// completion flags in their stored form and applied after a restart, and
// one hint at a time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "game/economy/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

constexpr int kFps = 60;

// Takes the parents into account: a hint whose own flag is on still counts as not shown when
// something above it is hidden. A null object counts as not shown.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// Returns the manager's own step and not a copy, so each call reads the current flag. An unknown
// id throws, which ends the test with a message instead of handing back a null. The manager must
// be alive.
const TutorialManager::TutorialStep& StepOf(int id) {
    for (const auto& step : TutorialManager::Instance->TutorialSteps)
        if (step.id == id) return step;
    throw std::runtime_error("no step " + std::to_string(id));
}

// A first launch that passes the age gate, with `stored` under "TutorialSteps" (none when empty).
class TutorialTest : public ::testing::Test {
protected:
    explicit TutorialTest(const std::string& stored = "") : game({test::SampleLevel(0, 1)}, -1, true) {
        // The flags have to be in the store before the scene loads, because the tutorial takes
        // them over as it starts.
        if (!stored.empty()) engine::SettingsStore::Instance().SetString("TutorialSteps", stored);
        game.StepUntilLoaded();
        game.Step(kFps);
        ui = UIManager::Instance;
        ui->AgeSlider->SetValue(20.f);
        game.Step();
        Press("OK_Age_Btn");
        game.Step(kFps);
    }
    // Presses through the driver, which steps the game by as many frames as it asks for, and
    // reduces the outcome to a bool that the tests check themselves.
    bool Press(const char* name) {
        return static_cast<bool>(test::ui::Press(game.scene(), name, [this](int f) { game.Step(f); }));
    }

    test::GameHarness game;
    UIManager* ui = nullptr;
};

TEST_F(TutorialTest, TheFirstLaunchShowsStepOneAndItsCompletionIsStoredWhenTheSceneEnds) {
    ASSERT_TRUE(Shown(ui->TutorialUI));
    EXPECT_TRUE(Shown(StepOf(1).stepUI_));
    EXPECT_FALSE(engine::SettingsStore::Instance().HasKey("TutorialSteps")) << "nothing stored before";

    ASSERT_TRUE(Press("OK_TutorialUI_btn"));
    EXPECT_TRUE(StepOf(1).Completed);
    EXPECT_FALSE(Shown(StepOf(1).stepUI_));
    EXPECT_FALSE(engine::SettingsStore::Instance().HasKey("TutorialSteps")) << "completing does not save by itself";

    // Removing the manager's object stands in for the end of the scene, which is when the flags
    // are written. The instance must not be used after this.
    engine::GameObject::DestroyImmediate(&TutorialManager::Instance->gameObject());
    // All five steps are written, finished or not, and the text is compared whole, so a new step
    // or another field order changes the expected string.
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("TutorialSteps", ""),
              R"({"items":[{"id":1,"Completed":true},{"id":2,"Completed":false},{"id":3,"Completed":false},)"
              R"({"id":4,"Completed":false},{"id":5,"Completed":false}]})");
}

// Goes through the same launch and age gate as its base, but with flags already stored. Steps 2 to
// 5 have no entry in that text and stay unfinished.
class RestartedTutorialTest : public TutorialTest {
protected:
    // Step 1 done in an earlier run; an unknown stored step is ignored.
    RestartedTutorialTest() : TutorialTest(R"({"items":[{"id":1,"Completed":true},{"id":9,"Completed":true}]})") {}
};

TEST_F(RestartedTutorialTest, ACompletedStepIsNotShownAgainAndTheOverlayStaysHidden) {
    EXPECT_TRUE(StepOf(1).Completed);
    EXPECT_FALSE(StepOf(2).Completed);
    EXPECT_FALSE(Shown(ui->TutorialUI));
    EXPECT_FALSE(Shown(StepOf(1).stepUI_));
}

TEST_F(TutorialTest, AskingForStepTwoWhileStepOneShowsSwapsTheHints) {
    ASSERT_TRUE(Shown(StepOf(1).stepUI_));
    TutorialManager::Instance->ActivateTutorialStepManual(2);
    EXPECT_FALSE(Shown(StepOf(1).stepUI_));
    EXPECT_TRUE(Shown(StepOf(2).stepUI_));
    EXPECT_TRUE(Shown(ui->TutorialUI));
    // Once step 2 is complete, asking for it again must not fall back to step 1, although that one
    // was never finished: nothing is shown at all.
    TutorialManager::Instance->CompleteTutorialStepManual(2);
    TutorialManager::Instance->ActivateTutorialStepManual(2);
    EXPECT_FALSE(Shown(ui->TutorialUI)) << "a completed step hides the whole overlay";
}

TEST_F(TutorialTest, AHintStepsAsideUnderAMenuScreenAndComesBackWhenItCloses) {
    ASSERT_TRUE(Shown(StepOf(1).stepUI_));
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    game.Step();
    EXPECT_FALSE(Shown(StepOf(1).stepUI_)) << "the hint would lie over the shop's top";
    // The two checks differ on purpose: the overlay's own flag stays on while the hint is out of
    // sight, and that is how the step can return when the shop closes.
    EXPECT_TRUE(ui->TutorialUI->activeSelf()) << "the step is still the one showing";
    ASSERT_TRUE(Press("close_ShopUI_btn"));
    game.Step();
    EXPECT_TRUE(Shown(StepOf(1).stepUI_));
}

}  // namespace
