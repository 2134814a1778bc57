// The framing in a match of the real game scene: the view holds on the stage
// the shot is in.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/services/CameraManager.h"
#include "tests/support/game/GameHarness.h"

using namespace game;

// Takes the camera's resting position once, then moves the shot by hand and compares the camera
// with that first position. The target check before it matters: a camera that followed nothing
// would pass as well.
TEST(StageFramingMatchTest, TheViewHoldsOnTheStageWhereverTheShotGoesInIt) {
    test::GameHarness game({test::SampleLevel(0, 2)});
    game.StepUntilLoaded();
    GameManager::Instance->StartGame();
    // Gives the camera 120 frames to come to rest, because the position read below is the
    // reference for both moves.
    game.Step(120);
    ShotTemp* shot = Player::Instance->myShot.get();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(CameraManager::Instance->target, &shot->transform());
    const glm::vec3 view = CameraManager::Instance->transform().position();
    // The moves add up, since each starts from where the shot is: together they shift it by (-2,
    // 0, 6).
    for (const glm::vec3 step : {glm::vec3(3.f, 0.f, 4.f), glm::vec3(-5.f, 0.f, 2.f)}) {
        shot->transform().SetPosition(shot->transform().position() + step);
        game.Step(30);
        EXPECT_LT(glm::length(CameraManager::Instance->transform().position() - view), 0.01f)
            << "the view follows the shot off its stage";
    }
}
