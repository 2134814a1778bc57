#pragma once
// One gift that winning a level gives (paid and shown by the gift screen).
#include <cstdint>
#include <string>

namespace game {

struct GiftItem {
    enum class GiftType : int32_t { Coin = 0, Life = 1, Skin = 2 };
    GiftType giftType = GiftType::Coin;
    int32_t info_ = 0;     // coins or lives, or the shop id of the skin
    std::string sprite_;   // sprite name of the gift row
};

}  // namespace game
