#pragma once
// The upgrade part of the shop's item panel: the open skin's upgrade lines,
// the stage bar, the price of a stage and the upgrade button, and paying for
// a stage with coins or watched rewarded advertisements. One per scene; it
// always works on ShopManager's open item.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class GameManager;
class ShopManager;
class UIManager;
class UpgradeItemTemp;
struct ShopItemData;

class UpgradeManager : public engine::Component {
public:
    static inline UpgradeManager* Instance = nullptr;

    // Fetched on the first frame.
    GameManager* gameManager = nullptr;
    UIManager* uIManager = nullptr;
    ShopManager* shopManager = nullptr;
    std::string UpgradeItem_template;  // name of the object template carrying an UpgradeItemTemp
    engine::Image* UpgradeBar = nullptr;
    std::vector<UpgradeItemTemp*> upgradeItemTemps;
    engine::ParticleSystem* upgrade_vfx = nullptr;
    std::shared_ptr<engine::AudioClip> upgrade_sfx;

    // Refreshes the item panel for the open item.
    void UpdateView();
    // The upgrade button: asks to confirm.
    void BuyUpgradeItem();
    // The confirmed upgrade, by the cost type of the open item's upgrades.
    void DoUpgradeItem();
    void UpgradeItemWithCoins();
    void BuyShopItemWithAd();
    // One stage: every line raises its value of the item's shot record.
    static void ApplyUpgrade(ShopItemData& shopItem);

    void Awake() override;
    void Start() override;
    // Eases the stage bar towards the open item's stage.
    void Update() override;
    void OnDestroy() override;

private:
    void PlayUpgradeEffects();
};

}  // namespace game
