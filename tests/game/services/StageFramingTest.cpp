/*
 * Checks the camera offset computed by FitStage against a real engine camera rather than against
 * stored numbers. For each pairing of screen shape and stage size, the camera is placed at the
 * offset, the eight corners of the stage's box are projected to the viewport, and their extremes
 * are compared with the allowed band. The camera's tilt and field of view must be the same values
 * that are passed to FitStage, so both come from shared constants. The screen size is global
 * state, set for each shape and put back by the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/services/StageFraming.h"
#include "tests/support/CoreFixture.h"

namespace {

// kTop and kBottom are fractions of the screen height counted from the top: on a screen 960 high
// the band runs from about 182 to 806. kWalls is the height of the box whose corners are
// projected.
constexpr float kPitch = 58.f, kFov = 60.f, kTop = 0.19f, kBottom = 0.84f, kWalls = 2.f;

// A real camera placed at the fitted offset from a stage centred on the origin.
class StageFramingTest : public test::CoreFixture {
protected:
    StageFramingTest() {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->transform().SetRotation(engine::Euler(kPitch, 0.f, 0.f));
        camera = object->AddComponent<engine::Camera>();
        camera->fieldOfView = kFov;
    }
    // The size set by a test would otherwise stay in force for whichever test runs next in the
    // same process.
    ~StageFramingTest() override { engine::Screen::SetSize(540, 960); }
    engine::Camera* camera = nullptr;
};

TEST_F(StageFramingTest, TheWholeStageFillsTheBandBetweenTheCountersAndTheThumbOnEveryScreenShape) {
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{540, 960}, {540, 1170}, {720, 960}};  // 9:16, 9:19.5, 3:4
    // The shipped stages run from 6 to 10 tiles wide and 6 to 16 deep.
    const glm::vec2 stages[] = {{6.f, 6.f}, {10.f, 12.f}, {10.f, 16.f}, {8.f, 14.f}, {6.f, 16.f}, {10.f, 6.f}};
    for (const Screen& screen : screens) {
        engine::Screen::SetSize(screen.width, screen.height);
        const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
        for (const glm::vec2 half : stages) {
            // The pair is used as half extents around the origin: {6, 16} spans x from -6 to 6 and
            // z from -16 to 16.
            const glm::vec3 offset = game::StageFraming::FitStage(half, aspect, kPitch, kFov, kTop, kBottom, kWalls);
            camera->transform().SetPosition(offset);
            // Each extreme starts at the opposite end of its range, so that the first corner
            // inside the screen replaces it.
            float top = 1.f, bottom = 0.f, side = 0.f;
            for (const float x : {-half.x, half.x})
                for (const float y : {0.f, kWalls})
                    for (const float z : {-half.y, half.y}) {
                        const glm::vec3 v = camera->WorldToViewportPoint({x, y, z});
                        // Viewport y grows upwards while the band is counted from the top, hence 1
                        // - v.y: a corner at v.y = 0.8 lies 0.2 below the top edge.
                        top = std::min(top, 1.f - v.y);
                        bottom = std::max(bottom, 1.f - v.y);
                        // Maps x from 0..1 to -1..1 and drops the sign, so one number covers both
                        // sides: x = 0.97 and x = 0.03 both give 0.94.
                        side = std::max(side, std::abs(2.f * v.x - 1.f));
                    }
            const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " stage " +
                                      std::to_string(half.x) + "x" + std::to_string(half.y);
            EXPECT_GE(top, kTop - 0.005f) << where << ": under the counters";
            EXPECT_LE(bottom, kBottom + 0.005f) << where << ": under the thumb";
            EXPECT_LE(side, 1.f) << where << ": off the side";
            // As large as it fits: it reaches the band's ends or the screen's sides.
            const bool tall = top < kTop + 0.01f && bottom > kBottom - 0.01f;
            // The three limits above would also pass for a camera placed much too far away. This
            // one demands that the stage touches both ends of the band within 0.01, or nearly
            // reaches a side.
            EXPECT_TRUE(tall || side > 0.94f) << where << " top " << top << " bottom " << bottom << " side " << side;
        }
    }
}

}  // namespace
