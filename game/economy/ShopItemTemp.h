#pragma once
// The view of one shop item in the grid: its frame by rarity class, cost
// marker, name, price, icon and the owned and in-use markers. Made from the
// shop's template for each item; pressing it opens the item panel.
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/ShopItemData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class ShopManager;

class ShopItemTemp : public engine::Component {
public:
    // The frame of one rarity class.
    struct classTypeObject {
        engine::GameObject* Frame = nullptr;
        engine::GameObject* RayFrame = nullptr;
        void SetActive(bool active);
    };

    GameManager* gameManager = nullptr;  // not used
    ShopManager* shopManager = nullptr;
    ShopItemData* shopItem = nullptr;
    engine::GameObject* Selected = nullptr;
    engine::GameObject* Sold = nullptr;
    std::vector<classTypeObject> classTypes;   // by ItemClassType
    std::vector<engine::GameObject*> costTypes;  // by ItemCostType
    engine::Text* name_ = nullptr;
    engine::Text* price_ = nullptr;
    ShopItemData::ItemClassType classType_ = ShopItemData::ItemClassType::basic;
    ShopItemData::ItemCostType costType_ = ShopItemData::ItemCostType::coins;
    engine::Button* button_ = nullptr;
    engine::Image* icon_ = nullptr;

    // Fills the view; with a null item only the frame (of the kept class)
    // and the two markers are refreshed.
    void SetValues(ShopItemData* shopItem_, bool IsSelected, bool sold_);
    // The view's button (bound by its template): opens the item panel on the item.
    void Preview();
};

}  // namespace game
