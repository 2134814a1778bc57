#include "content/templates/EnemyKinds.h"

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/enemies/EnemyCreature.h"

namespace content {
namespace {

game::CreatureCharacter Character(const char* name, int requiredLevel, float moveSpeed, float rotationSpeed,
                                  float health, float damage, float attackCooldown, float minPov, float maxPov) {
    game::CreatureCharacter c;
    c._name = name;
    c.RequiredLevel = requiredLevel;
    c.moveSpeed = moveSpeed;
    c.rotationSpeed = rotationSpeed;
    c.health = health;
    c.damage = damage;
    c.shotTempTemplate = "Enemy_Shot";
    c.attackCooldown = attackCooldown;
    c.MinPovCone = minPov;
    c.MaxPovCone = maxPov;
    return c;
}

const EnemyKind kKinds[] = {
    {"Enemy_Guard", "Enemy_Guard", 1.5f, 0.70f, 10, 10, Character("Guard", 1, 2.0f, 4.f, 70, 35, 1.0f, 5.0f, 10.f)},
    {"Enemy_Scout", "Enemy_Scout", 1.4f, 0.60f, 8, 10, Character("Scout", 3, 3.0f, 6.f, 50, 25, 0.8f, 6.0f, 11.f)},
    {"Enemy_Heavy", "Enemy_Heavy", 1.8f, 0.95f, 16, 12, Character("Heavy", 6, 1.5f, 3.f, 140, 50, 1.4f, 4.5f, 9.f)},
    {"Enemy_Sniper", "Enemy_Sniper", 1.6f, 0.65f, 12, 15, Character("Sniper", 10, 1.8f, 3.f, 60, 70, 2.0f, 8.0f, 14.f)},
};

void BuildEnemy(engine::GameObject& root, const EnemyKind& kind) {
    root.SetTag("EnemyCreature");
    AddCapsule(root, kEnemyLayer, kind.bodyWidth / 2, kind.bodyHeight + 0.45f, {0, (kind.bodyHeight + 0.45f) / 2, 0});
    auto& enemy = *root.AddComponent<game::EnemyCreature>();
    enemy.creatureCharacter = kind.character;
    enemy.coinsCount = kind.coinsCount;
    enemy.killReward = kind.killReward;
    engine::GameObject& body = AddPoint(root, "Body", {0, 0, 0});
    AddPart(body, "Torso", Shape::Capsule, {kind.bodyWidth, kind.bodyHeight, kind.bodyWidth * 0.8f},
            {0, kind.bodyHeight / 2, 0}, kind.bodyMaterial);
    AddPart(body, "Head", Shape::Sphere, {0.5f, 0.5f, 0.5f}, {0, kind.bodyHeight + 0.2f, 0}, "Enemy_Skin");
    AddPart(body, "Visor", Shape::Box, {0.4f, 0.12f, 0.1f}, {0, kind.bodyHeight + 0.25f, 0.22f}, "Prop_Dark");
    AddPart(body, "Gun", Shape::Box, {0.14f, 0.14f, 0.8f}, {kind.bodyWidth * 0.55f, kind.bodyHeight * 0.65f, 0.35f},
            "Prop_Dark");
    AddPoint(root, "AttackPoint", {kind.bodyWidth * 0.55f, 1.5f, 0.8f});
}

}  // namespace

std::span<const EnemyKind> EnemyKinds() { return kKinds; }

void RegisterEnemyTemplates() {
    for (const EnemyKind& kind : kKinds)
        engine::Templates::Register(kind.templateName, [&kind](engine::GameObject& root) { BuildEnemy(root, kind); });
}

}  // namespace content
