#pragma once
// The shop: owns the list of skins in shop order and the grid of their
// views, buys (coins or watched rewarded advertisements, after a
// confirmation) and selects skins. One per scene; the items are authored and
// shared by pointer with the rest of the game, which outlives the scene, so
// their ad progress and upgrade state survive a reload.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/ShopItemData.h"

namespace engine {
class AudioClip;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class PlayerData;
class ShopItemTemp;
class UIManager;

class ShopManager : public engine::Component {
public:
    static inline ShopManager* Instance = nullptr;

    GameManager* gameManager = nullptr;  // fetched on the first frame
    UIManager* uIManager = nullptr;      // fetched on the first frame
    std::vector<std::shared_ptr<ShopItemData>> shopItems;  // authored, in shop order
    std::vector<ShopItemTemp*> shopItemTemps;               // the views in the grid
    std::string ShopItem_template;  // name of the object template carrying a ShopItemTemp
    std::shared_ptr<ShopItemData> currentOpenedShopItem;
    // The 3D preview stage; UIManager shows it while the item panel is up and no dialog is.
    engine::GameObject* ViewObjStageUI = nullptr;
    engine::MeshFilter* ViewObjMeshHolder = nullptr;
    engine::MeshRenderer* ViewObjRender = nullptr;
    engine::ParticleSystem* unlock_vfx = nullptr;
    std::shared_ptr<engine::AudioClip> unlock_sfx;
    std::shared_ptr<engine::AudioClip> select_sfx;

    // The first item with this ID, or null.
    ShopItemData* FindItem(int32_t id) const;
    // Whether some coin item not in the record's inventory has a price above
    // 0 that the record's coins cover (the lobby's shop dot).
    bool HasAffordableItem(const PlayerData& record) const;

    // Rebuilds the grid of views under `parent`, one per item in shop order.
    void UpdateView(engine::Transform* parent);
    // The grid under the shop's scroll view, then the item panel's upgrade part.
    void NeedsUpdateView();
    // The item panel's buy button: asks to confirm buying the open item.
    void BuyShopItem();
    // The confirmed purchase, by the open item's cost type.
    void DoShopBuyItem();
    void BuyShopItemWithCoins();
    void BuyShopItemWithAd();
    // The item panel's select button, also the end of every unlock: the open
    // item becomes the skin in use.
    void Select();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Puts the item's mesh and material (each when set) on the preview stage.
    void ShowOnPreview(const ShopItemData& item);
    bool Owns(int32_t id) const;
    // Adds the open item to the inventory, selects it and plays the unlock effects.
    void Unlock();
};

}  // namespace game
