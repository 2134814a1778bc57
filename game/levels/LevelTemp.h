#pragma once
// The running level: the root object of a built level with the lists of what
// it holds across its stages.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/LevelData.h"

namespace game {

class StageTemp;
class DoorTemp;
class HostageNPC;
class ExploadingTemp;
class WallTemp;
class EnemyCreature;

class LevelTemp : public engine::Component {
public:
    enum class GameEnd : int32_t { None = 0, PlayerWin = 1, PlayerLose = 2 };

    GameEnd gameEnd = GameEnd::None;
    const LevelData* myLevelData = nullptr;
    bool lastLevel = false;
    int32_t levelId = 0;
    std::vector<StageTemp*> stagesInGame;
    std::vector<DoorTemp*> doorsInGame;
    std::vector<HostageNPC*> hostagesInGame;
    std::vector<ExploadingTemp*> exploadObjectsInGame;
    std::vector<WallTemp*> wallsInGame;
    std::vector<glm::vec3> allWalkablePoints;
    std::vector<EnemyCreature*> enemyCreaturesInGame;
    bool alarmActive = false;
    float alarmTimer = 0.f;
};

}  // namespace game
