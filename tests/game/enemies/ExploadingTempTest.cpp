/*
 * Sets off explosive barrels in a small physics scene and checks what the blast does around them.
 * One test lines barrels up so that a single hit has to travel along the row, the other surrounds
 * one barrel with a tagged target, an untagged one, a hostage and a glass wall. Objects are placed
 * first, then the scene is stepped once, and only then is a barrel hit or exploded. The effects
 * are read back straight after that call, without a further step, so the blast and its chain must
 * finish inside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/GameLayers.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/IHittable.h"
#include "game/enemies/WallTemp.h"
#include "tests/game/enemies/HazardFixture.h"

using engine::GameObject;
using game::ExploadingTemp;

namespace {

// Stands in for an enemy: records what strikes it.
class Struck : public engine::Component, public game::IHittable {
public:
    // Keeps one entry per call instead of a sum, so one strike of 70 can be told from two of 35.
    void OnHit(engine::Collider&, GameObject* hitter, float damage) override { hits.push_back({hitter, damage}); }
    struct Hit {
        GameObject* hitter;
        float damage;
    };
    std::vector<Hit> hits;
};

class ExploadingTempTest : public test::HazardFixture {};

}  // namespace

TEST_F(ExploadingTempTest, BarrelsInEachOthersReachAllGoOffOnceAndEachDropsItsCoinsOnce) {
    auto* first = PlaceWith<ExploadingTemp>("Barrel_Explosive", {0, 0, 0});
    auto* second = PlaceWith<ExploadingTemp>("Barrel_Explosive", {2.5f, 0, 0});
    auto* third = PlaceWith<ExploadingTemp>("Barrel_Explosive", {5.f, 0, 0});   // reached only by the second
    auto* apart = PlaceWith<ExploadingTemp>("Barrel_Explosive", {20.f, 0, 0});  // out of every reach
    Step();
    // One hit starts the chain: the third barrel is 5 units from the first but 2.5 from the
    // second, so it can go off only through its neighbour.
    first->OnHit(*first->_Volume, nullptr, 0.f);
    EXPECT_TRUE(first->isExploaded && second->isExploaded && third->isExploaded);
    EXPECT_FALSE(apart->isExploaded);
    EXPECT_EQ(CoinsOut(), 3 * first->coinsCount);
    EXPECT_FALSE(first->_explodingObject->activeSelf());
    EXPECT_TRUE(first->_radiusObject->activeSelf());
    EXPECT_FALSE(first->_Volume->enabled());

    first->OnHit(*first->_Volume, nullptr, 0.f);
    second->Expload();
    EXPECT_EQ(CoinsOut(), 3 * first->coinsCount) << "a barrel goes off once";
    // With 60 steps to a second, 2 s are 120 steps: 119 leave the barrel on and 121 have it off,
    // which brackets the delay without resting on the exact step.
    Step(119);
    EXPECT_TRUE(first->gameObject().activeSelf());
    Step(2);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "off 2 s after the blast";
    EXPECT_FALSE(third->gameObject().activeSelf());
    EXPECT_TRUE(apart->gameObject().activeSelf());
}

TEST_F(ExploadingTempTest, TheBlastStrikesEnemiesForSeventyFreesHostagesAndBreaksGlass) {
    auto* barrel = PlaceWith<ExploadingTemp>("Barrel_Explosive", {0, 0, 0});
    GameObject* enemy = GameObject::Create("enemy");
    enemy->SetTag("EnemyCreature");
    enemy->transform().SetPosition({0, 1, 2});
    enemy->SetLayer(content::kEnemyLayer);
    enemy->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* struck = enemy->AddComponent<Struck>();
    // Same layer, same sphere and same distance as the enemy, about 2.24 units from the barrel's
    // origin; the missing tag is what spares it.
    GameObject* untagged = GameObject::Create("crate");
    untagged->transform().SetPosition({0, 1, -2});
    untagged->SetLayer(content::kEnemyLayer);
    untagged->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* ignored = untagged->AddComponent<Struck>();
    auto* hostage = PlaceWith<game::HostageNPC>("Hostage_Cage", {-2.5f, 0, 0});
    auto* glass = PlaceWith<game::WallTemp>("Wall_Inside_Glass", {0, 0, 3});
    Step();

    barrel->Expload();
    ASSERT_EQ(struck->hits.size(), 1u);
    EXPECT_EQ(struck->hits[0].hitter, &barrel->gameObject());
    EXPECT_FLOAT_EQ(struck->hits[0].damage, 70.f);
    EXPECT_TRUE(ignored->hits.empty()) << "only the blast's tags are struck";
    EXPECT_TRUE(hostage->isFree);
    EXPECT_TRUE(hostage->isAlive) << "a blast frees, it does not hurt";
    EXPECT_TRUE(glass->isDestroyed);
    // The freed hostage's coins come from the same pool as the barrel's, so the count is the sum
    // of both.
    EXPECT_EQ(CoinsOut(), barrel->coinsCount + hostage->coinsCount);
}
