#pragma once
// The shop: owns the list of skins in shop order and finds a skin by id (the
// player makes its shot from the selected one). One per scene; the items are
// authored and shared by pointer with the rest of the game, which outlives
// the scene, so their ad progress and upgrade state survive a reload.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/ShopItemData.h"

namespace engine {
class AudioClip;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class GameManager;
class UIManager;

class ShopManager : public engine::Component {
public:
    static inline ShopManager* Instance = nullptr;

    GameManager* gameManager = nullptr;  // fetched on the first frame
    UIManager* uIManager = nullptr;      // fetched on the first frame
    std::vector<std::shared_ptr<ShopItemData>> shopItems;  // authored, in shop order
    std::shared_ptr<ShopItemData> currentOpenedShopItem;
    engine::GameObject* ViewObjStageUI = nullptr;
    engine::MeshFilter* ViewObjMeshHolder = nullptr;
    engine::MeshRenderer* ViewObjRender = nullptr;
    engine::ParticleSystem* unlock_vfx = nullptr;
    std::shared_ptr<engine::AudioClip> unlock_sfx;
    std::shared_ptr<engine::AudioClip> select_sfx;

    // The first item with this ID, or null.
    ShopItemData* FindItem(int32_t id) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
