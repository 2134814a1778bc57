/*
 * Checks how a struck collider is resolved to the object that takes the hit, and that a
 * character's dead flag reports changes. The cache is asked with colliders on a child, on the
 * hittable's own object and on an unrelated wall, then asked again after the hittable is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Character.h"
#include "game/enemies/HitCache.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

class Target : public engine::Component, public game::IHittable {
public:
    void OnHit(engine::Collider&, GameObject*, float damage) override { taken += damage; }
    float taken = 0;
};

class HitCacheTest : public test::CoreFixture {
protected:
    HitCacheTest() { scene->AddSystem<engine::PhysicsWorld>(); }
};

}  // namespace

TEST_F(HitCacheTest, FindsTheHittableOnTheObjectOrAnAncestorAndCachesOnlyFinds) {
    GameObject* enemy = GameObject::Create("enemy");
    auto* target = enemy->AddComponent<Target>();
    GameObject* arm = GameObject::Create("arm", &enemy->transform());
    auto* armVolume = arm->AddComponent<engine::BoxCollider>();
    auto* bodyVolume = enemy->AddComponent<engine::BoxCollider>();
    auto* wallVolume = GameObject::Create("wall")->AddComponent<engine::BoxCollider>();

    game::HitCache cache;
    EXPECT_EQ(cache.Find(*armVolume), target);
    EXPECT_EQ(cache.Find(*bodyVolume), target);
    EXPECT_EQ(cache.Find(*wallVolume), nullptr);
    // Three lookups leave two entries, arm and body, as the wall's miss is not stored.
    EXPECT_EQ(cache.size(), 2u) << "a volume without a hittable is not cached";

    // A destroyed target is not handed out from the cache.
    GameObject::DestroyImmediate(target);
    // The arm's entry was stored above, so a bare cache read would return a dangling pointer here.
    EXPECT_EQ(cache.Find(*armVolume), nullptr);
}

TEST_F(HitCacheTest, TheDeadFlagRaisesItsEventOnlyOnChange) {
    auto* character = GameObject::Create("player")->AddComponent<game::Character>();
    int raised = 0;
    character->OnDeadEvent.Add([&] { ++raised; });
    // The flag starts out false, so this call changes nothing; of the three calls just the second
    // one counts.
    character->SetIsDead(false);
    character->SetIsDead(true);
    character->SetIsDead(true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(character->isDead());
}
