/*
 * Draws the upgrade part of the panel for the open item and pays for its stages. BuyUpgradeItem
 * asks for confirmation, and the answer runs DoUpgradeItem, which takes the coin or the
 * advertisement path by cost type. Both paths raise a stage through ApplyUpgrade, which writes
 * straight into the item's shot record, and then notify ShopManager. UpdateView rebuilds the rows
 * and buttons from that record, while Update moves the bar separately.
 */
#include "game/economy/UpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/economy/PriceText.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeItemTemp.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The pointer owns nothing and is meant for use within one call; BuyShopItemWithAd, which has to
// wait, keeps a weak reference instead.
ShopItemData* OpenItem() {
    return ShopManager::Instance ? ShopManager::Instance->currentOpenedShopItem.get() : nullptr;
}

// The value of the shot record that a line's type names; null for an unknown type.
float* LineValue(ShotData& shot, UpgradeData::UpgradeType type) {
    // The result points into the record itself, so ApplyUpgrade can add through it. A number
    // outside 0 to 2 matches no case and reaches the null, which both callers test.
    switch (type) {
        case UpgradeData::UpgradeType::speed: return &shot.moveSpeed;
        case UpgradeData::UpgradeType::health: return &shot.health;
        case UpgradeData::UpgradeType::range: return &shot.range;
    }
    return nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UpgradeManager::Awake() { Instance = this; }

void UpgradeManager::Start() {
    gameManager = GameManager::Instance;
    uIManager = UIManager::Instance;
    shopManager = ShopManager::Instance;
}

void UpgradeManager::OnDestroy() {
    // Cleared only while it still names this object, so a manager that has since taken over stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void UpgradeManager::Update() {
    ShopItemData* item = OpenItem();
    if (!item || !UpgradeBar) return;
    const UpgradeItem& upgrades = item->shotData.myUpgrades;
    // Stage 2 of 5 gives 0.4; the casts prevent integer division, and a maximum of 0 gives an
    // empty bar instead of a division by zero.
    const float target = upgrades.MaxUpgradeStage != 0 ? static_cast<float>(upgrades.currentUpgradeStage) /
                                                             static_cast<float>(upgrades.MaxUpgradeStage)
                                                       : 0.f;
    // The share of the remaining gap closed this frame: at 60 frames per second t is 0.05, so a
    // bar at 0.2 heading for 0.4 moves to 0.21. The clamp keeps a frame longer than a third of a
    // second from overshooting.
    const float t = std::clamp(3.f * engine::Time::deltaTime(), 0.f, 1.f);
    const float fill = UpgradeBar->fillAmount();
    UpgradeBar->SetFillAmount(fill + (target - fill) * t);
}

void UpgradeManager::UpdateView() {
    ShopItemData* item = OpenItem();
    if (!item || !GameManager::Instance) return;
    ShotData& shot = item->shotData;
    UpgradeItem& upgrades = shot.myUpgrades;
    const PlayerData& record = GameManager::Instance->playerData;
    const auto& inventory = record.InventoryItems();
    const bool owned = std::find(inventory.begin(), inventory.end(), item->ID) != inventory.end();
    const bool inUse = item->ID == record.SelectedInventoryItem();
    UIManager* ui = UIManager::Instance;
    if (ui) {
        // The three conditions exclude each other, so exactly one of buy, selected and select
        // applies to an item.
        SetShown(ui->buyShopItem, !owned);
        SetShown(ui->selectedShopItem, owned && inUse);
        SetShown(ui->selectShopItem, owned && !inUse);
    }

    for (UpgradeItemTemp* row : upgradeItemTemps) {
        row->gameObject().SetActive(false);
        engine::GameObject::Destroy(&row->gameObject());
    }
    upgradeItemTemps.clear();
    engine::Transform* content = ui && ui->upgradesContent ? &ui->upgradesContent->transform() : nullptr;
    // At stage 5 of 5 this is false: the rows drop their next value and the button is disabled.
    const bool notMax = upgrades.currentUpgradeStage < upgrades.MaxUpgradeStage;
    for (const UpgradeData& line : upgrades.myUpgradesData) {
        engine::GameObject* object = engine::Templates::Instantiate(UpgradeItem_template, content);
        UpgradeItemTemp* row = object ? object->GetComponent<UpgradeItemTemp>() : nullptr;
        if (!row) continue;
        const float* value = LineValue(shot, line.upgradeType);
        const engine::Sprite* icon = line._upgradeIcon.empty() ? nullptr : engine::Sprites::Get(line._upgradeIcon);
        row->Initialize(value ? *value : 0.f, line._upgradeValue, !notMax, icon);
        if (ui) {
            if (ui->upgradeBtn) ui->upgradeBtn->SetInteractable(notMax && owned);
            SetShown(ui->full_Upgraded_upgradeBtn, !notMax);
            SetShown(ui->buy_to_Upgrade_upgradeBtn, !owned);
        }
        upgradeItemTemps.push_back(row);
    }

    if (!ui) return;
    // All markers go off first, so a changed cost type cannot leave two lit.
    for (engine::GameObject* marker : ui->costUpgradeTypes_UpgradeButton) SetShown(marker, false);
    const int cost = static_cast<int>(upgrades.itemCostType);
    if (auto text = PriceText(cost, upgrades._upgradePrice, upgrades.upgradeItemAdPrograss.currentValue)) {
        if (ui->costUpgradePrice_UpgradeButton) ui->costUpgradePrice_UpgradeButton->SetText(*text);
        // The cost type doubles as the marker index; with two markers, iap (2) lights none.
        if (cost < static_cast<int>(ui->costUpgradeTypes_UpgradeButton.size()))
            SetShown(ui->costUpgradeTypes_UpgradeButton[cost], true);
    }
}

void UpgradeManager::BuyUpgradeItem() {
    ShopItemData* item = OpenItem();
    if (!item || !UIManager::Instance) return;
    // The answer comes later, so the callback checks that this manager still exists, and
    // DoUpgradeItem looks up the open item again and does nothing if there is none.
    engine::Ref<UpgradeManager> self = this;
    UIManager::Instance->Yes_No_Message("Do you want to upgrade " + item->shotData.shotName + " ?", [self] {
        if (UpgradeManager* manager = self.get()) manager->DoUpgradeItem();
    });
}

void UpgradeManager::DoUpgradeItem() {
    ShopItemData* item = OpenItem();
    if (!item) return;
    switch (item->shotData.myUpgrades.itemCostType) {
        case UpgradeItem::ItemCostType::ad: BuyShopItemWithAd(); break;
        case UpgradeItem::ItemCostType::coins: UpgradeItemWithCoins(); break;
        case UpgradeItem::ItemCostType::iap: break;
    }
}

// Does not check the stage limit: the coin path does so just before the call, the advertisement
// path before showing the advertisement. Two lines of the same type add up, and a line of unknown
// type changes nothing, though the stage still rises. Static, so a reward can be applied when no
// manager exists.
void UpgradeManager::ApplyUpgrade(ShopItemData& shopItem) {
    ShotData& shot = shopItem.shotData;
    for (const UpgradeData& line : shot.myUpgrades.myUpgradesData)
        if (float* value = LineValue(shot, line.upgradeType)) *value += line._upgradeValue;
    shot.myUpgrades.currentUpgradeStage += 1;
}

void UpgradeManager::PlayUpgradeEffects() {
    if (upgrade_sfx && SoundManager::Instance) SoundManager::Instance->PlaySFX(upgrade_sfx);
    if (upgrade_vfx) upgrade_vfx->Play();
}

void UpgradeManager::UpgradeItemWithCoins() {
    ShopItemData* item = OpenItem();
    GameManager* manager = GameManager::Instance;
    if (!item || !manager) return;
    const UpgradeItem& upgrades = item->shotData.myUpgrades;
    const bool atMax = upgrades.currentUpgradeStage >= upgrades.MaxUpgradeStage;
    PlayerData& record = manager->playerData;
    const float coins = static_cast<float>(record.Coin());
    const float price = upgrades._upgradePrice;
    // A price equal to the balance is enough: 50 coins buy a stage at 50 and leave 0.
    if (!atMax && price <= coins) {
        ApplyUpgrade(*item);
        // Coins are whole numbers, so a fraction in the price is dropped: 20.5 takes 20.
        record.SetCoin(record.Coin() - static_cast<int32_t>(std::trunc(price)));
        if (ShopManager::Instance) ShopManager::Instance->NeedsUpdateView();
        PlayUpgradeEffects();
        return;
    }
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    // Reached when the price or the stage test failed. The price is looked at first, so the
    // maximum message appears only if the coins would have sufficed.
    if (price > coins)
        ui->Error_Message("You don't have enough diamonds to upgrade this item!", [] {
            if (UIManager::Instance && UIManager::Instance->Coins_UpgradeUI_Anim)
                UIManager::Instance->Coins_UpgradeUI_Anim->Play();
        });
    else
        ui->Error_Message("This Item is max upgraded!");
}

void UpgradeManager::BuyShopItemWithAd() {
    ShopManager* shop = ShopManager::Instance;
    if (!shop || !shop->currentOpenedShopItem) return;
    UIManager* ui = UIManager::Instance;
    if (!AdsManager::Instance || !AdsManager::Instance->_isRewardedReady) {
        if (ui) ui->Error_Message("No ads available or no internet connection to upgrade this item!");
        return;
    }
    // Tested before the advertisement starts, so none is watched for an item already at its last
    // stage.
    const UpgradeItem& upgrades = shop->currentOpenedShopItem->shotData.myUpgrades;
    if (upgrades.currentUpgradeStage >= upgrades.MaxUpgradeStage) {
        if (ui) ui->Error_Message("This Item is max upgraded!");
        return;
    }
    // The item outlives the scene; the managers are found again when the reward lands.
    std::weak_ptr<ShopItemData> watched = shop->currentOpenedShopItem;
    AdsManager::Instance->ShowRewardedAd([watched](bool earned) {
        if (!earned) return;
        // The reward callback changes no game state itself; it queues the work with
        // MainThreadManager. The weak reference is locked there, and if the item is gone nothing
        // happens.
        MainThreadManager::Enqueue([watched] {
            std::shared_ptr<ShopItemData> item = watched.lock();
            if (!item) return;
            UpgradeItem& state = item->shotData.myUpgrades;
            state.upgradeItemAdPrograss.currentValue += 1.f;
            // With a price of 3, the first two advertisements leave the count at 1 and 2; the
            // third reaches 3, raises the stage and resets the count to 0 for the next one.
            if (state._upgradePrice <= state.upgradeItemAdPrograss.currentValue) {
                ApplyUpgrade(*item);
                if (UpgradeManager::Instance) UpgradeManager::Instance->PlayUpgradeEffects();
                state.upgradeItemAdPrograss.currentValue = 0.f;
            }
            if (ShopManager::Instance) ShopManager::Instance->NeedsUpdateView();
        });
    });
}

}  // namespace game
