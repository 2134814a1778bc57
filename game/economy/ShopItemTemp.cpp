/*
 * Fills one grid cell from a shop item and passes a press on to the item panel. A call with an
 * item stores it along with its class and cost type; a later call with null reuses the stored
 * class to refresh only the frame and the two markers. Preview hands over the stored item, so a
 * full fill has to come first.
 */
#include "game/economy/ShopItemTemp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/PriceText.h"
#include "game/economy/ShopManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ShopItemTemp::classTypeObject::SetActive(bool active) {
    if (Frame) Frame->SetActive(active);
    if (RayFrame) RayFrame->SetActive(active);
}

void ShopItemTemp::SetValues(ShopItemData* shopItem_, bool IsSelected, bool sold_) {
    shopManager = ShopManager::Instance;
    if (shopItem_) {
        shopItem = shopItem_;
        if (name_) name_->SetText(shopItem_->shotData.shotName);
        if (icon_) icon_->SetSprite(shopItem_->icon);
        classType_ = shopItem_->itemClassType;
        costType_ = shopItem_->itemCostType;
        const int cost = static_cast<int>(costType_);
        if (auto text = PriceText(cost, shopItem_->price, shopItem_->shopItemAdPrograss.currentValue)) {
            if (price_) price_->SetText(*text);
            // PriceText gave a text, so cost is 0 to 2 here and cannot be a negative index; the
            // size check covers a shorter authored list.
            if (cost < static_cast<int>(costTypes.size()) && costTypes[cost]) costTypes[cost]->SetActive(true);
        } else {
            engine::Log::Error("ShopItemTemp > SetValues > Invalid Cost type " + std::to_string(cost));
        }
    }
    // All frames go off first, so a change from class 1 to class 3 leaves only entry 3 on.
    for (classTypeObject& frame : classTypes) frame.SetActive(false);
    const int cls = static_cast<int>(classType_);
    if (cls >= 0 && cls <= static_cast<int>(ShopItemData::ItemClassType::ultimate)) {
        if (cls < static_cast<int>(classTypes.size())) classTypes[cls].SetActive(true);
    } else {
        engine::Log::Error("ShopItemTemp > SetValues > Invalid Class type " + std::to_string(cls));
    }
    if (Sold) Sold->SetActive(sold_);
    if (Selected) Selected->SetActive(IsSelected);
}

void ShopItemTemp::Preview() {
    if (UIManager::Instance) UIManager::Instance->OpenUpgradeUI(shopItem);
}

}  // namespace game
