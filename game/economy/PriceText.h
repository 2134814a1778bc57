#pragma once
// The price text of the shop's and the upgrades' cost types (both enumerate
// coins = 0, ad = 1, iap = 2): "5", "2 / 5", "3$".
#include <cstdint>
#include <optional>
#include <string>

#include "game/ui/NumberText.h"

namespace game {

// Null for a cost type outside the three.
inline std::optional<std::string> PriceText(int32_t costType, float price, float adProgress) {
    switch (costType) {
        case 0: return Shortest(price);
        case 1: return Shortest(adProgress) + " / " + Shortest(price);
        case 2: return Shortest(price) + "$";
        default: return std::nullopt;
    }
}

}  // namespace game
