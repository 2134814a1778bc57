#pragma once
// One built stage: what the builder created for it, switched on and off as a
// whole. While active it checks each frame whether its enemies are all dead,
// and then sends the player on, once.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/StageData.h"

namespace game {

class LevelTemp;
class DoorTemp;
class EnemyCreature;
class HostageNPC;
class SecurityCameraTemp;
class AlarmTemp;
class HideSpotTemp;
class ExploadingTemp;
class DownGroundTemp;
class EnemyBoss;

class StageTemp : public engine::Component {
public:
    LevelTemp* myLevel = nullptr;
    const StageData* myStageData = nullptr;
    engine::Transform* StageCenter = nullptr;
    glm::vec3 StageSize{0.f};
    bool IsActive = true;
    bool playerPassStage = false;
    std::vector<DoorTemp*> doorsInGame;
    std::vector<EnemyCreature*> enemiesCreatureInGame;
    std::vector<HostageNPC*> hostagesInGame;
    std::vector<SecurityCameraTemp*> securityCameraInGame;
    std::vector<AlarmTemp*> alarmsInGame;
    std::vector<HideSpotTemp*> hidingSpotsInGame;
    std::vector<ExploadingTemp*> exploadingObjectsInGame;
    std::vector<EnemyBoss*> enemyBossesInGame;  // the builder creates no bosses
    DownGroundTemp* downGroundInGame = nullptr;

    // True when every enemy of the stage is dead; an empty stage counts as finished.
    bool IsPlayerFinishedTheStage() const;
    // Starts the player's next-stage sequence on the player's object.
    void GoToNextStage();
    void TurnOffStage();
    void TurnOnStage();

    void Update() override;
};

}  // namespace game
