#pragma once
// The stored form of the player record under "gameData".
#include "engine/storage/JsonRecord.h"
#include "game/flow/PlayerData.h"

namespace game {

SHADOWSHOT_RECORD(PlayerData, _name, _level, _coin, _life, _key, _selected_inventory_item, _sound_effect, _music,
                  _vibrate, _inventory_items, _last_time_app_closed)

}  // namespace game
