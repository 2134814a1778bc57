/*
 * Builds the waypoint index anew from the level graph on each call.
 */
#include "game/levels/LevelData.h"

namespace game {

void LevelData::OnLoaded() {
    allWaypointIndex = WaypointGraphIndex(allWaypointGraph);
}

}  // namespace game
