#pragma once
// One upgrade line of the item panel: its icon and the value now and after
// the next stage.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class UpgradeItemTemp : public engine::Component {
public:
    engine::Image* itemIcon = nullptr;
    engine::Text* itemValue = nullptr;

    // At the last stage only the value, otherwise "value > value + step";
    // the icon is replaced only when one is given.
    void Initialize(float _shotCurrentValue, float _upgradeItemValue, bool IsMax, const engine::Sprite* _itemIcon);
};

}  // namespace game
