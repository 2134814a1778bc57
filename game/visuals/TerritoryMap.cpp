/*
 * One process-wide table maps each claimed tile to its owner; claims write it, lookups read it,
 * and listeners hear of ownership changes through one shared event.
 */
#include "game/visuals/TerritoryMap.h"

namespace game {

std::map<Tile, int32_t>& TerritoryMap::tileOwners() {
    static std::map<Tile, int32_t> owners;
    return owners;
}

engine::Event<Tile, int32_t, int32_t>& TerritoryMap::OnTileClaimed() {
    static engine::Event<Tile, int32_t, int32_t> event;
    return event;
}

void TerritoryMap::ClaimTile(Tile tile, int32_t ownerId) {
    // Must be read before the write below, or old would equal ownerId and no event would go out.
    const int32_t old = GetOwner(tile);
    tileOwners()[tile] = ownerId;
    if (old != ownerId) OnTileClaimed().Invoke(tile, ownerId, old);
}

int32_t TerritoryMap::GetOwner(Tile tile) {
    const auto it = tileOwners().find(tile);
    return it == tileOwners().end() ? -1 : it->second;
}

bool TerritoryMap::IsTileOwned(Tile tile, int32_t ownerId) {
    const auto it = tileOwners().find(tile);
    // A free tile is never owned, even for ownerId -1, though GetOwner returns -1 for it.
    return it != tileOwners().end() && it->second == ownerId;
}

void TerritoryMap::RemoveTilesByOwner(int32_t ownerId) {
    std::erase_if(tileOwners(), [ownerId](const auto& entry) { return entry.second == ownerId; });
}

std::vector<Tile> TerritoryMap::GetAllTilesByOwner(int32_t ownerId) {
    std::vector<Tile> tiles;
    for (const auto& [tile, owner] : tileOwners())
        if (owner == ownerId) tiles.push_back(tile);
    return tiles;
}

}  // namespace game
