// The gift screens after a win, in the real game scene: a level's gifts paid
// and listed, the gift-progress bar by tenths with its gift skin at the full
// bar, and the coin burst once every gift skin is owned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/GiftItemTemp.h"
#include "game/economy/GiftSystemManager.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

namespace {

constexpr int kFrameRate = 60;

// Starts the game scene with two sample levels and lets it run for a second before a test begins.
// The tests call the UI directly instead of playing a match, and read the results from the player
// record and the screen objects.
class GiftsTest : public ::testing::Test {
protected:
    GiftsTest() : game({test::SampleLevel(1, 2), test::SampleLevel(2, 2)}) {
        game.StepUntilLoaded();
        game.Step(kFrameRate);
        ui = UIManager::Instance;
        gifts = GiftSystemManager::Instance;
    }
    PlayerData& record() { return GameManager::Instance->playerData; }
    // Being active in the hierarchy also requires active parents, so a panel inside a closed
    // screen counts as hidden. A null pointer counts as hidden too.
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Animation* a) { return a && a->gameObject().activeInHierarchy(); }
    bool Owns(int32_t id) {
        const auto& owned = record().InventoryItems();
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    // The win screen of level `won`, the record already raised past it, run to its end.
    void WinAt(int32_t won) {
        // The level is raised first because the win screen works from a record that already points
        // at the next level: for level 12 won, the record says 13.
        record().SetLevel(won + 1);
        ui->StartSequence(ui->PlayerWinUI());
        // Four seconds, 240 frames, give the sequence time to finish its animations before
        // anything is checked.
        game.Step(4 * kFrameRate);
    }

    // Declared first and so destroyed last. The two pointers below refer to objects of the scene
    // it runs and own nothing.
    test::GameHarness game;
    UIManager* ui = nullptr;
    GiftSystemManager* gifts = nullptr;
};

TEST_F(GiftsTest, TheProgressBarFillsByTenthsAndTheFullBarGivesAnUnownedGiftSkin) {
    struct Case {
        int32_t won;
        float fill;
        const char* text;
        bool skin;
    };
    // In both rows the bar shows the last digit of the won level plus one, in tenths: 12 gives 3
    // tenths, 19 gives 10 tenths and with it the skin.
    const Case cases[] = {{12, 0.3f, "30%", false}, {19, 1.f, "100%", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        // A copy, not a reference, since the win may add to the very list it is compared with.
        const std::vector<int32_t> before = record().InventoryItems();
        WinAt(c.won);
        ASSERT_TRUE(Shown(ui->GiftProgressUI));
        EXPECT_FLOAT_EQ(ui->BarProgress_GiftProgressUI->fillAmount(), c.fill);
        EXPECT_EQ(ui->ratioProgressText_GiftProgressUI->text(), c.text);
        ASSERT_TRUE(Shown(&ui->OK_BTN_GiftProgressUI->gameObject()));
        EXPECT_EQ(Shown(ui->Icon_Reveal_ProgressUI), c.skin);
        if (c.skin) {
            // Checked with ASSERT because the next line takes the last item as the new gift, which
            // holds only if exactly one was appended.
            ASSERT_EQ(record().InventoryItems().size(), before.size() + 1);
            const int32_t given = record().InventoryItems().back();
            EXPECT_NE(std::find(gifts->levelGiftItems.begin(), gifts->levelGiftItems.end(), given),
                      gifts->levelGiftItems.end());
            EXPECT_EQ(std::count(before.begin(), before.end(), given), 0) << "a skin not owned before";
            EXPECT_EQ(record().SelectedInventoryItem(), given) << "in use at once";
            const ShopItemData* item = ShopManager::Instance->FindItem(given);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(ui->icon_GiftProgressUI->sprite(), item->icon);
            // The index of a frame is its rarity class. For a skin of class 2 just frame 2 is
            // shown; for class 0 the condition k != 0 rules out frame 0 as well, so no frame is
            // shown.
            for (size_t k = 0; k < ui->classTypes_GiftProgressUI.size(); ++k)
                EXPECT_EQ(Shown(ui->classTypes_GiftProgressUI[k].Frame),
                          k != 0 && k == static_cast<size_t>(item->itemClassType))
                    << "the frame of its rarity only, none for basic";
        } else {
            EXPECT_EQ(record().InventoryItems(), before);
        }
        ASSERT_TRUE(test::ui::Press(game.scene(), "OK_BTN_GiftProgressUI", [this](int f) { game.Step(f); }));
        EXPECT_TRUE(Shown(ui->CoinUI)) << "OK leads on to the coin burst";
        EXPECT_FALSE(Shown(ui->GiftProgressUI));
        // Both cases run in one scene. Closing the coin burst and emptying the bar keeps leftovers
        // of the first case from satisfying the checks of the second.
        ui->CoinUI->SetActive(false);
        ui->BarProgress_GiftProgressUI->SetFillAmount(0.f);
    }
}

TEST_F(GiftsTest, WithEveryGiftSkinOwnedTheWinShowsTheCoinBurstAndNoPanel) {
    // The ids go straight into the record, past the shop and the gift system, so no gift has been
    // shown or paid before the win.
    for (int32_t id : gifts->levelGiftItems) record().InventoryItems().push_back(id);
    const std::vector<int32_t> owned = record().InventoryItems();
    EXPECT_FALSE(gifts->IsAvailableGifts());
    // -1 is the answer when there is nothing left to draw.
    EXPECT_EQ(gifts->GenerateRandomLevelGiftItem(), -1);
    // Level 19 fills the bar, the very case in which a skin would be given if one were left.
    WinAt(19);
    EXPECT_FALSE(Shown(ui->GiftProgressUI));
    EXPECT_TRUE(Shown(ui->CoinUI));
    EXPECT_EQ(record().InventoryItems(), owned);
}

TEST_F(GiftsTest, ALevelsGiftsArePaidAndListedOneRowEach) {
    // The checks below compare with these starting values, so they hold whatever the new record
    // begins with.
    const int32_t coins = record().Coin();
    const int32_t lives = record().Life();
    const std::vector<GiftItem> level = {{GiftItem::GiftType::Life, 2, "life"}, {GiftItem::GiftType::Coin, 750, "coin"}};
    ui->OpenGiftUI(level);
    game.Step();
    EXPECT_EQ(record().Life(), lives + 2);
    EXPECT_EQ(record().Coin(), coins + 750);
    ASSERT_TRUE(Shown(ui->GiftUI));
    EXPECT_TRUE(Shown(ui->GiftObjUI));
    // The size is asserted before the rows are indexed; a short list ends the test here instead of
    // reading past the end.
    ASSERT_EQ(gifts->GiftItemTemps.size(), 2u);
    EXPECT_EQ(gifts->GiftItemTemps[0]->info_txt->text(), "2");
    EXPECT_EQ(gifts->GiftItemTemps[1]->info_txt->text(), "750");

    // Opening again replaces the rows; a skin gift is owned and named by its skin.
    const ShopItemData& skin = *ShopManager::Instance->shopItems.back();
    // For a skin the number field carries the shop ID, not an amount. That is why the row must
    // show the skin's name where the life and coin rows show their numbers.
    ui->OpenGiftUI({{GiftItem::GiftType::Skin, skin.ID, "gift"}});
    game.Step();
    ASSERT_EQ(gifts->GiftItemTemps.size(), 1u);
    // One row is left of the earlier two, so the old rows were removed and not added to.
    EXPECT_EQ(gifts->GiftItemTemps[0]->info_txt->text(), skin.shotData.shotName);
    EXPECT_TRUE(Owns(skin.ID));
    game.Step(kFrameRate / 2);  // the card pops in
    ASSERT_TRUE(test::ui::Press(game.scene(), "close_GiftUI_btn", [this](int f) { game.Step(f); }));
    EXPECT_FALSE(Shown(ui->GiftUI));
    EXPECT_FALSE(Shown(ui->GiftObjUI));
}

}  // namespace
