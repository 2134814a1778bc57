/*
 * Checks how large a level makes its object pools in its first frame. The fixture registers small
 * templates and creates the two managers; each case then builds a bare level with enemies by hand,
 * runs one frame and compares the pools in ObjectsManager with the expected tags and counts. The
 * coin pool follows the largest coin count of an enemy, and each shot pool follows the number of
 * enemies.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/enemies/E_ShotTemp.h"
#include "game/enemies/EnemyCreature.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/ObjectsManager.h"
#include "tests/support/CoreFixture.h"

using namespace game;
using engine::GameObject;

namespace {

struct Enemy {
    int32_t coins;
    std::string shot;
};

struct PoolCase {
    const char* name;
    std::vector<Enemy> enemies;
    // Shot pools are keyed by the _nameShot of the template's E_ShotTemp, so ShotA is found under
    // tag_ShotA and not under its template name.
    std::map<std::string, int32_t> expected;  // tag -> objects pooled
};

class LevelTempPoolsTest : public test::CoreFixture, public ::testing::WithParamInterface<PoolCase> {
protected:
    LevelTempPoolsTest() {
        engine::Templates::Register("PoolCoin", [](GameObject&) {});
        engine::Templates::Register("NotAShot", [](GameObject&) {});
        for (const char* name : {"ShotA", "ShotB"})
            engine::Templates::Register(name, [name](GameObject& root) {
                // The lambda keeps a copy of the pointer, which stays valid after the loop because
                // it points to a string literal.
                root.AddComponent<E_ShotTemp>()->_nameShot = std::string("tag_") + name;
            });
        GameObject::Create("ObjectsManager")->AddComponent<ObjectsManager>();
        GameObject::Create("LevelsManager")->AddComponent<LevelsManager>()->CoinTemp_Template = "PoolCoin";
    }
    ~LevelTempPoolsTest() override {
        // This runs before the base fixture's destructor, so the manager is removed while the base
        // is still in place.
        if (LevelsManager::Instance) GameObject::DestroyImmediate(&LevelsManager::Instance->gameObject());
    }
};

TEST_P(LevelTempPoolsTest, FirstFrameFillsCoinAndEnemyShotPools) {
    GameObject* root = GameObject::Create("Level");
    auto* level = root->AddComponent<LevelTemp>();
    for (const Enemy& e : GetParam().enemies) {
        auto* enemy = GameObject::Create("Enemy", &root->transform())->AddComponent<EnemyCreature>();
        enemy->coinsCount = e.coins;
        enemy->creatureCharacter.shotTempTemplate = e.shot;
        // No level record is built here, so the enemies have to be listed by hand, and before the
        // first frame, which sizes the pools from this list.
        level->enemyCreaturesInGame.push_back(enemy);
    }
    Step();

    std::map<std::string, int32_t> pooled;
    for (const auto& [tag, group] : ObjectsManager::Instance->poolDictionary) {
        // One queue for each tag shows that enemies sharing a shot do not add it again.
        EXPECT_EQ(group.queues.size(), 1u) << tag;
        for (const auto& queue : group.queues) pooled[tag] += static_cast<int32_t>(queue.size());
    }
    // Comparing whole maps also catches a pool under a tag that the case does not expect.
    EXPECT_EQ(pooled, GetParam().expected);

    // The pooled copies live under the level's two holders, inactive.
    const engine::Transform* coins = root->transform().Find("CoinsParent");
    const engine::Transform* shots = root->transform().Find("EnemiesBulletsParent");
    ASSERT_TRUE(coins && shots);
    EXPECT_EQ(static_cast<int32_t>(coins->children().size()), GetParam().expected.at("coins_normal"));
    for (const engine::Transform* t : coins->children()) EXPECT_FALSE(t->gameObject().activeSelf());
}

// Coins are ten times the largest coinsCount, not the sum: 2, 5 and 3 give 50. With no coins at
// all the pool falls back to 100. Each shot kind gets ten objects for every enemy in the level,
// whoever fires it: in TwoShotKinds three enemies give 30 of ShotB although one of them uses it.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTempPoolsTest,
    ::testing::Values(PoolCase{"NoEnemies", {}, {{"coins_normal", 100}}},
                      PoolCase{"EnemiesWithoutCoins", {{0, ""}, {0, ""}}, {{"coins_normal", 100}}},
                      PoolCase{"OneEnemyWithSevenCoins", {{7, "ShotA"}}, {{"coins_normal", 70}, {"tag_ShotA", 10}}},
                      PoolCase{"ThreeShareOneShot",
                               {{2, "ShotA"}, {5, "ShotA"}, {3, "ShotA"}},
                               {{"coins_normal", 50}, {"tag_ShotA", 30}}},
                      PoolCase{"TwoShotKinds",
                               {{1, "ShotA"}, {1, "ShotB"}, {1, "ShotA"}},
                               {{"coins_normal", 10}, {"tag_ShotA", 30}, {"tag_ShotB", 30}}},
                      PoolCase{"UnknownOrNonShotTemplatesAreSkipped",
                               {{1, "NoSuchShot"}, {1, "NotAShot"}},
                               {{"coins_normal", 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
