// The built-in player in the real game scene.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/ui/UIManager.h"
#include "tests/support/game/GameHarness.h"

namespace {

// The revival offer is part of the interface from the start but hidden: the
// player must press its button once it shows, and only while it shows,
// though it looks the screen's buttons up only when the screen changes.
TEST(AutoPlayerTest, PressesTheRevivalOfferOnlyWhileItShows) {
    test::GameHarness game({test::SampleLevel(0, 1)});
    ASSERT_NE(game.StartMatch(), nullptr);
    game::UIManager& ui = *game::UIManager::Instance;
    ASSERT_NE(ui.SaveMeUI, nullptr);
    ASSERT_NE(ui.saveMe_lifeBtn, nullptr);
    engine::GameObject& offer = *ui.SaveMeUI;
    int presses = 0;
    // Counted only: the offer's own handlers would end the match.
    ui.saveMe_lifeBtn->onClick.RemoveAllListeners();
    ui.saveMe_lifeBtn->onClick.AddListener([&presses] { ++presses; });
    ui.saveMe_lifeBtn->SetInteractable(true);
    offer.SetActive(false);

    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    player->matchesWanted = 1;
    game.Step(30);
    EXPECT_EQ(presses, 0);

    offer.SetActive(true);
    game.Step(60);
    EXPECT_GE(presses, 1) << "pressed after reading the offer for half a second";

    offer.SetActive(false);
    game.Step();
    const int pressed = presses;
    game.Step(60);
    EXPECT_EQ(presses, pressed);
}

}  // namespace
