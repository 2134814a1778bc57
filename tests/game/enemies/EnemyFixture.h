#pragma once
// A running level of one stage with hand-made enemies, targets and walls, on
// a real physics world, without the game's managers.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/EnemyCreature.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "tests/support/CoreFixture.h"

namespace test {

class EnemyFixture : public CoreFixture {
protected:
    static constexpr int kShotLayer = 8;
    static constexpr int kEnemyLayer = 10;
    static constexpr int kWallLayer = 11;
    static constexpr int kHostageLayer = 13;

    EnemyFixture();
    // An enemy of the stage at `position` with its patrol path, a sight cone
    // child and a body volume; its cone sees the shot, enemy and hostage
    // layers, its close-detection circle the shot layer.
    game::EnemyCreature& Enemy(glm::vec3 position, std::vector<glm::vec3> path);
    // A live player's shot (tag "Shot") at position, also set as the player's shot.
    engine::GameObject& PlayerShot(glm::vec3 position);
    // The level's waypoint graph from positions and undirected index pairs.
    void LevelGraph(const std::vector<glm::vec3>& nodes, const std::vector<std::pair<int, int>>& edges);
    engine::GameObject& Wall(glm::vec3 position, glm::vec3 size, const char* tag = "BlockWall");

    game::LevelData levelData;
    game::StageData* stageData = nullptr;
    game::LevelTemp* level = nullptr;
    game::StageTemp* stage = nullptr;
};

}  // namespace test
