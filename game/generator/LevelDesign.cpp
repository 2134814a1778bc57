/*
 * Checks that the template names in a level design can be used before levels are generated from
 * it. Each name is looked up among the registered templates, and its prototype is searched for the
 * component that its list calls for. Findings are gathered as messages in one vector, so one run
 * reports the problems of the whole design rather than stopping at the first.
 */
#include "game/generator/LevelDesign.h"

#include <fmt/format.h>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/TileTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/HideSpotTemp.h"

namespace game {

namespace {

// The component the generator or the level builder expects on the templates
// of one list; None for scenery and the fog plane.
struct None : engine::Component {};

// Adds at most one message per name. The prototype is tested for null first, because the component
// lookup needs an object; with None that lookup is not even compiled, and being registered is
// enough. The list and component strings serve the message text alone, so they must be kept in
// step with the template argument by hand.
template <class Needed>
void Check(std::vector<std::string>& problems, const char* list, const char* component, const std::string& name) {
    const engine::GameObject* prototype = engine::Templates::Prototype(name);
    if (!prototype)
        problems.push_back(fmt::format("{}: there is no template named '{}'", list, name));
    else if constexpr (!std::is_same_v<Needed, None>)
        if (!prototype->GetComponent<Needed>())
            problems.push_back(fmt::format("{}: template '{}' has no {}", list, name, component));
}

// An empty list adds no message.
template <class Needed>
void CheckAll(std::vector<std::string>& problems, const char* list, const char* component,
              const std::vector<std::string>& names) {
    for (const std::string& name : names) Check<Needed>(problems, list, component, name);
}

}  // namespace

std::vector<std::string> LevelDesign::Problems() const {
    std::vector<std::string> p;
    CheckAll<EnemyCreature>(p, "enemyCreatures_Templates", "EnemyCreature", enemyCreatures_Templates);
    CheckAll<HostageNPC>(p, "hostage_Templates", "HostageNPC", hostage_Templates);
    CheckAll<WallTemp>(p, "outsideWalls_Templates", "WallTemp", outsideWalls_Templates);
    Check<TileTemp>(p, "tileFloor_Template", "TileTemp", tileFloor_Template);
    CheckAll<DoorTemp>(p, "doorsTemplates", "DoorTemp", doorsTemplates);
    CheckAll<WallTemp>(p, "insideWalls_Templates", "WallTemp", insideWalls_Templates);
    CheckAll<SecurityCameraTemp>(p, "securityCamera_Templates", "SecurityCameraTemp", securityCamera_Templates);
    CheckAll<AlarmTemp>(p, "alarm_Templates", "AlarmTemp", alarm_Templates);
    CheckAll<HideSpotTemp>(p, "hidingSpot_Templates", "HideSpotTemp", hidingSpot_Templates);
    CheckAll<ExploadingTemp>(p, "explodingObjects_Templates", "ExploadingTemp", explodingObjects_Templates);
    Check<DownGroundTemp>(p, "downGround_Template", "DownGroundTemp", downGround_Template);
    CheckAll<None>(p, "backgrounds_Templates", "", backgrounds_Templates);
    // The fog plane is optional and is looked up when named, while the floor tile and the ground
    // above are checked unconditionally.
    if (!fogTemplate.empty()) Check<None>(p, "fogTemplate", "", fogTemplate);
    return p;
}

}  // namespace game
