/*
 * Gives the player a random gift skin that is not owned yet. Both public methods filter the
 * authored ids through one helper against the inventory in the player record, so a skin given once
 * is no candidate again.
 */
#include "game/economy/GiftSystemManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// The distinct gift ids not owned, in list order.
std::vector<int32_t> Unowned(const std::vector<int32_t>& ids) {
    std::vector<int32_t> out;
    if (!GameManager::Instance) return out;
    const std::vector<int32_t>& owned = GameManager::Instance->playerData.InventoryItems();
    for (int32_t id : ids) {
        if (std::find(owned.begin(), owned.end(), id) != owned.end()) continue;
        // An id authored twice is a candidate once, so it is not drawn more often than the others.
        if (std::find(out.begin(), out.end(), id) != out.end()) continue;
        out.push_back(id);
    }
    return out;
}

}  // namespace

bool GiftSystemManager::IsAvailableGifts() const { return !Unowned(levelGiftItems).empty(); }

int32_t GiftSystemManager::GenerateRandomLevelGiftItem() {
    const std::vector<int32_t> candidates = Unowned(levelGiftItems);
    if (candidates.empty()) return -1;
    const int32_t id = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (id == -1) return -1;
    // Instance needs no check here: without a GameManager the helper returns an empty list and the
    // method has already left.
    PlayerData& player = GameManager::Instance->playerData;
    // Owned before it is selected, so the save that the selection raises already contains the
    // skin.
    player.InventoryItems().push_back(id);
    // Selecting the new skin raises the record's event, which saves it.
    if (id != player.SelectedInventoryItem()) player.SetSelectedInventoryItem(id);
    return id;
}

}  // namespace game
