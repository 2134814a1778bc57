#pragma once
// Small stand-ins of the content templates the generator reads (walls with
// glass or a camera mount, enemy kinds with their required levels), a design
// over them, and a fixture that registers them on a seeded generator.
#include <gtest/gtest.h>

#include <cstdint>

#include <vector>

#include "game/generator/LevelDesign.h"
#include "game/levels/LevelData.h"

namespace test {

// Registers the fixture templates under the content's names; the design
// lists them. Enemy_Guard needs level 1, Enemy_Scout 3, Enemy_Heavy 6 and
// Enemy_Sniper 10; "NotAnEnemy" is a template without EnemyCreature.
void RegisterGeneratorTemplates();
game::LevelDesign FixtureDesign();

class GeneratorTest : public ::testing::Test {
protected:
    GeneratorTest();
    ~GeneratorTest() override;
    void Seed(uint64_t seed);
};

// Whether every node's links are symmetric, unique, not to itself and inside the list.
::testing::AssertionResult GraphIsSound(const game::WaypointGraph& graph);
// Whether every node of the graph can be reached from node 0.
bool GraphIsConnected(const game::WaypointGraph& graph);

// Over all stages of a level: the positions that hold more than one wall or
// door record (a wall slot walled twice), and the points that hold more than
// one alarm or security camera. Each position is listed once.
std::vector<glm::vec3> DoubledWallSlots(const game::LevelData& level);
std::vector<glm::vec3> SharedDevicePoints(const game::LevelData& level);

}  // namespace test
