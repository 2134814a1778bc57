/*
 * Checks where a security camera's detection circle goes and what it detects. The choice of sweep
 * points is tested as a plain function on small graphs. The scene tests load a whole game, take
 * the first camera of the first stage, wait for it to become active and then place a shot or a
 * hostage relative to the circle. The circle keeps moving while the game steps, so its position is
 * read again whenever something has to stay inside it.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "tests/game/enemies/HazardFixture.h"

using game::SecurityCameraTemp;
using game::WaypointGraph;
using game::WaypointNode;

namespace {

WaypointGraph Graph(std::vector<glm::vec3> points, std::vector<std::pair<int, int>> links) {
    WaypointGraph graph;
    for (glm::vec3 p : points) {
        WaypointNode node;
        node.position = p;
        graph.push_back(node);
    }
    for (auto [a, b] : links) {
        graph[static_cast<size_t>(a)].connectedIndices.push_back(b);
        graph[static_cast<size_t>(b)].connectedIndices.push_back(a);
    }
    return graph;
}

std::vector<glm::vec3> Positions(const std::vector<const WaypointNode*>& nodes) {
    std::vector<glm::vec3> out;
    for (const WaypointNode* n : nodes) out.push_back(n->position);
    return out;
}

}  // namespace

// The order follows the distance from the far neighbour: in the star, from (0,0,3), node 0 is 3
// units away and node 1 about 3.16.
TEST(SecurityCameraTempTest, SweepPointsAreTheNearestNodeAndTwoNeighboursFromTheFarNeighbour) {
    // Node 0 is nearest the origin; its neighbours 1 (near), 2 (far), 3 (farther, dropped).
    const WaypointGraph star = Graph({{0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {-5, 0, 0}, {9, 0, 9}}, {{0, 1}, {0, 2}, {0, 3}, {0, 0}});
    const WaypointGraph lone = Graph({{2, 0, 0}}, {});
    // Linked in both directions, which puts each node in the other's list twice; the neighbour may
    // still appear just once.
    const WaypointGraph pair = Graph({{0, 0, 0}, {4, 0, 0}}, {{0, 1}, {1, 0}});
    const WaypointGraph empty;
    struct Case {
        const char* name;
        const WaypointGraph* graph;
        std::vector<glm::vec3> sweep;
    };
    const Case cases[] = {
        {"star", &star, {{0, 0, 3}, {0, 0, 0}, {1, 0, 0}}},
        {"lone node", &lone, {{2, 0, 0}}},
        {"repeated link", &pair, {{4, 0, 0}, {0, 0, 0}}},
        {"empty", &empty, {}},
        {"no graph", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Positions(SecurityCameraTemp::GetClosestThreeConnectedPoints({0.2f, 2.f, 0.1f}, c.graph)), c.sweep);
    }
}

// The real game: the first stage's camera over the sample level's graph.
class SecurityCameraSceneTest : public ::testing::Test {
protected:
    // Has to run first in each test: level and camera point into the loaded game and stay valid
    // while game_ holds it.
    void Start(game::LevelData record) {
        game_ = std::make_unique<test::GameHarness>(std::vector<std::optional<game::LevelData>>{record});
        game_->StepUntilLoaded();
        level = game::LevelsManager::Instance->currentLevel.get();
        camera = level->stagesInGame[0]->securityCameraInGame[0];
    }
    static game::LevelData Quiet(game::LevelData record) {
        for (auto& stage : record.StagesData) stage.EnemyCreatures.clear();
        return record;
    }
    void Step(int frames = 1) { game_->Step(frames); }
    glm::vec3 Circle() const { return camera->_radiusObject->transform().position(); }
    std::unique_ptr<test::GameHarness> game_;
    game::LevelTemp* level = nullptr;
    SecurityCameraTemp* camera = nullptr;
};

TEST_F(SecurityCameraSceneTest, ACameraWithoutTwoSweepPointsNeverActivates) {
    Start(test::SampleLevel(0, 1));  // no waypoint graph
    // Five times the 40 steps after which the other tests find their camera active.
    Step(200);
    EXPECT_TRUE(camera->cameraPathPoints.empty());
    EXPECT_EQ(camera->cameraActiveState, SecurityCameraTemp::CameraActiveState::DisActive);
}

TEST_F(SecurityCameraSceneTest, TheCircleSweepsBackAndForthAndFollowsTheShotButNotWhileItHides) {
    // Stage 0's camera is nearest (-4, 0, -1), whose neighbours are
    // (-4, 0, -4) and (1, 0, -3); its guards keep the stage in play.
    Start(test::SampleLevelWithGraph(1));
    // Stops here if the count is wrong, before the points are indexed.
    ASSERT_EQ(camera->cameraPathPoints.size(), 3u);
    EXPECT_EQ(camera->cameraPathPoints[0]->position, glm::vec3(1, 0, -3)) << "from the far neighbour";
    // From (1,0,-3) it is about 5.10 units to (-4,0,-4) and 5.39 to (-4,0,-1), so the nearest node
    // comes last here and not in the middle as in the star.
    const std::vector<glm::vec3> sweep = {{1, 0, -3}, {-4, 0, -4}, {-4, 0, -1}};
    EXPECT_LT(glm::distance(Circle(), sweep[0]), 0.15f) << "the circle starts on the first point";
    Step(40);
    ASSERT_EQ(camera->cameraActiveState, SecurityCameraTemp::CameraActiveState::Active);
    // Starts above the distances that occur, then keeps the closest approach to each point.
    // Positions are sampled once a step, so a pass is accepted within 0.15 units.
    std::vector<float> nearest(sweep.size(), 100.f);
    for (int i = 0; i < 320; ++i) {
        Step();
        for (size_t p = 0; p < sweep.size(); ++p)
            nearest[p] = std::min(nearest[p], glm::distance(Circle(), sweep[p]));
    }
    // Begins at 1, as the circle was found on point 0 before the sweep.
    for (size_t p = 1; p < sweep.size(); ++p) EXPECT_LT(nearest[p], 0.15f) << "sweep point " << p << " is visited";
    // The list itself is turned round, so index 0 is again where the next pass begins. A second
    // turn would restore the old front, so the step count has to end between the two.
    EXPECT_EQ(camera->cameraPathPoints[0]->position, glm::vec3(-4, 0, -1)) << "reversed at the end";
    game::GameManager::Instance->StartGame();
    Step(80);

    game::ShotTemp* shot = game::Player::Instance->myShot.get();
    ASSERT_NE(shot, nullptr);
    shot->StopShot();
    const glm::vec3 circle = Circle();
    shot->isHiding = true;
    shot->transform().SetPosition({circle.x + 1.f, 1.5f, circle.z});
    Step(3);
    EXPECT_FALSE(camera->detectedObject) << "a hiding shot is not seen";
    EXPECT_FALSE(level->alarmActive);
    // The test does not move the shot between the two checks; what it changes is the flag.
    shot->isHiding = false;
    Step(2);
    EXPECT_EQ(camera->detectedObject.get(), &shot->gameObject());
    EXPECT_TRUE(level->alarmActive);
    // Ahead of the circle in x, measured from where it was before the shot was seen.
    const glm::vec3 held{circle.x + 1.8f, 1.5f, circle.z};
    // Leaves out height, since the shot is held at 1.5 and the chase is along the ground.
    auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); };
    const float before = flat(Circle(), held);
    for (int i = 0; i < 10; ++i) {
        // Put back before each step, so that the distance shrinks through the circle's movement
        // and not the shot's.
        shot->transform().SetPosition(held);
        Step();
    }
    // Ten steps at 60 a second and 5 units a second cover about 0.83 units; asking for 0.5 leaves
    // some slack.
    EXPECT_LT(flat(Circle(), held), before - 0.5f) << "the circle chases the shot at 5 units a second";
}

TEST_F(SecurityCameraSceneTest, ARunningHostageInTheCircleIsDetectedButNotOnceEscaped) {
    Start(test::SampleLevelWithGraph(1));
    Step(40);
    // Needed for the first check below: an inactive camera would detect nothing either, and the
    // caged case would pass for the wrong reason.
    ASSERT_EQ(camera->cameraActiveState, SecurityCameraTemp::CameraActiveState::Active);
    game::HostageNPC& hostage = *level->stagesInGame[0]->hostagesInGame[0];
    // Moves the hostage to the circle before each step, as the sweep would otherwise leave it
    // behind.
    auto holdInCircle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const glm::vec3 circle = Circle();
            hostage.transform().SetPosition({circle.x, 0.f, circle.z});
            Step();
        }
    };
    holdInCircle(3);
    EXPECT_FALSE(camera->detectedObject) << "a caged hostage is no target";
    // Sets the flag alone instead of calling SetFree, so the change in detection comes from it.
    hostage.isFree = true;
    holdInCircle(3);
    EXPECT_EQ(camera->detectedObject.get(), &hostage.gameObject()) << "a running hostage on screen is seen";
    // The hostage stays in the circle and was the detected object, so the camera has to let go of
    // it because of this flag.
    hostage.isEscaped = true;
    holdInCircle(3);
    EXPECT_FALSE(camera->detectedObject) << "an escaped hostage is gone";
}
