#include <gtest/gtest.h>

#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/support/game/GameHarness.h"

namespace {

// The real game scene: the first guard of the sample level sees the shot put
// in its cone, raises the alarm, and the enemies' fire ends the match.
TEST(EnemySceneTest, AGuardSeesTheShotInItsConeRaisesTheAlarmAndEnemyFireLosesTheLevel) {
    test::GameHarness game({test::SampleLevel(0, 1)});
    game::ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
    ASSERT_NE(level, nullptr);
    game::EnemyCreature& guard = *level->stagesInGame[0]->enemiesCreatureInGame[0];
    EXPECT_FALSE(level->alarmActive);

    // Three units ahead of the guard, at the shot's height.
    shot->StopShot();
    const glm::vec3 ahead = guard.transform().position() + guard.transform().forward() * 3.f;
    shot->transform().SetPosition({ahead.x, 1.5f, ahead.z});
    game.Step(3);
    EXPECT_EQ(guard.creatureCharacter.characterState, game::CharacterState::AttackShot);
    EXPECT_TRUE(level->alarmActive);
    EXPECT_EQ(guard.attackTarget, &shot->transform());

    for (int i = 0; i < 1200 && !game::Player::Instance->IsPlayerLose(); ++i) {
        shot->transform().SetPosition({ahead.x, 1.5f, ahead.z});
        game.Step();
    }
    EXPECT_TRUE(game::Player::Instance->IsPlayerLose()) << "enemy fire killed the shot";
    EXPECT_FALSE(shot->isAlive);
}

}  // namespace
