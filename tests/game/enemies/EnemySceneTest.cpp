#include <gtest/gtest.h>

#include "content/templates/EnemyKinds.h"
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

// Each kind alone in a stage with no inner walls; a still shot stands on the
// enemy's line of sight at distances within its sight, nearest first, and
// every kind's fire must land at each of them.
TEST(EnemySceneTest, EveryEnemyKindHitsAStillShotStandingAheadOfIt) {
    for (const content::EnemyKind& kind : content::EnemyKinds()) {
        SCOPED_TRACE(kind.templateName);
        game::LevelData record = test::SampleLevel(0, 1);
        game::StageData& stage = record.StagesData[0];
        stage.insideWalls.clear();
        stage.EnemyCreatures = {{kind.templateName, {0, 0, -3}, {{0, 0, -3}, {0, 0, 5}}}};
        test::GameHarness game({record});
        game::ShotTemp* shot = game.StartMatch();
        ASSERT_NE(shot, nullptr);
        game::EnemyCreature& enemy = *game::LevelsManager::Instance->currentLevel->stagesInGame[0]->enemiesCreatureInGame[0];
        shot->StopShot();
        shot->CanControl = false;  // no magnet pull: the shot stands where it is put
        const glm::vec3 eye = enemy.transform().position();
        const glm::vec3 facing = enemy.transform().forward();
        // Beyond the shot's own strike reach, so the enemy lives on.
        for (float share : {0.55f, 0.75f, 0.95f}) {
            const float distance = share * kind.character.MinPovCone;
            const glm::vec3 at = eye + facing * distance;
            const float health = shot->health;
            for (int i = 0; i < 300 && shot->health == health; ++i) {
                shot->transform().SetPosition({at.x, 1.5f, at.z});
                game.Step();
            }
            EXPECT_EQ(enemy.attackTarget, &shot->transform()) << "at " << distance;
            EXPECT_FLOAT_EQ(shot->health, health - kind.character.damage) << "hit at " << distance;
            shot->health = health;
        }
        EXPECT_FALSE(enemy.isDead);
    }
}

}  // namespace
