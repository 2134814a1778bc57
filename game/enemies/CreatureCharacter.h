#pragma once
// The tuning record of an enemy template, and the enemy's current state.
#include <cstdint>
#include <string>

namespace game {

enum class CharacterState : int32_t { Idle = 0, Searching = 1, Distracted = 2, AttackShot = 3, AttackPlayer = 4, Emergency = 5 };
enum class CharacterAnimState : int32_t { Idle = 0, Walk = 1, Run = 2, Distracted = 3, Attacking = 4 };

struct CreatureCharacter {
    std::string _name;
    int32_t RequiredLevel = 1;  // first level number at which the generator may place this enemy
    float hardCreatureRate = 1.f;
    CharacterState characterState = CharacterState::Idle;
    float moveSpeed = 2.f;
    float rotationSpeed = 4.f;
    float health = 70.f;
    float damage = 70.f;
    bool CanMove = true;
    bool CanRotate = true;
    std::string shotTempTemplate;  // template name of its enemy shot
    float attackCooldown = 1.f;
    bool CanAttack = true;
    float MinPovCone = 5.f;
    float MaxPovCone = 10.f;
    CharacterAnimState characterAnimState = CharacterAnimState::Idle;
    int32_t DistractedAnimID = 0;
    int32_t AttackingAnimID = 0;
    int32_t IdleAnimID = 0;
    int32_t WalkAnimID = 0;
    int32_t RunAnimID = 0;
};

}  // namespace game
