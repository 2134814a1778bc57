/*
 * Fills one row of the upgrade list, skipping whichever widget is unassigned.
 */
#include "game/economy/UpgradeItemTemp.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/NumberText.h"

namespace game {

void UpgradeItemTemp::Initialize(float _shotCurrentValue, float _upgradeItemValue, bool IsMax,
                                 const engine::Sprite* _itemIcon) {
    if (_itemIcon && itemIcon) itemIcon->SetSprite(_itemIcon);
    if (!itemValue) return;
    // With a value of 2 and a step of 0.5, the row shows 2 and then 2.5 in green; at the last
    // stage only the 2, in green.
    if (IsMax)
        itemValue->SetText(fmt::format("<color=#00FF00><size=35>{0}</size></color>", Shortest(_shotCurrentValue)));
    else
        itemValue->SetText(fmt::format("{0} > <color=#00FF00><size=35>{1}</size></color>", Shortest(_shotCurrentValue),
                                       Shortest(_shotCurrentValue + _upgradeItemValue)));
}

}  // namespace game
