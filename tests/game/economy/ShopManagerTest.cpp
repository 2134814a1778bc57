/*
 * Plays the shop in the real lobby scene, mostly through its buttons, and through direct manager
 * calls where the panel offers no button. A purchase runs from the open item through the
 * confirmation to the player record, and the tests then compare that record, its stored JSON and
 * what the views show. The scene advances only when a test steps it, so the waits between presses
 * are part of the sequence. Items added with AddItem belong to the one test, while the others come
 * with the scene's shop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/ShopItemTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/game/economy/ShopFixture.h"

using namespace game;

namespace {

class ShopManagerTest : public test::ShopFixture {
protected:
    // Parses the saved text anew at each call, so a test sees what was really written and not the
    // live record. Text that is not valid JSON throws and fails the test.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(engine::SettingsStore::Instance().GetString("gameData"));
    }
    // The grid's view of the item, or null.
    ShopItemTemp* View(int id) {
        // Views without an item are passed over. The search covers the views built so far, so an
        // item just added to the shop has none until the grid is refreshed.
        for (ShopItemTemp* view : shop->shopItemTemps)
            if (view->shopItem && view->shopItem->ID == id) return view;
        return nullptr;
    }
};

// One purchase attempt: the state before it, then what must be true after it. A row that is
// refused keeps its balance and names the message expected.
struct CoinCase {
    const char* name;
    float price;
    int coins;
    bool owned;        // owned before the purchase
    bool bought;
    int coinsAfter;
    const char* message;  // error message shown, or empty
};

class CoinPurchaseTest : public ShopManagerTest, public ::testing::WithParamInterface<CoinCase> {};

// The balance is compared with the full price, but only the whole part is taken. At 7.9, a balance
// of 7 is refused although 7 is all that would be charged, and a balance of 8 pays 7 and keeps 1.
TEST_P(CoinPurchaseTest, PaysTheTruncatedPriceWhenTheBalanceCoversTheWholePrice) {
    const CoinCase& c = GetParam();
    auto item = AddItem(50, c.price, Item::ItemCostType::coins);
    record().SetCoin(c.coins);
    if (c.owned) {
        // An owned skin's panel offers no buy button; the purchase itself still guards.
        record().InventoryItems().push_back(50);
        ui->OpenUpgradeUI(item.get());
        shop->DoShopBuyItem();
    } else {
        OpenAndBuy(*item);
    }
    EXPECT_EQ(record().Coin(), c.coinsAfter);
    EXPECT_EQ(ErrorShown(), c.message);
    // The equality covers refusals too: a skin that was owned but not in use must not become the
    // selected one through a failed purchase.
    EXPECT_EQ(record().SelectedInventoryItem() == 50, c.bought);
    // Counting the entries, rather than looking for one, catches a purchase that adds an owned id
    // a second time.
    EXPECT_EQ(std::count(record().InventoryItems().begin(), record().InventoryItems().end(), 50), c.owned || c.bought ? 1 : 0);
    if (c.bought) {
        EXPECT_EQ(Stored()["_selected_inventory_item"], 50) << "the record with the new skin is stored";
        ASSERT_NE(View(50), nullptr);
        EXPECT_TRUE(View(50)->Selected->activeSelf());
        EXPECT_TRUE(View(50)->Sold->activeSelf());
        EXPECT_TRUE(ui->selectedShopItem->activeSelf());
        EXPECT_FALSE(ui->buyShopItem->activeSelf());
    }
}

// The last two rows fix the order of the checks. With 20 coins, an owned skin at 10 reports that
// it is sold, but one at 30 reports the missing diamonds, so the balance is tested before the
// ownership.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinPurchaseTest,
    ::testing::Values(CoinCase{"PriceEqualToTheBalance", 150.f, 150, false, true, 0, ""},
                      CoinCase{"SevenPointNineWithSeven", 7.9f, 7, false, false, 7,
                               "You don't have enough diamonds to buy this item!"},
                      CoinCase{"SevenPointNineWithEight", 7.9f, 8, false, true, 1, ""},
                      CoinCase{"PriceZero", 0.f, 5, false, true, 5, ""},
                      CoinCase{"AlreadyOwned", 10.f, 20, true, false, 20, "This Item is already sold!"},
                      CoinCase{"OwnedAndTooDear", 30.f, 20, true, false, 20,
                               "You don't have enough diamonds to buy this item!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shake starts from the button of the error dialog, not from the refusal itself, so the dialog
// has to be closed before the animation is checked.
TEST_F(ShopManagerTest, ClosingTheCoinsMessageShakesTheShopCounter) {
    auto item = AddItem(50, 100.f, Item::ItemCostType::coins);
    record().SetCoin(10);
    OpenAndBuy(*item);
    ASSERT_TRUE(CloseError());
    ASSERT_NE(ui->Coins_ShopUI_Anim, nullptr);
    EXPECT_TRUE(ui->Coins_ShopUI_Anim->isPlaying());
}

// The price is the number of rewards needed. Progress runs 1, 1, 2 as the second ad is closed
// early, and the third reward unlocks the skin and sets the counter back, which is why the last
// text is "0 / 3" and not "3 / 3".
TEST_F(ShopManagerTest, AnAdItemOfPriceThreeUnlocksOnTheThirdRewardAndAnEarlyCloseCountsNothing) {
    auto item = AddItem(51, 3.f, Item::ItemCostType::ad);
    const std::vector<std::pair<bool, const char*>> ads = {
        {true, "1 / 3"}, {false, "1 / 3"}, {true, "2 / 3"}, {true, "0 / 3"}};
    for (const auto& [toTheEnd, shown] : ads) {
        OpenAndBuy(*item);
        FinishAd(toTheEnd);
        // The view is looked up again after each ad, so the check does not depend on the grid
        // keeping the same view objects.
        ASSERT_NE(View(51), nullptr);
        EXPECT_EQ(View(51)->price_->text(), shown);
        EXPECT_EQ(ui->price_BuyShopItemButton->text(), shown);
    }
    EXPECT_TRUE(Owns(51));
    EXPECT_EQ(record().SelectedInventoryItem(), 51);
    EXPECT_EQ(item->shopItemAdPrograss.currentValue, 0.f);
    // Owned now: another try only says so.
    ui->OpenUpgradeUI(item.get());
    // Called directly, past the panel and the confirmation. Its message writes "item" in lower
    // case, unlike the one of the coin purchase, so the two texts are not interchangeable.
    shop->BuyShopItemWithAd();
    EXPECT_EQ(ErrorShown(), "This item is already sold!");
}

TEST_F(ShopManagerTest, ConfirmingABoughtWithMoneyItemDoesNothing) {
    auto item = AddItem(52, 2.99f, Item::ItemCostType::iap);
    // The balance is far above 2.99, so an item wrongly paid with coins would show as a changed
    // balance.
    record().SetCoin(1000);
    OpenAndBuy(*item);
    EXPECT_FALSE(Owns(52));
    EXPECT_EQ(record().Coin(), 1000);
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_EQ(View(52)->price_->text(), "2.99$");
}

TEST_F(ShopManagerTest, SteppingStopsAtBothEndsAndHidesThatStepButton) {
    const auto& items = shop->shopItems;
    ui->OpenUpgradeUI(items.front().get());
    game.Step();
    EXPECT_FALSE(ui->previouShopItemBtn->activeSelf());
    EXPECT_TRUE(ui->nextShopItemBtn->activeSelf());
    // The button for this step is hidden at the first item, so the method is called directly to
    // show that it stops at the end by itself instead of wrapping round.
    ui->PreviousChar();
    EXPECT_EQ(shop->currentOpenedShopItem, items.front());
    ASSERT_TRUE(Press("nextShopItemBtn"));
    EXPECT_EQ(shop->currentOpenedShopItem, items[1]);
    EXPECT_EQ(ui->name_UpgradeUI->text(), items[1]->shotData.shotName);

    ui->OpenUpgradeUI(items.back().get());
    game.Step();
    EXPECT_FALSE(ui->nextShopItemBtn->activeSelf());
    EXPECT_TRUE(ui->previouShopItemBtn->activeSelf());
    ui->NextChar();
    EXPECT_EQ(shop->currentOpenedShopItem, items.back());
    ASSERT_TRUE(Press("previouShopItemBtn"));
    // Stepping follows the order of the shop's list, not the ids, so the neighbour is taken by its
    // index.
    EXPECT_EQ(shop->currentOpenedShopItem, items[items.size() - 2]);
}

TEST_F(ShopManagerTest, TheGridCellsFollowTheScreensAspect) {
    struct Case {
        int width, height;
        glm::vec2 cell, spacing;
    };
    // The first case is the reference shape. The second screen is shorter by 2220 / 1920 = 1.156,
    // and cells and gaps grow by that factor: 270 becomes about 312.2 and 20 about 23.1.
    for (const Case& c : {Case{1080, 2220, {270.f, 350.f}, {20.f, 20.f}}, Case{1080, 1920, {312.2f, 404.8f}, {23.1f, 23.1f}}}) {
        engine::Screen::SetSize(c.width, c.height);
        ui->UpdateShopUIGrid();
        EXPECT_NEAR(ui->gridLayout_ShopUI->cellSize().x, c.cell.x, 0.5f) << c.height;
        EXPECT_NEAR(ui->gridLayout_ShopUI->cellSize().y, c.cell.y, 0.5f) << c.height;
        EXPECT_NEAR(ui->gridLayout_ShopUI->spacing().x, c.spacing.x, 0.1f) << c.height;
        EXPECT_EQ(ui->gridLayout_ShopUI->constraintCount(), 3);
    }
    // A landscape screen would scale the cells past the panel: they stop where a row fills it.
    engine::Screen::SetSize(1920, 1080);
    // By the same rule 1920 by 1080 would scale by about 3.65, giving cells some 987 wide. Three
    // of them must instead fit the content's width together with two gaps, and the height shrinks
    // along so that the shape stays 350 to 270.
    ui->UpdateShopUIGrid();
    const glm::vec2 cell = ui->gridLayout_ShopUI->cellSize();
    const float row = 3.f * cell.x + 2.f * ui->gridLayout_ShopUI->spacing().x;
    EXPECT_NEAR(row, ui->ShopView->content()->size().x, 0.5f);
    EXPECT_NEAR(cell.y / cell.x, 350.f / 270.f, 1e-3f);
    // The size is set through a static call and is not tied to this scene, so the test does not
    // leave a landscape screen behind.
    engine::Screen::SetSize(540, 960);
}

TEST_F(ShopManagerTest, OpeningTheShopBuildsOneViewPerItemWithItsPriceTextAndMarkers) {
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    ASSERT_EQ(shop->shopItemTemps.size(), shop->shopItems.size());
    // Views and items are matched by index, so this also proves that the grid keeps the order of
    // the shop's list.
    for (size_t i = 0; i < shop->shopItems.size(); ++i) {
        const Item& item = *shop->shopItems[i];
        ShopItemTemp* view = shop->shopItemTemps[i];
        EXPECT_EQ(view->shopItem, &item);
        EXPECT_EQ(view->name_->text(), item.shotData.shotName);
        const int cost = static_cast<int>(item.itemCostType), cls = static_cast<int>(item.itemClassType);
        // Comparing every marker with the item's type proves that exactly one is lit, not merely
        // that the right one is.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(view->costTypes[k]->activeSelf(), k == cost) << item.ID;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(view->classTypes[k].Frame->activeSelf(), k == cls) << item.ID;
        EXPECT_EQ(view->Selected->activeSelf(), item.ID == record().SelectedInventoryItem());
    }
    EXPECT_EQ(shop->shopItemTemps.front()->price_->text(), "0");
}

TEST_F(ShopManagerTest, AViewWithAnUnknownClassOrCostLogsAndShowsNeither) {
    // Shop skins use costs 0 to 2 and classes 0 to 3, so 7 and 9 match no marker.
    auto item = AddItem(53, 5.f, static_cast<Item::ItemCostType>(7));
    item->itemClassType = static_cast<Item::ItemClassType>(9);
    engine::LogCapture log;
    // No frame is stepped before the view is looked up, so the refresh has to build it within this
    // call. The capture is opened first to catch what is logged meanwhile, and the count of one
    // means that the view is filled once.
    shop->NeedsUpdateView();
    ShopItemTemp* view = View(53);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ShopItemTemp > SetValues > Invalid Cost type 7"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ShopItemTemp > SetValues > Invalid Class type 9"), 1);
    EXPECT_EQ(view->price_->text(), "");
    for (const auto& frame : view->classTypes) EXPECT_FALSE(frame.Frame->activeSelf());
}

TEST_F(ShopManagerTest, BuyAndSelectWithoutAnOpenItemOnlyLog) {
    engine::LogCapture log;
    shop->currentOpenedShopItem = nullptr;
    const int selected = record().SelectedInventoryItem();
    shop->BuyShopItem();
    shop->Select();
    // The logged texts carry other names than the methods called here, so they have to be matched
    // as they stand.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ShopManager > BuyItem > There is no item with this id (item is null)"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "InventoryManager > Select > There is no item with this id (item is null)"), 1);
    EXPECT_FALSE(ui->YN_shopUI_debug_GO->activeSelf());
    EXPECT_EQ(record().SelectedInventoryItem(), selected);
}

// The other skins are cut away because one of them might light the dot too. At 150 coins item 60
// is just affordable. At 149 the dot must go out although item 61 costs nothing and item 62 asks
// for one ad, so neither of those counts.
TEST_F(ShopManagerTest, TheShopDotLightsForAnAffordableUnownedCoinSkin) {
    shop->shopItems.resize(1);  // the free skin 0, owned
    AddItem(60, 150.f, Item::ItemCostType::coins);
    AddItem(61, 0.f, Item::ItemCostType::coins);
    AddItem(62, 1.f, Item::ItemCostType::ad);
    for (auto [coins, lit] : {std::pair{150, true}, std::pair{149, false}}) {
        record().SetCoin(coins);
        ui->OpenHomeUI();
        EXPECT_EQ(ui->open_ShopUI_btn.notify->activeSelf(), lit) << coins;
    }
}

// The preview has its own stage object, so it must be hidden whenever something else takes the
// screen: here the confirmation, then the home screen. Declining the purchase brings it back.
TEST_F(ShopManagerTest, ThePreviewShowsTheOpenSkinOnlyWhileThePanelIsUpAndNoDialogIs) {
    const auto& item = shop->shopItems[1];
    ui->OpenUpgradeUI(item.get());
    game.Step();
    ASSERT_NE(shop->ViewObjStageUI, nullptr);
    EXPECT_TRUE(shop->ViewObjStageUI->activeSelf());
    EXPECT_EQ(shop->ViewObjMeshHolder->mesh(), item->mesh);
    EXPECT_EQ(shop->ViewObjRender->sharedMaterial(), item->material);
    ASSERT_TRUE(Press("buyShopItem"));
    EXPECT_FALSE(shop->ViewObjStageUI->activeSelf()) << "the confirmation covers it";
    // The confirmation needs these frames to finish opening before its buttons are pressed.
    game.Step(20);
    ASSERT_TRUE(Press("no_shopUI_btn"));
    EXPECT_TRUE(shop->ViewObjStageUI->activeSelf());
    ui->OpenHomeUI();
    game.Step();
    EXPECT_FALSE(shop->ViewObjStageUI->activeSelf());
}

TEST_F(ShopManagerTest, ASkinBoughtThroughTheButtonsIsStoredAndShotInTheNextMatch) {
    const auto& skin = shop->shopItems[1];
    ASSERT_EQ(skin->itemCostType, Item::ItemCostType::coins);
    // The cast drops any fraction, so this relies on a skin with a whole price: at 7.9 it would
    // give 7 coins and the purchase would be refused.
    record().SetCoin(static_cast<int>(skin->price));
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    ASSERT_TRUE(Press(("ShopItem_" + std::to_string(skin->ID)).c_str()));
    ASSERT_TRUE(Press("buyShopItem"));
    game.Step(20);
    ASSERT_TRUE(Press("yes_shopUI_btn"));
    EXPECT_EQ(record().Coin(), 0);
    EXPECT_EQ(Stored()["_selected_inventory_item"], skin->ID);
    EXPECT_EQ(Stored()["_coin"], 0);
    ui->OpenHomeUI();
    ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    // The same address means that the shot reads the record of the bought skin, so later upgrades
    // of that skin reach it as well.
    EXPECT_EQ(shot->myShotData, &skin->shotData);
}

}  // namespace
