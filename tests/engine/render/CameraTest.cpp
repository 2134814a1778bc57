/*
 * Checks the camera's conversions between world, viewport and screen, its picking rays, its
 * visibility test and the choice of the main camera. The fixture sets a fixed portrait screen and
 * makes one tagged camera, which tests pose through Place or leave at its starting pose. Expected
 * values come from plain trigonometry on the view angle or from converting a point and back, so
 * they do not depend on the camera's own matrices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::Bounds;
using engine::Camera;

class CameraTest : public test::CoreFixture {
protected:
    CameraTest() {
        // Numbers in the tests rest on this size: the aspect is 540 / 960 = 0.5625, and the pixel
        // (270, 480) is the centre.
        engine::Screen::SetSize(540, 960);
        object = engine::GameObject::Create("Camera");
        object->SetTag(Camera::kMainCameraTag);
        camera = object->AddComponent<Camera>();
    }
    void Place(glm::vec3 position, glm::vec3 euler) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(engine::Euler(euler));
    }
    engine::GameObject* object;
    Camera* camera;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, WorldPointsLandOnTheViewportWhereTheLensPutsThem) {
    // At depth 10 a half angle of 30 degrees gives a half height of 5.77, and the aspect turns
    // that into a half width of 3.25. A change to the default view angle would break these cases.
    const float halfHeight = 10.f * std::tan(engine::Deg2Rad * 30.f);
    const float halfWidth = halfHeight * 540.f / 960.f;
    struct Case {
        const char* what;
        glm::vec3 world;
        glm::vec3 viewport;
    };
    // Viewport x and y run from 0 at the bottom left to 1 at the top right, while z stays a
    // distance in world units. A point straight behind also lands on the centre, so the sign of z
    // is what tells it apart.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"top edge", {0, halfHeight, 10}, {0.5f, 1.f, 10}},
        {"right edge is +X", {halfWidth, 0, 10}, {1.f, 0.5f, 10}},
        {"bottom-left corner", {-halfWidth, -halfHeight, 10}, {0.f, 0.f, 10}},
        {"behind has negative depth", {0, 0, -5}, {0.5f, 0.5f, -5}},
    };
    for (const Case& c : cases) ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.what);
    // The tolerance is wider here because the values are pixels up to 960, not fractions.
    ExpectNear(camera->WorldToScreenPoint({halfWidth, halfHeight, 10}), {540, 960, 10}, 1e-2f, "screen pixels");
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTripFromAnyPose) {
    Place({3.f, 15.f, -12.f}, {48.f, 20.f, 0.f});
    const glm::vec3 points[] = {{0, 0, 0}, {4, 1, 6}, {-5, 0, 12}, {2, 3, -2}};
    for (const glm::vec3& p : points) {
        const glm::vec3 screen = camera->WorldToScreenPoint(p);
        // The depth goes back in as z, where it picks one point out of all those that share a
        // pixel. Each sample must lie ahead of the camera.
        ASSERT_GT(screen.z, 0.f);
        ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f, "screen round trip");
        const glm::vec3 viewport = camera->WorldToViewportPoint(p);
        ExpectNear(camera->ViewportToWorldPoint(viewport), p, 1e-3f, "viewport round trip");
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Place({1.f, 10.f, -8.f}, {40.f, -30.f, 0.f});
    const engine::Ray centre = camera->ScreenPointToRay({270.f, 480.f});
    ExpectNear(centre.direction, object->transform().forward(), 1e-4f, "centre ray goes along forward");
    // Projecting the offset on the forward axis measures depth alone, and that must equal the near
    // distance.
    EXPECT_NEAR(glm::dot(centre.origin - object->transform().position(), object->transform().forward()),
                camera->nearClipPlane, 1e-4f);

    const glm::vec3 target(2.f, 0.f, 3.f);
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    // The cast to vec2 drops the depth, so the ray is built from the pixel alone.
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 toTarget = target - ray.origin;
    // The cross product vanishes when the two vectors are parallel, which a ray pointing the
    // opposite way would also satisfy; the dot product below rules that out.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, toTarget)), 0.f, 1e-3f) << "the ray passes through the point";
    EXPECT_GT(glm::dot(ray.direction, toTarget), 0.f);
}

TEST_F(CameraTest, VisibilityFollowsTheFrustum) {
    Place({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    camera->farClipPlane = 100.f;
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // At depth 10 the view reaches 3.25 sideways and 5.77 up, so centres at x = 50 and y = 12 are
    // far out. The box at -3.5 has its centre outside but a part inside, so testing centres alone
    // would wrongly hide it. The last box surrounds the camera and lies partly behind it.
    const Case cases[] = {
        {"in front", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind the camera", {{0, 0, -10}, {1, 1, 1}}, false},
        {"beyond the far plane", {{0, 0, 150}, {1, 1, 1}}, false},
        {"far out to the right", {{50, 0, 10}, {1, 1, 1}}, false},
        {"straddling the left edge", {{-3.5f, 0, 10}, {1, 1, 1}}, true},  // the edge is at x = -3.25
        {"above the top edge", {{0, 12, 10}, {1, 1, 1}}, false},
        {"around the camera", {{0, 0, 0}, {2, 2, 2}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(camera->IsVisible(c.box), c.visible) << c.what;
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraWithTheTag) {
    EXPECT_EQ(Camera::main(), camera);
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* untagged = other->AddComponent<Camera>();
    // Leaves the untagged camera as the one enabled, so null shows there is no fallback to it.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never main";
    other->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), untagged);
    // The other camera now has the tag too, so it must go before the first is enabled again, or
    // two would qualify.
    engine::GameObject::DestroyImmediate(other);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
