// The built-in player in the real game scene.
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/ui/UIManager.h"
#include "tests/support/game/GameHarness.h"

namespace {

// An offer screen that is part of the interface from the start but hidden:
// the player must press its button once it shows, and only while it shows,
// though it looks the screen's buttons up only when the screen changes.
TEST(AutoPlayerTest, PressesTheRevivalOfferOnlyWhileItShows) {
    test::GameHarness game({test::SampleLevel(0, 1)});
    ASSERT_NE(game.StartMatch(), nullptr);
    engine::Transform& canvas = *game::UIManager::Instance->WinUI->transform().parent();
    engine::RectTransform& offer = content::ui::Rect("SaveMeUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    engine::RectTransform& box = content::ui::Box("saveMe_lifeBtn", offer.transform(), {0.5f, 0.3f}, {560.f, 160.f});
    int presses = 0;
    content::ui::CaptionButton(box, "REVIVE", content::ui::kGreen)->onClick.AddListener([&presses] { ++presses; });
    offer.gameObject().SetActive(false);

    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    player->matchesWanted = 1;
    game.Step(30);
    EXPECT_EQ(presses, 0);

    offer.gameObject().SetActive(true);
    game.Step(60);
    EXPECT_GE(presses, 1) << "pressed after reading the offer for half a second";

    offer.gameObject().SetActive(false);
    game.Step();
    const int pressed = presses;
    game.Step(60);
    EXPECT_EQ(presses, pressed);
}

}  // namespace
