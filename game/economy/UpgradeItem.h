#pragma once
// The upgrade state of one skin's shot: its lines, the stage reached and the
// price of a stage. Authored with the skin; changed only in memory.
#include <cstdint>
#include <vector>

#include "game/economy/UpgradeData.h"

namespace game {

struct UpgradeItem {
    // Same values, price texts and marker indices as the shop's cost types.
    enum class ItemCostType : int32_t { coins = 0, ad = 1, iap = 2 };
    struct UpgradeItemAdPrograss {
        float currentValue = 0.f;  // advertisements watched towards the current stage
    };

    std::vector<UpgradeData> myUpgradesData;
    int32_t MaxUpgradeStage = 5;
    int32_t currentUpgradeStage = 0;
    float _upgradePrice = 0.f;  // the same for every stage
    ItemCostType itemCostType = ItemCostType::coins;
    UpgradeItemAdPrograss upgradeItemAdPrograss;
};

}  // namespace game
