#pragma once
// One level: its stages in play order, the waypoint graph over the whole
// level, its look, music and gifts. Pure data; templates, materials, clips
// and sprites are held by name.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/economy/GiftItem.h"
#include "game/levels/StageData.h"
#include "game/levels/WaypointGraphIndex.h"

namespace game {

struct LevelData {
    int32_t Level_ID = 0;
    std::vector<StageData> StagesData;
    std::vector<glm::vec3> allWakeAblePoints;
    WaypointGraph allWaypointGraph;
    // The level graph in the flat form path searches read; derived from
    // allWaypointGraph on load (OnLoaded) and never stored.
    WaypointGraphIndex allWaypointIndex;
    glm::vec4 Sky_And_Fog_Color{0.f};
    glm::vec4 Dark_Fog_Color{0.f};
    std::string bottom_fog_Template;  // empty for none
    std::string levelDesignMat;
    std::string levelMusic;
    std::vector<GiftItem> GiftItems;

    // What loading a record does: indexes the level graph for path searches.
    // The generator, which never searches, leaves the index empty.
    void OnLoaded();
};

}  // namespace game
