#pragma once
// One upgrade line of a skin's shot: which value of the shot record a stage
// raises, and by how much.
#include <cstdint>
#include <string>

namespace game {

struct UpgradeData {
    enum class UpgradeType : int32_t { speed = 0, health = 1, range = 2 };
    UpgradeType upgradeType = UpgradeType::speed;
    float _upgradeValue = 0.f;  // added per stage
    std::string _upgradeIcon;   // sprite name; empty for none
};

}  // namespace game
