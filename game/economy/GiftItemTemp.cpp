/*
 * Fills one row of the gift screen from a GiftItem: a number for coins and lives, a shop name for
 * a skin; it adds nothing to the player's balance.
 */
#include "game/economy/GiftItemTemp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopItemData.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"

namespace game {

void GiftItemTemp::SetValues(const GiftItem& giftItem) {
    if (Icon) Icon->SetSprite(engine::Sprites::Get(giftItem.sprite_));
    switch (giftItem.giftType) {
        case GiftItem::GiftType::Coin:
        case GiftItem::GiftType::Life:
            if (info_txt) info_txt->SetText(std::to_string(giftItem.info_));
            return;
        case GiftItem::GiftType::Skin: {
            if (GameManager::Instance) GameManager::Instance->playerData.update_event();
            const ShopItemData* item = ShopManager::Instance ? ShopManager::Instance->FindItem(giftItem.info_) : nullptr;
            const std::string name = item ? item->shotData.shotName : std::string();
            // An empty name covers a missing shop manager, an id the shop does not know and an
            // item without a name, so the row still gets a text.
            if (info_txt) info_txt->SetText(name.empty() ? "New Skin" : name);
            return;
        }
    }
    // Reached only for a value outside the enum, since each case returns.
    engine::Log::Error("GiftItemTemp > SetValues > giftItem.giftType is invaild");
}

}  // namespace game
