#pragma once
// The definition of one skin: its shot record, look, price, rarity class and
// way of paying. Authored in content; the shop, the player's shot creation,
// gifts and the end screens share the same objects by pointer. Only the ad
// progress and the shot's upgrade state change at run time, in memory.
#include <cstdint>
#include <memory>

#include "game/economy/ShotData.h"

namespace engine {
class Material;
class Mesh;
struct Sprite;
}  // namespace engine

namespace game {

struct ShopItemData {
    enum class ItemClassType : int32_t { basic = 0, gold = 1, rare = 2, ultimate = 3 };
    enum class ItemCostType : int32_t { coins = 0, ad = 1, iap = 2 };
    struct ShopItemAdPrograss {
        float currentValue = 0.f;  // rewarded advertisements watched towards price
    };

    int32_t ID = 0;
    float price = 0.f;  // coins, advertisements to watch, or a displayed price
    ItemClassType itemClassType = ItemClassType::basic;
    ItemCostType itemCostType = ItemCostType::coins;
    ShopItemAdPrograss shopItemAdPrograss;
    ShotData shotData;
    const engine::Sprite* icon = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;

    void _Reset() {
        shopItemAdPrograss.currentValue = 0.f;
        shotData._Reset();
    }
};

}  // namespace game
