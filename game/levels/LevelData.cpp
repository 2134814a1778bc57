#include "game/levels/LevelData.h"

namespace game {

void LevelData::RebuildAllGraph() {
    RebuildLinks(allWaypointGraph);
    allWaypointIndex = WaypointGraphIndex(allWaypointGraph);
}

void LevelData::OnLoaded() {
    RebuildAllGraph();
    for (StageData& stage : StagesData) stage.RebuildGraph();
}

}  // namespace game
