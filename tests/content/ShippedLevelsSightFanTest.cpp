#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/EnemySightCone.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "tests/support/game/GameHarness.h"

// On every stage of every shipped level, each drawn sight fan ends its rays
// where one sphere cast per ray would: the batched fan cast changes the cost,
// never the fan.
TEST(ShippedLevelsSightFanTest, EveryFanMatchesOneSphereCastPerRay) {
    test::GameHarness harness(std::filesystem::path(SHADOWSHOT_LEVEL_FILE));
    game::LevelsManager* levels = game::LevelsManager::Instance;
    ASSERT_NE(levels, nullptr);
    harness.Step(2);
    int fans = 0, struck = 0, clear = 0;
    for (int i = 1; i < levels->levels.size(); ++i) {
        levels->LoadLevel(i);
        game::LevelTemp* level = levels->currentLevel.get();
        ASSERT_NE(level, nullptr);
        for (size_t s = 0; s < level->stagesInGame.size(); ++s) {
            for (size_t other = 0; other < level->stagesInGame.size(); ++other)
                level->stagesInGame[other]->gameObject().SetActive(other == s);
            harness.Step();  // the cones draw their fans after the frame's updates
            for (game::EnemyCreature* enemy : level->stagesInGame[s]->enemiesCreatureInGame) {
                const game::EnemySightCone* cone = enemy->enemySightCone;
                if (!cone || !cone->isActiveAndEnabled() || !cone->isSightConeActive) continue;
                ++fans;
                const glm::vec3 origin = cone->transform().position();
                for (int r = 0; r <= cone->meshSteps; ++r) {
                    const glm::vec3 direction = cone->RayDirection(r);
                    engine::RaycastHit hit;
                    const bool found =
                        engine::Physics::SphereCast(origin, game::EnemySightCone::castRadius, direction, hit,
                                                    cone->viewRadius, cone->obstacleMask, engine::QueryTriggers::Collide);
                    (found ? struck : clear) += 1;
                    const glm::vec3 end = found ? hit.point : origin + direction * cone->viewRadius;
                    ASSERT_LE(glm::length(cone->worldPoints[static_cast<size_t>(r)] - end), 1e-3f)
                        << "level " << i << " stage " << s << " " << enemy->gameObject().name() << " ray " << r;
                }
            }
        }
    }
    // The comparison covered many fans, with rays both cut by walls and free.
    EXPECT_GT(fans, 300);
    EXPECT_GT(struck, 1000);
    EXPECT_GT(clear, 1000);
}
