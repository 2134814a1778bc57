/*
 * Builds the grid of item views, takes a purchase from confirmation to unlock and puts the chosen
 * skin in use. BuyShopItem asks, DoShopBuyItem branches on the cost type, and the coin and ad
 * paths both finish with Unlock followed by Select. These steps take no item argument: they share
 * currentOpenedShopItem, which has to be set beforehand. Owned IDs, coins and the selected ID are
 * kept in the GameManager's player record, from which the views are rebuilt.
 */
#include "game/economy/ShopManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ShopItemTemp.h"
#include "game/economy/UpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlaySFX(clip);
}

}  // namespace

ShopItemData* ShopManager::FindItem(int32_t id) const {
    for (const auto& item : shopItems)
        if (item && item->ID == id) return item.get();
    return nullptr;
}

// A price equal to the balance counts: with 100 coins an unowned coin item at 100 qualifies, while
// one at 101 or at 0 does not. Ownership is read from the record passed in, not through Owns, so
// no GameManager is needed.
bool ShopManager::HasAffordableItem(const PlayerData& record) const {
    const auto& owned = record.InventoryItems();
    const float coins = static_cast<float>(record.Coin());
    return std::any_of(shopItems.begin(), shopItems.end(), [&](const auto& item) {
        return item && item->itemCostType == ShopItemData::ItemCostType::coins && item->price > 0.f &&
               item->price <= coins && std::find(owned.begin(), owned.end(), item->ID) == owned.end();
    });
}

void ShopManager::Awake() { Instance = this; }

void ShopManager::Start() {
    gameManager = GameManager::Instance;
    uIManager = UIManager::Instance;
}

void ShopManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Without a GameManager the answer is false, so callers that act on "not owned" check the manager
// themselves.
bool ShopManager::Owns(int32_t id) const {
    if (!GameManager::Instance) return false;
    const auto& owned = GameManager::Instance->playerData.InventoryItems();
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// An item without a mesh or material leaves the previous one on the stage.
void ShopManager::ShowOnPreview(const ShopItemData& item) {
    if (item.mesh && ViewObjMeshHolder) ViewObjMeshHolder->SetMesh(item.mesh);
    if (item.material && ViewObjRender) ViewObjRender->SetSharedMaterial(item.material);
}

void ShopManager::UpdateView(engine::Transform* parent) {
    if (currentOpenedShopItem) ShowOnPreview(*currentOpenedShopItem);
    // Hidden at once so the layout skips them before they are gone at the frame's end.
    for (ShopItemTemp* view : shopItemTemps) {
        view->gameObject().SetActive(false);
        engine::GameObject::Destroy(&view->gameObject());
    }
    // Emptied before the early return below, so the list keeps no pointers to destroyed views when
    // there is no player record.
    shopItemTemps.clear();
    if (!GameManager::Instance) return;
    const PlayerData& record = GameManager::Instance->playerData;
    for (const auto& item : shopItems) {
        if (!item) continue;
        engine::GameObject* object = engine::Templates::Instantiate(ShopItem_template, parent);
        ShopItemTemp* view = object ? object->GetComponent<ShopItemTemp>() : nullptr;
        if (!view) continue;
        object->SetName("ShopItem_" + std::to_string(item->ID));  // the built-in player and tests press it by name
        view->SetValues(item.get(), item->ID == record.SelectedInventoryItem(), Owns(item->ID));
        shopItemTemps.push_back(view);
    }
}

void ShopManager::NeedsUpdateView() {
    UIManager* ui = UIManager::Instance;
    engine::Transform* content = ui && ui->ShopView && ui->ShopView->content() ? &ui->ShopView->content()->transform()
                                                                               : nullptr;
    UpdateView(content);
    if (UpgradeManager::Instance) UpgradeManager::Instance->UpdateView();
}

void ShopManager::BuyShopItem() {
    if (!currentOpenedShopItem) {
        engine::Log::Error("ShopManager > BuyItem > There is no item with this id (item is null)");
        return;
    }
    ShowOnPreview(*currentOpenedShopItem);
    if (!UIManager::Instance) return;
    // The dialog can be answered after this shop is gone. The reference then yields null and the
    // answer does nothing, where a captured raw pointer would dangle.
    engine::Ref<ShopManager> self = this;
    UIManager::Instance->Yes_No_Shop_Message(
        "Do you want to buy " + currentOpenedShopItem->shotData.shotName + " ?",
        [self] {
            if (ShopManager* shop = self.get()) shop->DoShopBuyItem();
        },
        nullptr, currentOpenedShopItem->icon, static_cast<int>(currentOpenedShopItem->itemClassType));
}

void ShopManager::DoShopBuyItem() {
    if (!currentOpenedShopItem) return;
    switch (currentOpenedShopItem->itemCostType) {
        case ShopItemData::ItemCostType::coins: BuyShopItemWithCoins(); return;
        case ShopItemData::ItemCostType::ad: BuyShopItemWithAd(); return;
        case ShopItemData::ItemCostType::iap: return;
    }
    engine::Log::Error("ShopItemTemp > SetValues > Invalid Cost type " +
                       std::to_string(static_cast<int>(currentOpenedShopItem->itemCostType)));
}

// Adds the ID and nothing more; payment, selection and effects are the callers' steps. It
// dereferences the manager and the open item unchecked and does not look for duplicates, so
// callers make sure that both exist and test Owns before they start the purchase.
void ShopManager::Unlock() {
    GameManager::Instance->playerData.InventoryItems().push_back(currentOpenedShopItem->ID);
}

void ShopManager::BuyShopItemWithCoins() {
    GameManager* manager = GameManager::Instance;
    if (!currentOpenedShopItem || !manager) return;
    ShopItemData& item = *currentOpenedShopItem;
    PlayerData& record = manager->playerData;
    const float coins = static_cast<float>(record.Coin());
    // With 50 coins a price of 50 passes and leaves 0. An owned item fails whatever its price, so
    // a repeated purchase takes no coins and ends in one of the messages below.
    if (!Owns(item.ID) && item.price <= coins) {
        Unlock();
        record.SetCoin(record.Coin() - static_cast<int32_t>(std::trunc(item.price)));
        Select();
        if (unlock_vfx) unlock_vfx->Play();
        PlaySound(unlock_sfx);
        return;
    }
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    if (item.price > coins) {
        ui->Error_Message("You don't have enough diamonds to buy this item!", [] {
            if (UIManager::Instance && UIManager::Instance->Coins_ShopUI_Anim) UIManager::Instance->Coins_ShopUI_Anim->Play();
        });
    } else {
        ui->Error_Message("This Item is already sold!");
    }
}

void ShopManager::BuyShopItemWithAd() {
    if (!currentOpenedShopItem || !GameManager::Instance) return;
    UIManager* ui = UIManager::Instance;
    if (!AdsManager::Instance || !AdsManager::Instance->_isRewardedReady) {
        if (ui) ui->Error_Message("No ads available or no internet connection to buy this item!");
        return;
    }
    if (Owns(currentOpenedShopItem->ID)) {
        if (ui) ui->Error_Message("This item is already sold!");
        return;
    }
    // The item outlives the scene; the shop may not, so the reward finds the shop again.
    std::weak_ptr<ShopItemData> watched = currentOpenedShopItem;
    AdsManager::Instance->ShowRewardedAd([watched](bool earned) {
        if (!earned) return;
        // The reward is applied in a queued job, not inside the ad's callback. By the time it runs
        // the scene may have been reloaded, so shop, item and manager are all looked up again and
        // the job ends quietly if one is missing.
        MainThreadManager::Enqueue([watched] {
            ShopManager* shop = ShopManager::Instance;
            std::shared_ptr<ShopItemData> item = watched.lock();
            if (!shop || !item || !GameManager::Instance) return;
            // Each earned reward counts one towards the price. At price 3, the first two give 1
            // and 2 and only refresh the views; the third gives 3, which meets the price and
            // unlocks the item.
            item->shopItemAdPrograss.currentValue += 1.f;
            if (item->price <= item->shopItemAdPrograss.currentValue) {
                // Unlock and Select act on the open item, and another one may have been opened
                // while the ad ran, so the watched item is made the open one first.
                shop->currentOpenedShopItem = item;
                shop->Unlock();
                shop->Select();
                if (shop->unlock_vfx) shop->unlock_vfx->Play();
                PlaySound(shop->unlock_sfx);
                item->shopItemAdPrograss.currentValue = 0.f;
            }
            // Also needed after an unlock: Select has already rebuilt the grid, but before the
            // progress was set back to 0, so those views still show the full count.
            shop->NeedsUpdateView();
            if (UIManager::Instance) UIManager::Instance->ShowBuyPrice(*item);
        });
    });
}

// The open item is looked up by ID among the grid's views, so the grid must have been built. An
// item with no view there logs an error and the selected ID stays as it was.
void ShopManager::Select() {
    GameManager* manager = GameManager::Instance;
    ShopItemTemp* found = nullptr;
    if (currentOpenedShopItem)
        for (ShopItemTemp* view : shopItemTemps)
            if (view->shopItem && view->shopItem->ID == currentOpenedShopItem->ID) {
                found = view;
                break;
            }
    if (!found || !manager) {
        engine::Log::Error("InventoryManager > Select > There is no item with this id (item is null)");
        return;
    }
    ShowOnPreview(*found->shopItem);
    // A null item keeps each view's texts and icon and refreshes only its frame and markers;
    // exactly one view, the found one, ends up marked as selected.
    for (ShopItemTemp* view : shopItemTemps)
        view->SetValues(nullptr, view == found, view->shopItem && Owns(view->shopItem->ID));
    PlayerData& record = manager->playerData;
    if (found->shopItem->ID != record.SelectedInventoryItem()) record.SetSelectedInventoryItem(found->shopItem->ID);
    PlaySound(select_sfx);
    // Has to stay last: it destroys the current views, including the one found points to, and
    // builds new ones from the ID just stored.
    NeedsUpdateView();
}

}  // namespace game
