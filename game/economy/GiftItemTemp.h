#pragma once
// One row of the gift screen: the gift's picture and what it gave.
#include "engine/core/Component.h"
#include "game/economy/GiftItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GiftItemTemp : public engine::Component {
public:
    engine::Text* info_txt = nullptr;
    engine::Image* Icon = nullptr;

    // Amount for coins and lives, the skin's name (or "New Skin") for a skin.
    void SetValues(const GiftItem& giftItem);
};

}  // namespace game
