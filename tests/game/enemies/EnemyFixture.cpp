/*
 * Builds by hand the smallest level in which an enemy can run: one level with one stage, its data
 * record and a player. Enemy, PlayerShot and Wall then put objects on separate layers, and the
 * masks set in Enemy decide which of those layers an enemy detects. The level's data belongs to
 * the fixture, while the objects come from GameObject::Create and are handed out as references.
 */
#include "tests/game/enemies/EnemyFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemySightCone.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"

namespace test {

using engine::GameObject;

EnemyFixture::EnemyFixture() {
    scene->AddSystem<engine::PhysicsWorld>();
    levelData.StagesData.resize(1);
    // This points into StagesData, so growing that list later would leave the pointer dangling.
    stageData = &levelData.StagesData[0];
    GameObject* levelObject = GameObject::Create("Level");
    level = levelObject->AddComponent<game::LevelTemp>();
    level->myLevelData = &levelData;
    stage = GameObject::Create("Stage", &levelObject->transform())->AddComponent<game::StageTemp>();
    stage->myLevel = level;
    stage->myStageData = stageData;
    level->stagesInGame.push_back(stage);
    // PlayerShot goes through Player::Instance, so a player has to exist before the first shot is
    // placed.
    GameObject::Create("Player")->AddComponent<game::Player>();
}

game::EnemyCreature& EnemyFixture::Enemy(glm::vec3 position, std::vector<glm::vec3> path) {
    GameObject* object = GameObject::Create("Enemy", &stage->transform());
    object->SetTag("EnemyCreature");
    object->SetLayer(kEnemyLayer);
    object->transform().SetPosition(position);
    auto* volume = object->AddComponent<engine::CapsuleCollider>();
    volume->SetCenter({0, 1, 0});
    auto& enemy = *object->AddComponent<game::EnemyCreature>();
    enemy.myVolume = volume;
    enemy.searchingPath = std::move(path);
    enemy.myStage = stage;
    enemy.hitInRadiusMask = 1 << kShotLayer;
    enemy._effectedObjectLayers = 1 << kEnemyLayer;

    GameObject* coneObject = GameObject::Create("SightCone", &object->transform());
    coneObject->AddComponent<engine::MeshRenderer>();
    auto* cone = coneObject->AddComponent<game::EnemySightCone>();
    cone->enemyConeRenderer = coneObject->GetComponent<engine::MeshRenderer>();
    cone->targetMask = (1 << kShotLayer) | (1 << kEnemyLayer) | (1 << kHostageLayer);
    cone->obstacleMask = 1 << kWallLayer;
    enemy.enemySightCone = cone;

    // The enemy is entered in both lists because the stage and the level each keep their own.
    stage->enemiesCreatureInGame.push_back(&enemy);
    level->enemyCreaturesInGame.push_back(&enemy);
    return enemy;
}

GameObject& EnemyFixture::PlayerShot(glm::vec3 position) {
    GameObject* object = GameObject::Create("Shot");
    object->SetTag("Shot");
    object->SetLayer(kShotLayer);
    object->transform().SetPosition(position);
    auto* volume = object->AddComponent<engine::SphereCollider>();
    volume->SetRadius(0.4f);
    volume->SetTrigger(true);
    auto* shot = object->AddComponent<game::ShotTemp>();
    // With control off, the shot stays where a test puts it.
    shot->CanControl = false;
    game::Player::Instance->myShot = shot;
    return *object;
}

void EnemyFixture::LevelGraph(const std::vector<glm::vec3>& nodes, const std::vector<std::pair<int, int>>& edges) {
    for (glm::vec3 p : nodes) {
        game::WaypointNode node;
        node.position = p;
        levelData.allWaypointGraph.push_back(node);
    }
    for (auto [a, b] : edges) {
        // Each edge is stored at both ends: {0, 1} gives node 0 the neighbour 1 and node 1 the
        // neighbour 0. Indices count from the start of the whole graph, so a second call must
        // allow for the nodes already there.
        levelData.allWaypointGraph[a].connectedIndices.push_back(b);
        levelData.allWaypointGraph[b].connectedIndices.push_back(a);
    }
    // This comes last, so that the data is processed with all its nodes and links in place.
    levelData.OnLoaded();
}

GameObject& EnemyFixture::Wall(glm::vec3 position, glm::vec3 size, const char* tag) {
    GameObject* object = GameObject::Create("Wall");
    object->SetTag(tag);
    object->SetLayer(kWallLayer);
    object->transform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return *object;
}

}  // namespace test
