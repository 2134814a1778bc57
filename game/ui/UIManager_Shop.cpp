// The shop's screen operations: opening the grid, sizing it for the screen,
// the item panel and stepping through the items.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/PriceText.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The index of the open item in the shop's list; -1 when none is open or the shop is missing.
int OpenIndex() {
    ShopManager* shop = ShopManager::Instance;
    if (!shop || !shop->currentOpenedShopItem) return -1;
    const auto& items = shop->shopItems;
    const auto it = std::find(items.begin(), items.end(), shop->currentOpenedShopItem);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

int ItemCount() { return ShopManager::Instance ? static_cast<int>(ShopManager::Instance->shopItems.size()) : 0; }

}  // namespace

void UIManager::OpenShopUI() {
    UpdateShopUIGrid();
    if (ShopManager::Instance) ShopManager::Instance->NeedsUpdateView();
    if (UpgradeUI) UpgradeUI->SetActive(false);
    if (ShopView) ShopView->gameObject().SetActive(true);
    OpenMenuUI(ShopUI);
}

void UIManager::UpdateShopUIGrid() {
    if (!gridLayout_ShopUI || engine::Screen::height() <= 0) return;
    // The layout is authored for a 1080x2220 phone; other aspects scale it.
    float k = (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())) / 0.4864f;
    // On a wide screen that scale would make cells wider than the panel; they
    // grow only until three cells and their spacing fill its width.
    if (ShopView) {
        const float width = ShopView->content()->size().x;
        if (width > 0.f) k = std::min(k, width / (3.f * 270.f + 2.f * 20.f));
    }
    gridLayout_ShopUI->SetCellSize({270.f * k, 350.f * k});
    gridLayout_ShopUI->SetSpacing({20.f * k, 20.f * k});
    gridLayout_ShopUI->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout_ShopUI->SetConstraintCount(3);
}

void UIManager::OpenUpgradeUI(ShopItemData* shopItem) {
    if (!shopItem || !GameManager::Instance) return;
    if (!Visible(ShopUI)) OpenShopUI();
    if (ShopManager* shop = ShopManager::Instance) {
        for (const auto& item : shop->shopItems)
            if (item.get() == shopItem) shop->currentOpenedShopItem = item;
        shop->NeedsUpdateView();
    }
    ShowBuyPrice(*shopItem);
    if (name_UpgradeUI) name_UpgradeUI->SetText(shopItem->shotData.shotName);
    // The panel's preview window looks through the screen, so the grid goes while it is up.
    if (ShopView) ShopView->gameObject().SetActive(false);
    if (UpgradeUI) UpgradeUI->SetActive(true);
}

void UIManager::ShowBuyPrice(const ShopItemData& shopItem) {
    for (engine::GameObject* marker : costType_BuyShopItemButton)
        if (marker) marker->SetActive(false);
    const int cost = static_cast<int>(shopItem.itemCostType);
    if (auto text = PriceText(cost, shopItem.price, shopItem.shopItemAdPrograss.currentValue)) {
        if (price_BuyShopItemButton) price_BuyShopItemButton->SetText(*text);
        if (cost < static_cast<int>(costType_BuyShopItemButton.size()) && costType_BuyShopItemButton[cost])
            costType_BuyShopItemButton[cost]->SetActive(true);
    }
}

void UIManager::NextChar() {
    const int i = OpenIndex();
    if (i >= 0 && i + 1 < ItemCount()) OpenUpgradeUI(ShopManager::Instance->shopItems[i + 1].get());
}

void UIManager::PreviousChar() {
    const int i = OpenIndex();
    if (i > 0) OpenUpgradeUI(ShopManager::Instance->shopItems[i - 1].get());
}

void UIManager::HandleUpgradeNextAndPrev() {
    if (!Visible(UpgradeUI)) return;
    const int i = OpenIndex();
    if (nextShopItemBtn) nextShopItemBtn->SetActive(i >= 0 && i + 1 < ItemCount());
    if (previouShopItemBtn) previouShopItemBtn->SetActive(i > 0);
}

}  // namespace game
