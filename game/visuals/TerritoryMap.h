#pragma once
// Who holds each unit tile of the ground: a registry shared by every
// territory manager for the whole run. A tile absent from the map is free.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace game {

using Tile = std::pair<int32_t, int32_t>;

class TerritoryMap {
public:
    // (tile, new owner, old owner), raised when a claim changes a tile's owner.
    static engine::Event<Tile, int32_t, int32_t>& OnTileClaimed();

    static void ClaimTile(Tile tile, int32_t ownerId);
    // The owner, or -1 for a free tile.
    static int32_t GetOwner(Tile tile);
    static bool IsTileOwned(Tile tile, int32_t ownerId);
    // Frees the owner's tiles without raising any event.
    static void RemoveTilesByOwner(int32_t ownerId);
    static std::vector<Tile> GetAllTilesByOwner(int32_t ownerId);

private:
    static std::map<Tile, int32_t>& tileOwners();
};

}  // namespace game
