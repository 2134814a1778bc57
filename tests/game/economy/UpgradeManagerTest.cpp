/*
 * Tests skin upgrades in the real lobby scene, from the panel's button and its confirmation to the
 * changed shot values. Most tests add a skin, mark it as owned, open it in the panel and then pay
 * with coins or rewarded ads, checking the stage, the values on the record and the texts of the
 * panel. Payment and stage live on the skin's own record, so progress carries over from one
 * attempt to the next. One fixture runs the same scene with an ad service that has nothing to
 * show.
 */
#include <gtest/gtest.h>

#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/UpgradeItemTemp.h"
#include "game/economy/UpgradeManager.h"
#include "game/player/ShotTemp.h"
#include "game/services/AdsManager.h"
#include "tests/game/economy/ShopFixture.h"

using namespace game;

namespace {

using Cost = UpgradeItem::ItemCostType;

class UpgradeManagerTest : public test::ShopFixture {
protected:
    // The base is constructed first and loads the scene, so the manager's instance exists by the
    // time it is read here. The mode has to go through the base because the ad service is set
    // before the game starts.
    explicit UpgradeManagerTest(Mode mode = Mode::Fill) : ShopFixture(mode), upgrades(UpgradeManager::Instance) {}
    // An owned skin of this shop with upgrades at this price, open in the panel.
    std::shared_ptr<Item> OwnedSkin(float price, Cost cost) {
        auto item = AddItem(70, 0.f, Item::ItemCostType::coins);
        item->shotData.moveSpeed = 10.f;
        item->shotData.health = 200.f;
        item->shotData.myUpgrades._upgradePrice = price;
        item->shotData.myUpgrades.itemCostType = cost;
        // Ownership is written straight into the record, without a purchase, and before the panel
        // opens, since the panel locks its upgrade button for a skin that is not owned.
        record().InventoryItems().push_back(70);
        ui->OpenUpgradeUI(item.get());
        game.Step();
        return item;
    }
    // One whole attempt, paid or refused. The 20 frames let the confirmation finish opening before
    // it is pressed.
    void Upgrade() {
        ASSERT_TRUE(Press("upgradeBtn"));
        game.Step(20);
        ASSERT_TRUE(Press("yes_btn"));
        game.Step(2);
    }
    // Row 0 is the speed and row 1 the health, in the order AddItem lists the upgrades. An index
    // past the rows throws.
    std::string Row(size_t i) { return upgrades->upgradeItemTemps.at(i)->itemValue->text(); }

    UpgradeManager* upgrades;
};

// Five stages at 100 leave 100 of the 600 coins. Speed gains 1 a stage, from 10 to 15, and health
// 20 a stage, from 200 to 300. At the last stage a row shows the value alone, with no next value
// beside it.
TEST_F(UpgradeManagerTest, FiveCoinStagesOfOneHundredFillTheBarAndEndAtTheFinalValues) {
    auto item = OwnedSkin(100.f, Cost::coins);
    record().SetCoin(600);
    EXPECT_EQ(Row(0), "10 > <color=#00FF00><size=35>11</size></color>");
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "100");
    EXPECT_TRUE(ui->costUpgradeTypes_UpgradeButton[0]->activeSelf());
    for (int stage = 1; stage <= 5; ++stage) Upgrade();
    EXPECT_EQ(record().Coin(), 100);
    EXPECT_EQ(item->shotData.myUpgrades.currentUpgradeStage, 5);
    EXPECT_FLOAT_EQ(item->shotData.moveSpeed, 15.f);
    EXPECT_FLOAT_EQ(item->shotData.health, 300.f);
    EXPECT_EQ(Row(0), "<color=#00FF00><size=35>15</size></color>");
    EXPECT_EQ(Row(1), "<color=#00FF00><size=35>300</size></color>");
    EXPECT_FALSE(ui->upgradeBtn->interactable());
    EXPECT_TRUE(ui->full_Upgraded_upgradeBtn->activeSelf());
    game.Step(2 * kFps);
    EXPECT_NEAR(upgrades->UpgradeBar->fillAmount(), 1.f, 0.01f);
    // The button is disabled by now, so the method is called directly. The 100 coins left would
    // cover another stage, which shows that the stage limit refuses it and not the balance.
    upgrades->UpgradeItemWithCoins();
    EXPECT_EQ(ErrorShown(), "This Item is max upgraded!");
    EXPECT_EQ(record().Coin(), 100);
}

