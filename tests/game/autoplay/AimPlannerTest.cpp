// Where the built-in player aims, in the real game scene.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/autoplay/AimPlanner.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/support/game/GameHarness.h"

namespace {

// A shot pressed against a wall with its goals behind it: the aim must be a
// point it can reach in a straight line (round the wall's end by the graph),
// not through the wall that the line check's wider probe already overlaps.
TEST(AimPlannerTest, AShotPressedAgainstAWallAimsRoundItNotThroughIt) {
    game::LevelData level = test::SampleLevel(0, 1);
    // The inner wall at (-2, 0) runs from x = -4 to 0; a route passes its east end.
    game::StageData& stage = level.StagesData[0];
    stage.waypointGraph.resize(2);
    stage.waypointGraph[0].position = {1.f, 0.f, -2.f};
    stage.waypointGraph[0].connectedIndices = {1};
    stage.waypointGraph[1].position = {1.f, 0.f, 2.f};
    stage.waypointGraph[1].connectedIndices = {0};
    test::GameHarness game({level});
    game::ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(game::Player::Instance, nullptr);

    // Touching the wall's near face (half its 0.35 thickness, plus the shot's 0.3 radius).
    const glm::vec3 from(-2.f, shot->fixedY, -0.475f);
    shot->transform().SetPosition(from);
    game::AimPlanner planner;
    const auto plan = planner.Decide(*game::Player::Instance, *shot);
    ASSERT_TRUE(plan.has_value());
    engine::RaycastHit hit;
    EXPECT_FALSE(engine::Physics::Linecast(from, plan->aim, hit, shot->stopMask, engine::QueryTriggers::Ignore))
        << "aims at (" << plan->aim.x << ", " << plan->aim.z << ") through what it touches";
}

// Out through broken windows the shot may stand over a room the game has
// not reached, whose enemies are not awake: the goal is in the player's own room.
TEST(AimPlannerTest, OverALaterRoomTheGoalIsInThePlayersOwnRoom) {
    test::GameHarness game({test::SampleLevel(0, 2)});
    game::ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    const game::LevelTemp& level = *game::LevelsManager::Instance->currentLevel.get();
    const game::StageTemp& own = *level.stagesInGame.at(0);
    ASSERT_EQ(game::Player::Instance->myCurrentStage.get(), &own);

    // The middle of the second room.
    shot->transform().SetPosition({0.f, shot->fixedY, 16.f});
    game::AimPlanner planner;
    const auto plan = planner.Decide(*game::Player::Instance, *shot);
    ASSERT_TRUE(plan.has_value()) << "no goal found";
    bool inOwnRoom = false;
    for (const game::EnemyCreature* enemy : own.enemiesCreatureInGame) inOwnRoom |= plan->goal == enemy;
    for (const game::HostageNPC* hostage : own.hostagesInGame) inOwnRoom |= plan->goal == hostage;
    EXPECT_TRUE(inOwnRoom);
}

}  // namespace
