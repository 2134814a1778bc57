#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/player/DoorTemp.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/support/game/GameHarness.h"

namespace {

// The real game scene, aimed through the joystick's pointer path.
TEST(ShotSceneTest, ADragOnTheJoystickLaunchesTheShotWhichStopsAtAWall) {
    test::GameHarness game({test::SampleLevel(0, 1)});
    game::ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(shot->CanControl);
    // Inside the first room, clear of its enemies' paths.
    shot->transform().SetPosition({0.f, 1.5f, -3.f});
    game.Step();
    const glm::vec3 start = shot->transform().position();

    const glm::vec2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
    engine::Input::InjectPointerDown(0, press);
    game.Step(2);
    for (int i = 1; i <= 5; ++i) {
        engine::Input::InjectPointerMove(0, press + glm::vec2(-20.f * static_cast<float>(i), 0.f));
        game.Step();
    }
    EXPECT_GT(glm::dot(shot->transform().forward(), glm::vec3(-1, 0, 0)), 0.99f) << "aimed along -X";
    engine::Input::InjectPointerUp(0, press + glm::vec2(-100.f, 0.f));
    game.Step(2);
    ASSERT_TRUE(shot->HasPath()) << "the release launched the shot";

    game.Step(240);
    const glm::vec3 stopped = shot->transform().position();
    EXPECT_GT(glm::distance(start, stopped), 1.f) << "the shot moved";
    EXPECT_LT(stopped.x, -5.f) << "it crossed the room to the side wall at x = -6";
    EXPECT_NE(shot->GetContainingStage(stopped), nullptr) << "a wall kept it inside the stage";
    game.Step(20);
    EXPECT_LT(glm::distance(stopped, shot->transform().position()), 0.05f) << "and holds it there";
    EXPECT_NEAR(shot->transform().position().y, 1.5f, 1e-3f);
}

}  // namespace

namespace {

// The match as a player starts it: the shot waits on the entry pad outside
// the first room and a push up the screen sends it in through the open door.
TEST(ShotSceneTest, TheFirstLaunchTakesTheShotThroughTheEntryDoorIntoTheRoom) {
    test::GameHarness game({test::SampleLevel(0, 1)});
    game::ShotTemp* shot = game.StartMatch();
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(shot->transform().position().z, -8.f) << "it starts outside, beyond the entry door at z = -8";

    const glm::vec2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
    engine::Input::InjectPointerDown(0, press);
    game.Step(2);
    for (int i = 1; i <= 5; ++i) {
        engine::Input::InjectPointerMove(0, press + glm::vec2(0.f, 20.f * static_cast<float>(i)));
        game.Step();
    }
    engine::Input::InjectPointerUp(0, press + glm::vec2(0.f, 100.f));
    game.Step(240);
    const glm::vec3 p = shot->transform().position();
    EXPECT_GT(p.z, -6.f) << "it went through the door";
    EXPECT_NE(shot->GetContainingStage(p), nullptr);
}

}  // namespace

namespace {

// A match of one room with its caged hostage, the enemies out of the way
// (they would draw the shot too).
class HostageRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        shot = game.StartMatch();
        ASSERT_NE(shot, nullptr);
        game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
        ASSERT_EQ(level->hostagesInGame.size(), 1u);
        for (game::EnemyCreature* enemy : level->enemyCreaturesInGame) enemy->gameObject().SetActive(false);
        hostage = level->hostagesInGame.front();
    }
    test::GameHarness game{{test::SampleLevel(0, 1)}};
    game::ShotTemp* shot = nullptr;
    game::HostageNPC* hostage = nullptr;
};

// A freed hostage runs back to the entry door past the shot; it must not tow
// the shot along, nor cancel a launch.
TEST_F(HostageRoomTest, AFreedHostageDoesNotPullTheShot) {
    const glm::vec3 cage = hostage->transform().position();
    shot->transform().SetPosition(cage + glm::vec3(0.f, 1.5f, -1.2f));
    game.Step(2);
    ASSERT_TRUE(hostage->isFree) << "the shot in reach breaks the cage";
    const glm::vec3 from = shot->transform().position();
    shot->SetShotPath({from, from + glm::vec3(100.f, 0.f, 0.f)}, false);
    game.Step(60);
    EXPECT_GT(shot->transform().position().x, cage.x + 6.f) << "the launch across the room ran on";
    EXPECT_EQ(glm::length2(shot->magnetTargetPosition), 0.f) << "nothing pulls it";
}

// A hostage killed in its cage (by enemy fire) can be freed no more: its cage
// must not hold the shot with a pull renewed every step, cancelling launches.
TEST_F(HostageRoomTest, AHostageKilledInItsCageDoesNotPullTheShot) {
    hostage->Die({0.f, 0.f, 1.f});
    ASSERT_FALSE(hostage->isFree);
    const glm::vec3 cage = hostage->transform().position();

    // Near enough for the magnet's line to the cage to run through its draw.
    shot->transform().SetPosition(cage + glm::vec3(1.2f, 1.5f, 0.f));
    game.Step(2);
    EXPECT_EQ(glm::length2(shot->magnetTargetPosition), 0.f) << "the dead hostage's cage pulls";
    const glm::vec3 from = shot->transform().position();
    shot->SetShotPath({from, from + glm::vec3(100.f, 0.f, 0.f)}, false);
    game.Step(60);
    EXPECT_GT(shot->transform().position().x, cage.x + 5.f) << "the launch away from the cage ran on";
}

// An escaped hostage has jumped into the hole beside the entry pad: nothing
// of it stays there to block the shot that is placed on the pad.
TEST(ShotSceneTest, AnEscapedHostageLeavesNothingOnTheEntryPad) {
    // Shipped level 33 has a hostage in its first room.
    test::GameHarness game(std::filesystem::path(SHADOWSHOT_LEVEL_FILE), 33);
    ASSERT_NE(game.StartMatch(), nullptr);
    game::LevelTemp* level = game::LevelsManager::Instance->currentLevel.get();
    ASSERT_FALSE(level->hostagesInGame.empty());
    for (game::EnemyCreature* enemy : level->enemyCreaturesInGame) enemy->gameObject().SetActive(false);
    // A hostage of the first room, whose run has been planned.
    game::HostageNPC* first = nullptr;
    for (game::HostageNPC* h : level->hostagesInGame)
        if (!first && h->gameObject().activeInHierarchy() && !h->PathToEscape.empty()) first = h;
    ASSERT_NE(first, nullptr);
    game::HostageNPC& hostage = *first;
    hostage.SetFree();
    for (int i = 0; i < 60 * 60 && !hostage.isEscaped; ++i) game.Step();
    ASSERT_TRUE(hostage.isEscaped);
    game.Step(60);  // the jump into the hole plays out
    const glm::vec3 pad = game::Player::Instance->myEntryDoor->_PlayerPlacement->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(pad, 1.5f)) {
        if (!c->enabled()) continue;
        const engine::Transform& t = c->transform();
        EXPECT_FALSE(&t == &hostage.transform() || t.IsChildOf(hostage.transform()))
            << c->gameObject().name() << " of the escaped hostage is still on the pad";
    }
}

}  // namespace
