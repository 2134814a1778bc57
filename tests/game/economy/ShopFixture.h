#pragma once
// The real game scene in the lobby with the local ad service in a chosen
// mode, for the shop and upgrade tests: opening items, pressing the panel's
// buttons, watching rewarded advertisements.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdService.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

namespace test {

inline bool UseAds(engine::LocalAdService::Mode mode) {
    engine::AdService::SetCurrent(std::make_unique<engine::LocalAdService>(mode));
    return true;
}

class ShopFixture : public ::testing::Test {
protected:
    static constexpr int kFps = 60;
    using Item = game::ShopItemData;
    using Mode = engine::LocalAdService::Mode;

    explicit ShopFixture(Mode mode = Mode::Fill)
        : adsSet_(UseAds(mode)), game({SampleLevel(0, 1), SampleLevel(1, 1)}) {
        game.StepUntilLoaded();
        game.Step(2 * kFps);  // the ad service starts and loads
        ui = game::UIManager::Instance;
        shop = game::ShopManager::Instance;
    }
    ~ShopFixture() override { UseAds(Mode::Fill); }

    game::PlayerData& record() { return game::GameManager::Instance->playerData; }
    ::testing::AssertionResult Press(const char* name) {
        return ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); });
    }
    // A fresh item of this shop (the shared skins stay untouched).
    std::shared_ptr<Item> AddItem(int id, float price, Item::ItemCostType cost) {
        auto item = std::make_shared<Item>();
        item->ID = id;
        item->price = price;
        item->itemCostType = cost;
        item->shotData.shotName = "Skin" + std::to_string(id);
        item->shotData.myUpgrades.myUpgradesData = {{game::UpgradeData::UpgradeType::speed, 1.f, ""},
                                                    {game::UpgradeData::UpgradeType::health, 20.f, ""}};
        shop->shopItems.push_back(item);
        return item;
    }
    // Opens the item panel on the item and confirms buying it.
    void OpenAndBuy(Item& item) {
        ui->OpenUpgradeUI(&item);
        game.Step();
        ASSERT_TRUE(Press("buyShopItem"));
        game.Step(20);
        ASSERT_TRUE(Press("yes_shopUI_btn"));
        game.Step(2);
    }
    // Watches the showing rewarded ad to the end, or closes it early.
    void FinishAd(bool toTheEnd) {
        ASSERT_NE(engine::AdOverlay::Showing(), nullptr);
        game.Step(toTheEnd ? static_cast<int>(engine::AdOverlay::kRewardedSeconds * kFps) + 2 : kFps);
        ASSERT_TRUE(Press("ad_close_btn"));
        game.Step(2 * kFps);  // the reward lands and the next ad loads
    }
    // Lets the error dialog finish opening, then presses its button.
    ::testing::AssertionResult CloseError() {
        game.Step(20);
        return Press("error_btn");
    }
    bool Owns(int id) {
        const auto& owned = record().InventoryItems();
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    std::string ErrorShown() {
        return ui->error_GO && ui->error_GO->activeSelf() ? ui->error_text->text() : std::string();
    }

    bool adsSet_;
    GameHarness game;
    game::UIManager* ui = nullptr;
    game::ShopManager* shop = nullptr;
};

}  // namespace test
