#include "game/levels/LevelData.h"

namespace game {

void LevelData::OnLoaded() {
    RebuildAllGraph();
    for (StageData& stage : StagesData) stage.RebuildGraph();
    allWaypointIndex = WaypointGraphIndex(allWaypointGraph);
}

}  // namespace game
