#pragma once
// One authored look and cast of a run of levels: the templates the generator
// draws from, the colours, music and material copied into each level record.
// Templates, clips and the material are held by name. The two wall lists name
// wall templates whose prototype carries a WallTemp; the enemy list names
// templates whose prototype carries an EnemyCreature.
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace game {

struct LevelDesign {
    std::vector<std::string> enemyCreatures_Templates;
    std::vector<std::string> hostage_Templates;
    std::vector<std::string> outsideWalls_Templates;
    std::string tileFloor_Template;
    std::vector<std::string> doorsTemplates;
    std::vector<std::string> insideWalls_Templates;
    std::vector<std::string> securityCamera_Templates;
    std::vector<std::string> alarm_Templates;
    std::vector<std::string> hidingSpot_Templates;
    std::vector<std::string> explodingObjects_Templates;
    std::string downGround_Template;
    std::vector<std::string> backgrounds_Templates;
    glm::vec4 Sky_And_Fog_Color{0.f};
    glm::vec4 Dark_Fog_Color{0.f};
    std::string fogTemplate;  // empty for none
    std::vector<std::string> musicClips;
    std::string levelDesignMat;

    // One message per template name that is not registered, or whose
    // prototype lacks the component the generator or the level builder
    // expects for its list (WallTemp for walls, EnemyCreature for enemies,
    // DoorTemp for doors...). Empty when the design is sound. Builds the
    // prototypes of the named templates.
    std::vector<std::string> Problems() const;
};

}  // namespace game
