/*
 * Runs the age gate inside the real game scene and reads the outcome from the UI, the ads manager,
 * the tutorial overlay and the settings store. A local ad service is installed before the harness
 * is built, then the scene is loaded and stepped until the gate has either opened or been passed
 * over. The first-launch test moves the slider, confirms, and checks that ads and tutorial start
 * only after that. The other test covers the two ways past the gate, a launch that is not the
 * first and a gate switched off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/LocalAdService.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/TutorialManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

// The reference is taken before the move because the unique_ptr is empty afterwards. It is good
// only as long as the service itself lives, so don't keep it across another SetCurrent.
engine::LocalAdService& UseAds() {
    auto service = std::make_unique<engine::LocalAdService>(engine::LocalAdService::Mode::Fill);
    engine::LocalAdService& local = *service;
    engine::AdService::SetCurrent(std::move(service));
    return local;
}

TEST(UIManagerAgeGateTest, TheAgeTextIsEmptyAtZeroAndReadsHundredPlusAtTheTop) {
    // The ends are the special cases: 0 stands for no age and gives an empty text, 100 gets a plus
    // sign. In between, a fraction is kept, so 12.5 reads "12.5" and is not rounded, while 37
    // shows no decimals.
    const std::vector<std::pair<float, std::string>> cases = {{0.f, ""}, {1.f, "1"}, {37.f, "37"}, {12.5f, "12.5"}, {100.f, "100+"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UIManager::AgeLabel(value), text) << value;
}

// A first launch: the gate holds the ads and the tutorial back until an age is confirmed.
TEST(UIManagerAgeGateTest, AFirstLaunchAsksTheAgeOnceThenStartsTheAdsAndTheTutorial) {
    engine::LocalAdService& ads = UseAds();
    // The last argument makes this a first launch, with no age stored yet.
    test::GameHarness game({test::SampleLevel(0, 1)}, -1, true);
    UIManager* ui = UIManager::Instance;
    // One authored hint, so the hand-off to the tutorial shows.
    engine::GameObject& hint = *engine::GameObject::Create("Hint");
    engine::GameObject& overlay = *engine::GameObject::Create("TutorialUI");
    hint.SetActive(false);
    overlay.SetActive(false);
    ui->TutorialUI = &overlay;
    // Hint and overlay were switched off above, so finding them active later proves that the
    // tutorial itself turned them on.
    TutorialManager::Instance->TutorialSteps = {{1, -1, &hint, nullptr, false}};
    game.StepUntilLoaded();
    game.Step(60);

    ASSERT_TRUE(ui->AgeGateUI->activeSelf());
    EXPECT_FALSE(ui->AgeGateDone);
    EXPECT_FALSE(ui->OK_Age_Btn->interactable());
    EXPECT_EQ(ui->AgeText->text(), "");
    EXPECT_FALSE(AdsManager::Instance->_AdsManagerInitializd);
    EXPECT_FALSE(overlay.activeSelf());

    ui->AgeSlider->SetValue(100.f);
    game.Step();
    EXPECT_EQ(ui->AgeText->text(), "100+");
    EXPECT_TRUE(ui->OK_Age_Btn->interactable());
    // Going up and back down shows that the button follows the current value and not the fact that
    // the slider was once moved.
    ui->AgeSlider->SetValue(0.f);
    game.Step();
    EXPECT_FALSE(ui->OK_Age_Btn->interactable()) << "back at 0, the age is unset again";

    ui->AgeSlider->SetValue(17.f);
    game.Step();
    EXPECT_EQ(ui->AgeText->text(), "17");
    ASSERT_TRUE(test::ui::Press(game.scene(), "OK_Age_Btn", [&game](int frames) { game.Step(frames); }));
    game.Step(60);
    EXPECT_FALSE(ui->AgeGateUI->activeSelf());
    EXPECT_TRUE(ui->AgeGateDone);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(AdsManager::Instance->_AdsManagerInitializd);
    // The rating follows from the age confirmed above: 17 gives PG.
    EXPECT_EQ(ads.requestConfiguration().maxAdContentRating, engine::MaxAdContentRating::PG);
    // A second store on the same directory reads what reached the disk, not what the running game
    // holds in memory. The fallback of -1 can't be mistaken for an age if the key is absent.
    engine::SettingsStore reopened(game.dataDir());
    EXPECT_EQ(reopened.GetFloat("Player_Age", -1.f), 17.f) << "stored on disk";
}

TEST(UIManagerAgeGateTest, AStoredAgeOrAGateNotInUseSkipsIt) {
    for (const bool gateInUse : {true, false}) {
        UseAds();
        // With the gate in use, a launch after the first; without it, a first launch.
        test::GameHarness game({test::SampleLevel(0, 1)}, -1, !gateInUse);
        UIManager::Instance->UseAgeGate = gateInUse;
        game.StepUntilLoaded();
        game.Step(60);
        EXPECT_FALSE(UIManager::Instance->AgeGateUI->activeSelf()) << gateInUse;
        EXPECT_TRUE(UIManager::Instance->AgeGateDone) << gateInUse;
        EXPECT_TRUE(AdsManager::Instance->_AdsManagerInitializd) << gateInUse;
        // With the gate in use the harness has stored an age beforehand, so the key exists. On the
        // first launch without the gate, skipping must not write a made-up age.
        EXPECT_EQ(engine::SettingsStore::Instance().HasKey("Player_Age"), gateInUse) << "nothing asked, nothing stored";
    }
}

}  // namespace
