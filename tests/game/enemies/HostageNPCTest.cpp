/*
 * Follows a caged hostage from being freed to dying or escaping. Two tests drive a single hostage
 * in a bare scene, one by calling its hit handler with tagged objects and one by handing it a
 * path; the last runs a whole loaded level, where the path is planned for it. A hostage has to be
 * set free before it moves along its path, and reaching the end marks it as escaped.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Animator.h"
#include "game/enemies/DestroyedParticles.h"
#include "game/enemies/HostageNPC.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/visuals/OutlineShell.h"
#include "tests/game/enemies/HazardFixture.h"

using engine::GameObject;
using game::HostageNPC;

namespace {

class HostageNPCTest : public test::HazardFixture {
protected:
    // The hitter carries a tag but no shot component, so the tag is what the hostage has to go by.
    GameObject* Hitter(const char* tag) {
        GameObject* hitter = GameObject::Create(tag);
        hitter->SetTag(tag);
        return hitter;
    }
};

}  // namespace

TEST_F(HostageNPCTest, ShotsAndBlastsFreeOnceAndOnlyEnemyShotsHurtOncePerHitterInARow) {
    auto* hostage = PlaceWith<HostageNPC>("Hostage_Cage", {0, 0, 0});
    Step();
    engine::Collider& body = *hostage->_volume;
    GameObject* shot = Hitter("Shot");
    GameObject* bolt = Hitter("E_Shot");
    GameObject* otherBolt = Hitter("E_Shot");
    GameObject* enemy = Hitter("EnemyCreature");

    // The damage equals the full health of 70, so a hit that counted would show at once.
    hostage->OnHit(body, enemy, 70.f);
    hostage->OnHit(body, nullptr, 70.f);
    EXPECT_FALSE(hostage->isFree);
    EXPECT_FLOAT_EQ(hostage->health, 70.f) << "neither an enemy nor nothing hurts or frees";

    // At 90 the damage is above the health of 70; the hostage could not survive if a player's shot
    // hurt it. The repeat checks that coins are not paid twice.
    hostage->OnHit(body, shot, 90.f);
    hostage->OnHit(body, shot, 90.f);
    EXPECT_TRUE(hostage->isFree);
    EXPECT_EQ(CoinsOut(), hostage->coinsCount) << "freed once, coins once";
    EXPECT_FLOAT_EQ(hostage->health, 70.f) << "the shot never hurts";
    EXPECT_EQ(hostage->currentAnimState, "Run");
    EXPECT_TRUE(hostage->animController->GetBool("Run"));
    EXPECT_FALSE(hostage->CageObj->activeSelf());
    for (game::DestroyedParticles* piece : hostage->destroyedParticles) {
        EXPECT_TRUE(piece->gameObject().activeSelf());
        EXPECT_EQ(piece->transform().parent(), nullptr) << "cage pieces are let go";
    }

    // The first hit takes 70 to 30. A second one from the same object would bring it below zero,
    // so being alive shows that the repeat was ignored.
    hostage->OnHit(body, bolt, 40.f);
    hostage->OnHit(body, bolt, 40.f);
    EXPECT_FLOAT_EQ(hostage->health, 30.f) << "the same enemy shot hurts once in a row";
    EXPECT_TRUE(hostage->isAlive);
    // A different object with the same tag does count: 40 from the remaining 30 kills.
    hostage->OnHit(body, otherBolt, 40.f);
    EXPECT_FALSE(hostage->isAlive);
    EXPECT_FALSE(body.enabled());
    EXPECT_TRUE(hostage->myOutLine->enabled());
    EXPECT_FALSE(hostage->animController->enabled()) << "the ragdoll took over";
    EXPECT_TRUE(hostage->isFree) << "a dead hostage stays free";

    // The tint fades over time instead of switching, so the test compares distances to the dead
    // colour before and after 30 steps and does not expect the final colour.
    const glm::vec4 before = hostage->_HostageCharRender->material()->color();
    Step(30);
    const glm::vec4 after = hostage->_HostageCharRender->material()->color();
    EXPECT_LT(glm::distance(after, hostage->HostageDeadColor), glm::distance(before, hostage->HostageDeadColor));
}

TEST_F(HostageNPCTest, ARunReachesTheEndOfItsPathJumpingFromTheSecondToLastPoint) {
    auto* hostage = PlaceWith<HostageNPC>("Hostage_Cage", {0, 0, 0});
    Step();
    EXPECT_TRUE(hostage->PathToEscape.empty()) << "no level: no path";
    // Set by hand, as no level is there to plan a path. The legs are 2 and 3 units long.
    hostage->PathToEscape = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    Step(10);
    EXPECT_EQ(hostage->transform().position(), glm::vec3(0.f)) << "a caged hostage stays";
    hostage->SetFree();
    int jumpedAtIndex = -1;
    // The step limit ends the loop if the hostage gets stuck; the ASSERT below then reports it.
    for (int i = 0; i < 120 && !hostage->isEscaped; ++i) {
        Step();
        if (jumpedAtIndex < 0 && hostage->currentAnimState == "JumpHole") jumpedAtIndex = hostage->currentPathToPlayerIndex;
    }
    // The index names the point being run to. Index 2 is the last of three, so the jump begins on
    // leaving point 1, the second to last.
    EXPECT_EQ(jumpedAtIndex, 2) << "the jump starts once the final leg begins";
    ASSERT_TRUE(hostage->isEscaped);
    EXPECT_TRUE(hostage->PathToEscape.empty());
    EXPECT_LT(glm::distance(hostage->transform().position(), glm::vec3(2, 0, 3)), 0.1f);
}

// The real game: a freed hostage of the sample level runs to the entry door
// (with no enemies about, who would shoot it).
TEST(HostageNPCSceneTest, AFreedHostageRunsItsPlannedPathToTheEntryDoor) {
    game::LevelData record = test::SampleLevelWithGraph(2);
    // Cleared in the record before the game loads it, so that no enemies are created from it.
    for (auto& stage : record.StagesData) stage.EnemyCreatures.clear();
    test::GameHarness game({record});
    game.StepUntilLoaded();
    game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
    ASSERT_NE(level, nullptr);
    HostageNPC& hostage = *level->stagesInGame[0]->hostagesInGame[0];
    const game::DoorTemp& entry = *level->stagesInGame[0]->doorsInGame[0];
    const glm::vec3 goal = entry._PlayerPlacement->position();
    // Guards front() and back(), which are undefined on an empty path. The path exists as soon as
    // the level is loaded, before the game starts or the hostage is freed.
    ASSERT_GE(hostage.PathToEscape.size(), 2u);
    EXPECT_EQ(hostage.PathToEscape.front(), hostage.transform().position());
    EXPECT_EQ(hostage.PathToEscape.back(), goal);

    game::GameManager::Instance->StartGame();
    hostage.SetFree();
    // A full route through the level takes longer than the short path above, hence the higher
    // limit.
    for (int i = 0; i < 1200 && !hostage.isEscaped; ++i) game.Step();
    EXPECT_TRUE(hostage.isEscaped);
    EXPECT_TRUE(hostage.isAlive);
    EXPECT_LT(glm::distance(hostage.transform().position(), goal), 0.1f);
}
