#include "game/economy/ShopManager.h"

#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

ShopItemData* ShopManager::FindItem(int32_t id) const {
    for (const auto& item : shopItems)
        if (item && item->ID == id) return item.get();
    return nullptr;
}

void ShopManager::Awake() { Instance = this; }

void ShopManager::Start() {
    gameManager = GameManager::Instance;
    uIManager = UIManager::Instance;
}

void ShopManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
