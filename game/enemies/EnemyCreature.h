#pragma once
// An enemy of a stage: its tuning record, its stage and its patrol path.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/CreatureCharacter.h"

namespace game {

class StageTemp;

class EnemyCreature : public engine::Component {
public:
    using CharacterState = game::CharacterState;
    using CharacterAnimState = game::CharacterAnimState;

    CreatureCharacter creatureCharacter;
    StageTemp* myStage = nullptr;
    std::vector<glm::vec3> searchingPath;
    bool isDead = false;
    int32_t killReward = 10;
    int32_t coinsCount = 10;
};

}  // namespace game
