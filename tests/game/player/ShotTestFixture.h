#pragma once
// A physics scene with the real shot template of the first skin, a player
// for the win and lose flags, and helpers for walls and targets.
#include <glm/glm.hpp>
#include <string>

#include "content/economy/Skins.h"
#include "content/templates/GameLayers.h"
#include "content/templates/Materials.h"
#include "content/templates/ShotTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/IHittable.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/support/CoreFixture.h"

namespace test {

// A hittable that counts what strikes it.
class CountingTarget : public engine::Component, public game::IHittable {
public:
    void OnHit(engine::Collider&, engine::GameObject*, float damage) override {
        ++hits;
        taken += damage;
    }
    int hits = 0;
    float taken = 0.f;
};

class ShotFixture : public CoreFixture {
protected:
    ShotFixture() {
        scene->AddSystem<engine::PhysicsWorld>();
        if (!engine::Templates::Has(content::Skins().front()->shotData.shotTempTemplate)) {
            content::RegisterLayers();
            content::RegisterMaterials();
            content::RegisterShotTemplates();
        }
        player = engine::GameObject::Create("Player")->AddComponent<game::Player>();
    }

    game::ShotTemp& MakeShot(glm::vec3 at = {0.f, 1.5f, 0.f}) {
        engine::GameObject* object = engine::Templates::Instantiate(
            content::Skins().front()->shotData.shotTempTemplate, at, glm::quat(1.f, 0.f, 0.f, 0.f));
        auto* shot = object->GetComponent<game::ShotTemp>();
        shot->Initialize();
        return *shot;
    }

    // A solid wall box on the wall layer.
    engine::GameObject& Wall(glm::vec3 center, glm::vec3 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetTag("BlockWall");
        wall->SetLayer(content::kWallLayer);
        wall->transform().SetPosition(center);
        wall->AddComponent<engine::BoxCollider>()->SetSize(size);
        return *wall;
    }

    // A counted target with one box volume, on a layer, with a tag.
    CountingTarget& Target(glm::vec3 at, const std::string& tag, int layer = content::kEnemyLayer) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetTag(tag);
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 2.f, 0.6f});
        return *object->AddComponent<CountingTarget>();
    }

    // One fixed step of game logic and physics.
    void FixedStep() { Step(1, 0.02f); }

    game::Player* player = nullptr;
};

}  // namespace test
