#pragma once
// The tuning record of one skin's shot. Shop items own it and share it by
// reference; upgrades raise its values in place, so every shot made from the
// skin afterwards starts with them.
#include <string>

#include "game/economy/UpgradeItem.h"

namespace game {

struct ShotData {
    std::string shotTempTemplate;  // template of the shot object (carries a ShotTemp)
    std::string shotName = "Bullet";
    float sphereRadius = 0.07f;  // declared for the shop; the shot does not use it
    float attackNearDistanceRadius = 1.5f;
    float magnetDistanceRadius = 3.f;
    float damage = 90.f;
    float health = 210.f;
    float range = 5.f;  // shown in the shop; not used in play
    float moveSpeed = 10.f;
    float rotationSpeed = 20.f;  // fraction per second of the turn towards the heading
    UpgradeItem myUpgrades;

    // Puts the upgradable values and the upgrade state back to the start.
    void _Reset() {
        damage = 90.f;
        health = 210.f;
        range = 5.f;
        moveSpeed = 10.f;
        myUpgrades.upgradeItemAdPrograss.currentValue = 0.f;
        myUpgrades.currentUpgradeStage = 0;
    }
};

}  // namespace game
