/*
 * Hits walls and steps the scene at 60 frames a second to check when a wall breaks and how long
 * its debris lasts. One test compares three walls that differ in what they can break into. The
 * other two follow a single debris piece, which stays movable at first, becomes kinematic and, in
 * the falling case, is finally removed.
 */
#include <gtest/gtest.h>

#include "content/templates/PropTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animation.h"
#include "game/enemies/DestroyedParticles.h"
#include "game/enemies/WallTemp.h"
#include "tests/game/enemies/HazardFixture.h"

using engine::GameObject;
using game::WallTemp;

namespace {

class WallTempTest : public test::HazardFixture {};

}  // namespace

TEST_F(WallTempTest, OnlyAWallWithABreakablePartAndDebrisBreaksAndOnlyOnce) {
    auto* solid = PlaceWith<WallTemp>("Wall_Inside", {0, 0, 0});
    auto* glass = PlaceWith<WallTemp>("Wall_Inside_Glass", {0, 0, 6});
    auto* bare = PlaceWith<WallTemp>("Wall_Inside_Glass", {0, 0, 12});
    bare->destroyedParticles.clear();  // a breakable part but no debris
    Step();
    for (WallTemp* wall : {solid, glass, bare}) wall->OnHit(*wall->GetComponentInChildren<engine::Collider>(), nullptr, 0.f);
    EXPECT_FALSE(solid->isDestroyed);
    EXPECT_FALSE(bare->isDestroyed);
    EXPECT_TRUE(bare->destroyAbleObject->activeSelf());
    ASSERT_TRUE(glass->isDestroyed);
    EXPECT_FALSE(glass->destroyAbleObject->activeSelf());
    ASSERT_FALSE(glass->destroyedParticles.empty());
    for (auto* piece : glass->destroyedParticles) EXPECT_TRUE(piece->gameObject().activeSelf());
}

TEST_F(WallTempTest, DebrisThatNeverRestsIsFixedAfterOnePlusFourSecondsThenShrinksAndGoes) {
    // High above an empty world the piece keeps falling.
    auto* wall = PlaceWith<WallTemp>("Wall_Inside_Glass", {0, 100, 0});
    Step();
    wall->DestroyWall();
    game::DestroyedParticles* piece = wall->destroyedParticles.front();
    // The object is gone by the end of the test, so its removal is read through this Ref; the raw
    // piece pointer must not be used after that.
    engine::Ref<GameObject> object = &piece->gameObject();
    Step(295);  // 4.92 s
    EXPECT_FALSE(piece->_body->isKinematic());
    Step(10);  // 5.08 s
    EXPECT_TRUE(piece->_body->isKinematic()) << "fixed after 1 s + the 4 s time-out";
    const float clip = piece->_animation->ClipLength(piece->_animation->defaultClip());
    // Fixing falls near step 300 and 305 steps have run. With a clip of 1 s this adds 180 - 6 =
    // 174, reaching 479, just short of removal near 480.
    Step(static_cast<int>((1.5f + clip + 0.5f) * 60.f) - 6);
    EXPECT_TRUE(object) << "waits 1.5 s, then its clip and half a second";
    Step(10);
    EXPECT_FALSE(object) << "then it is removed";
}

TEST_F(WallTempTest, DebrisAtRestIsFixedRightAfterTheFirstSecond) {
    GameObject* holder = GameObject::Create("holder");
    game::DestroyedParticles* piece = content::AddDebris(*holder, "piece", {0.3f, 0.3f, 0.05f}, {0, 0, 0}, "Glass", {0, 0, 0});
    // Without gravity the piece has nothing to set it moving, so it takes the at-rest route and
    // not the time-out.
    piece->_body->SetUseGravity(false);
    piece->gameObject().SetActive(true);
    Step(58);
    EXPECT_FALSE(piece->_body->isKinematic());
    Step(4);  // just past 1 s: at rest, so fixed at once
    EXPECT_TRUE(piece->_body->isKinematic());
}
