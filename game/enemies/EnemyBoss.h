#pragma once
// A placed boss: its record only; hits do nothing. The level and its stages
// keep bosses in their lists.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/enemies/IHittable.h"

namespace game {

class EnemyBoss : public engine::Component, public IHittable {
public:
    std::string shotTempTemplate;  // template name of its enemy shot
    float attackCooldown = 1.f;
    bool CanAttack = true;
    int32_t killReward = 10;
    int32_t coinsCount = 10;

    void OnHit(engine::Collider&, engine::GameObject*, float) override {}
};

}  // namespace game