TEST_F(UpgradeManagerTest, TheStageBarEasesTowardsTheNewStage) {
    auto item = OwnedSkin(1.f, Cost::coins);
    // The stage is set without an upgrade, so just the bar's movement is tested. Its target is the
    // share of the five stages.
    item->shotData.myUpgrades.currentUpgradeStage = 4;  // target 0.8
    upgrades->UpgradeBar->SetFillAmount(0.f);
    game.Step();
    const float first = upgrades->UpgradeBar->fillAmount();
    // Each frame closes 3 / 60 of the gap that is left, so the first one moves the bar from 0 to
    // 0.04. After 20 more it is near 0.53, well on its way but short of 0.8.
    EXPECT_NEAR(first, 0.8f * 3.f / 60.f, 0.005f);
    game.Step(kFps / 3);
    EXPECT_GT(upgrades->UpgradeBar->fillAmount(), 0.45f);
    EXPECT_LT(upgrades->UpgradeBar->fillAmount(), 0.8f);
}

// As with purchases, the full price decides and the whole part is charged: 150 is below 150.5,
// while 151 passes and keeps 1.
TEST_F(UpgradeManagerTest, APriceOfOneHundredFiftyPointFiveNeedsOneHundredFiftyOneAndTakesOneHundredFifty) {
    auto item = OwnedSkin(150.5f, Cost::coins);
    record().SetCoin(150);
    Upgrade();
    EXPECT_EQ(ErrorShown(), "You don't have enough diamonds to upgrade this item!");
    EXPECT_EQ(item->shotData.myUpgrades.currentUpgradeStage, 0);
    // Closing the dialog sets off the counter's shake and clears the way for the second attempt.
    ASSERT_TRUE(CloseError());
    EXPECT_TRUE(ui->Coins_UpgradeUI_Anim->isPlaying());
    record().SetCoin(151);
    Upgrade();
    EXPECT_EQ(record().Coin(), 1);
    EXPECT_EQ(item->shotData.myUpgrades.currentUpgradeStage, 1);
}

// Each ad needs a new press and confirmation. The first reward only counts, the early close leaves
// 1 of 2, and the second reward raises the stage, adds 1 to the speed and sets the counter back to
// 0.
TEST_F(UpgradeManagerTest, AnAdUpgradeOfPriceTwoAppliesOnTheSecondReward) {
    auto item = OwnedSkin(2.f, Cost::ad);
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "0 / 2");
    EXPECT_TRUE(ui->costUpgradeTypes_UpgradeButton[1]->activeSelf());
    Upgrade();
    FinishAd(true);
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "1 / 2");
    EXPECT_EQ(item->shotData.myUpgrades.currentUpgradeStage, 0);
    Upgrade();
    FinishAd(false);
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "1 / 2");
    Upgrade();
    FinishAd(true);
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "0 / 2");
    EXPECT_EQ(item->shotData.myUpgrades.currentUpgradeStage, 1);
    EXPECT_FLOAT_EQ(item->shotData.moveSpeed, 11.f);
}

