#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/CoinTemp.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;
using game::CoinTemp;

namespace {

// A pool of 12 coins (a ball with a body, as the game's coin), with physics and no floor.
class CoinTempTest : public test::CoreFixture {
protected:
    CoinTempTest() {
        scene->AddSystem<engine::PhysicsWorld>();
        engine::Templates::Register("Coin", [](GameObject& root) {
            auto* coin = root.AddComponent<CoinTemp>();
            auto* ball = root.AddComponent<engine::SphereCollider>();
            ball->SetRadius(0.25f);
            coin->myVolume = ball;
            coin->rb = root.AddComponent<engine::Rigidbody>();
            coin->rb->SetKinematic(true);
        });
        pools = GameObject::Create("ObjectsManager")->AddComponent<game::ObjectsManager>();
        pools->AddObject(CoinTemp::kPoolTag, "Coin", 12);
    }
    ~CoinTempTest() override { engine::Templates::Clear(); }

    std::vector<CoinTemp*> ActiveCoins() {
        std::vector<CoinTemp*> out;
        for (auto& queue : pools->poolDictionary[CoinTemp::kPoolTag].queues)
            for (auto& ref : queue)
                if (ref && ref->activeSelf()) out.push_back(ref->GetComponent<CoinTemp>());
        return out;
    }
    game::ObjectsManager* pools;
};

}  // namespace

TEST_F(CoinTempTest, RewardsSplitOverPiecesWithTheRemainderFirstAndAtLeastOneEach) {
    struct Case {
        int reward, pieces;
        std::vector<int> values;
    };
    const Case cases[] = {
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {12, 5, {3, 3, 2, 2, 2}},
        {0, 5, {1, 1, 1, 1, 1}},
        {3, 5, {1, 1, 1, 1, 1}},
        {7, 1, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reward << " over " << c.pieces);
        std::vector<int> values;
        for (int i = 0; i < c.pieces; ++i) values.push_back(CoinTemp::PieceValue(c.reward, c.pieces, i));
        EXPECT_EQ(values, c.values);
    }
}

TEST_F(CoinTempTest, SpawnCoinsDropsAPooledRingOfRadiusOnePointFiveAndPushesEachOutward) {
    const glm::vec3 center{4.f, 1.f, -2.f};
    CoinTemp::SpawnCoins(center, 12, 5);
    std::vector<CoinTemp*> coins = ActiveCoins();
    ASSERT_EQ(coins.size(), 5u);
    int total = 0;
    for (CoinTemp* coin : coins) {
        const glm::vec3 p = coin->transform().position();
        EXPECT_NEAR(std::hypot(p.x - center.x, p.z - center.z), 1.5f, 1e-4f);
        EXPECT_FLOAT_EQ(p.y, center.y);
        EXPECT_FALSE(coin->rb->isKinematic()) << "scattering";
        EXPECT_FALSE(coin->CanMove);
        total += coin->_coinsValue;
    }
    EXPECT_EQ(total, 12);
    Step(3);
    for (CoinTemp* coin : ActiveCoins()) {
        const glm::vec3 out = coin->transform().position() - center;
        const glm::vec3 v = coin->rb->velocity();
        EXPECT_GT(v.x * out.x + v.z * out.z, 0.f) << "pushed away from the centre";
    }

    CoinTemp::SpawnCoins(center, 5, 0);
    CoinTemp::SpawnCoins(center, 5, -1);
    EXPECT_EQ(ActiveCoins().size(), 5u) << "no pieces, no coins";
    CoinTemp::SpawnCoins(center, 50, 10);
    EXPECT_EQ(ActiveCoins().size(), 12u) << "only as many as the pool holds";
}

TEST_F(CoinTempTest, ACoinThatNeverRestsIsFixedAfterPointEightPlusItsTimeOut) {
    // With no floor the coin keeps falling faster than the threshold.
    CoinTemp::SpawnCoins({0, 10, 0}, 1, 1);
    CoinTemp* coin = ActiveCoins().at(0);
    Step(100);  // 1.67 s: still inside 0.8 s + 1 s
    EXPECT_FALSE(coin->CanMove);
    EXPECT_FALSE(coin->rb->isKinematic());
    Step(10);  // 1.83 s
    EXPECT_TRUE(coin->CanMove);
    EXPECT_TRUE(coin->rb->isKinematic());
    EXPECT_EQ(coin->rb->velocity(), glm::vec3(0.f));
}

TEST_F(CoinTempTest, ACoinIsCollectedWithinTheHorizontalReachWhateverTheHeight) {
    struct Case {
        glm::vec3 target;
        bool collected;
    };
    const Case cases[] = {
        {{0.3f, 6.f, 0.2f}, true},    // 0.13 < 0.15, far above
        {{0.f, -3.f, 0.38f}, true},   // 0.1444
        {{0.3f, 0.f, 0.3f}, false},   // 0.18: flies in first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
        CoinTemp::SpawnCoins({0, 0, 0}, 1, 1);
        CoinTemp* coin = ActiveCoins().at(0);
        coin->StopAllSequences();
        coin->ResetCoin();
        coin->transform().SetPosition({0, 0, 0});
        coin->CanMove = true;
        GameObject* shot = GameObject::Create("shot");
        shot->transform().SetPosition(c.target);
        coin->target = &shot->transform();
        Step();
        EXPECT_EQ(coin->isReached, c.collected);
        EXPECT_EQ(coin->gameObject().activeSelf(), !c.collected) << "a collected coin goes back to its pool";
        if (!c.collected) {
            const glm::vec3 p = coin->transform().position();
            EXPECT_NEAR(glm::length(p), 20.f / 60.f, 1e-3f) << "moved by moveSpeed x frame time towards the shot";
            Step(3);
            EXPECT_TRUE(coin->isReached);
        }
        GameObject::DestroyImmediate(shot);
    }
}