TEST_F(UpgradeManagerTest, AnUnownedSkinsPanelShowsTheNextValuesBehindALockedButton) {
    shop->shopItems.resize(1);  // so the new skin's cell is in view
    auto item = AddItem(71, 500.f, Item::ItemCostType::coins);
    item->shotData.moveSpeed = 12.5f;
    item->shotData.myUpgrades._upgradePrice = 40.f;
    // Buying the skin and upgrading it have separate costs: here 500 coins for the skin and 40$
    // for a stage.
    item->shotData.myUpgrades.itemCostType = Cost::iap;
    ASSERT_TRUE(Press("open_ShopUI_btn"));
    ASSERT_TRUE(Press("ShopItem_71"));
    // The next value is shown even for a skin not owned, 12.5 + 1 = 13.5, and a fraction is kept
    // where there is one.
    EXPECT_EQ(Row(0), "12.5 > <color=#00FF00><size=35>13.5</size></color>");
    EXPECT_FALSE(ui->upgradeBtn->interactable());
    EXPECT_TRUE(ui->buy_to_Upgrade_upgradeBtn->activeSelf());
    EXPECT_FALSE(ui->full_Upgraded_upgradeBtn->activeSelf());
    EXPECT_TRUE(ui->buyShopItem->activeSelf());
    EXPECT_FALSE(ui->selectShopItem->activeSelf());
    EXPECT_EQ(ui->price_BuyShopItemButton->text(), "500");
    EXPECT_EQ(ui->costUpgradePrice_UpgradeButton->text(), "40$");
    EXPECT_TRUE(ui->costUpgradeTypes_UpgradeButton[2]->activeSelf());
}

TEST_F(UpgradeManagerTest, AnUpgradeBoughtIsInTheNextMatchsShot) {
    // The real skin in use: its template's shots read its record.
    auto& skin = shop->shopItems.front();
    // This has to be a copy: the upgrade changes the record itself, and a reference would leave
    // nothing to compare with or restore.
    const ShotData authored = skin->shotData;
    // The skins are shared by the whole run: the next tests get them as authored.
    struct Restore {
        ShotData& data;
        ShotData saved;
        // A destructor also runs when a failed ASSERT leaves the test early, so the shared skin is
        // put back in that case too.
        ~Restore() { data = saved; }
    } restore{skin->shotData, authored};
    record().SetCoin(static_cast<int>(skin->shotData.myUpgrades._upgradePrice));
    ui->OpenUpgradeUI(skin.get());
    game.Step();
    Upgrade();
    ASSERT_EQ(skin->shotData.myUpgrades.currentUpgradeStage, 1);
    ui->OpenHomeUI();
    ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    // Relies on the first entry of the skin's upgrades being the speed.
    EXPECT_FLOAT_EQ(shot->moveSpeed, authored.moveSpeed + skin->shotData.myUpgrades.myUpgradesData[0]._upgradeValue);
    EXPECT_FLOAT_EQ(shot->health, skin->shotData.health);
    EXPECT_GT(shot->health, authored.health);
}

class NoFillUpgradeTest : public UpgradeManagerTest {
protected:
    NoFillUpgradeTest() : UpgradeManagerTest(Mode::NoFill) {}
};

TEST_F(NoFillUpgradeTest, WithoutAReadyAdNeitherAnAdSkinNorAnAdStageIsPaid) {
    // Without this check the refusals below could have another cause than the missing ad.
    ASSERT_FALSE(AdsManager::Instance->_isRewardedReady);
    auto skin = AddItem(72, 2.f, Item::ItemCostType::ad);
    OpenAndBuy(*skin);
    EXPECT_EQ(ErrorShown(), "No ads available or no internet connection to buy this item!");
    ASSERT_TRUE(CloseError());
    auto item = OwnedSkin(2.f, Cost::ad);
    Upgrade();
    EXPECT_EQ(ErrorShown(), "No ads available or no internet connection to upgrade this item!");
    EXPECT_EQ(engine::AdOverlay::Showing(), nullptr);
    // A refused attempt must not count as a watched ad.
    EXPECT_EQ(item->shotData.myUpgrades.upgradeItemAdPrograss.currentValue, 0.f);
}

}  // namespace
