/*
 * Checks axis-aligned boxes and frustum culling against hand-worked numbers or an independent
 * calculation. A box holds a center and half-size extents, while many checks read it back as min
 * and max corners. Transformed boxes are compared with a brute-force pass over eight corners. For
 * culling, a test camera builds a view-projection matrix, the planes are taken from it, and boxes
 * placed relative to the camera are judged both by the engine call and by a distance sum worked
 * out here.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Rotation.h"
#include "tests/engine/math/MathTestUtil.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::VecNear;

TEST(Bounds, EncapsulateContainsAndIntersects) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {1, 2, 3});
    // Halves such as 0.5 and 1.5 are exact in binary, so a tolerance of 0 can hold here.
    EXPECT_TRUE(VecNear(b.center, {0.5f, 1, 1.5f}, 0));
    EXPECT_TRUE(VecNear(b.size(), {1, 2, 3}, 0));
    b.Encapsulate(glm::vec3(-1, 5, 1));
    EXPECT_TRUE(VecNear(b.min(), {-1, 0, 0}, 1e-6f));
    EXPECT_TRUE(VecNear(b.max(), {1, 5, 3}, 1e-6f));
    // The braces give center and extents, not min and max: this box spans (-1, -1, 9) to (1, 1,
    // 11), so the union lowers min.y to -1 and raises max.z to 11.
    b.Encapsulate(Bounds{{0, 0, 10}, {1, 1, 1}});
    EXPECT_TRUE(VecNear(b.min(), {-1, -1, 0}, 1e-6f));
    EXPECT_TRUE(VecNear(b.max(), {1, 5, 11}, 1e-6f));

    const Bounds box = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
    struct PointCase {
        glm::vec3 point;
        bool inside;
    };
    // Points on a face or corner count as inside, so (2, 2, 2) passes while x = 2.001 fails.
    const PointCase points[] = {
        {{1, 1, 1}, true}, {{0, 2, 1}, true}, {{2, 2, 2}, true}, {{2.001f, 1, 1}, false},
        {{1, -0.001f, 1}, false}, {{1, 1, 3}, false},
    };
    for (const PointCase& c : points) EXPECT_EQ(box.Contains(c.point), c.inside) << c.point;

    struct BoxCase {
        Bounds other;
        bool intersects;
    };
    // The touching box spans 2 to 4 on x and shares just the plane x = 2, which still counts. A
    // gap on one axis is enough to separate: 3.5 - 1 = 2.5 lies beyond 2 on z.
    const BoxCase boxes[] = {
        {{{1, 1, 1}, {0.1f, 0.1f, 0.1f}}, true},   // inside
        {{{3, 1, 1}, {1.5f, 0.5f, 0.5f}}, true},   // overlapping
        {{{3, 1, 1}, {1, 1, 1}}, true},            // touching faces
        {{{1, 1, 1}, {5, 5, 5}}, true},            // enclosing
        {{{1, 1, 3.5f}, {1, 1, 1}}, false},        // apart on z only
        {{{-2, 1, 1}, {1, 5, 5}}, false},          // apart on x only
        {{{4, 4, 4}, {1, 1, 1}}, false},
    };
    for (const BoxCase& c : boxes) {
        EXPECT_EQ(box.Intersects(c.other), c.intersects) << c.other.center << " " << c.other.extents;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.other.Intersects(box), c.intersects) << c.other.center << " " << c.other.extents;
    }
}

TEST(Bounds, TransformedIsTheTightBoxAroundTheMovedCorners) {
    const Bounds local{{1, 0, -0.5f}, {0.5f, 1, 2}};
    const glm::mat4 transforms[] = {
        glm::mat4(1.0f),
        glm::translate(glm::mat4(1.0f), {10, 0, 0}) * glm::mat4_cast(Euler(0, 45, 0)),
        glm::translate(glm::mat4(1.0f), {-3, 2, 7}) * glm::mat4_cast(Euler(30, -60, 10)) *
            glm::scale(glm::mat4(1.0f), {2, 0.5f, 3}),
        glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0.7f, 1, 0, 0), glm::vec4(0, 0, -1, 0),
                  glm::vec4(1, 2, 3, 1)),  // shear and mirror
    };
    for (const glm::mat4& m : transforms) {
        // Starting inverted lets the first corner replace both limits.
        glm::vec3 lo(INFINITY), hi(-INFINITY);
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the index picks one axis sign: corner 5 is binary 101, giving (1, -1,
            // 1), which is the point (1.5, -1, 1.5) of the local box.
            const glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const glm::vec3 p = glm::vec3(m * glm::vec4(local.center + sign * local.extents, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Bounds moved = local.Transformed(m);
        EXPECT_TRUE(VecNear(moved.min(), lo, 1e-5f));
        EXPECT_TRUE(VecNear(moved.max(), hi, 1e-5f));
    }
}

// A camera at (5, 1, 0) looking along +X (its +Z), 60 degree field of view,
// near 0.5, far 50, projecting into OpenGL clip space like the GL backend.
struct Camera {
    glm::vec3 position{5, 1, 0};
    glm::quat rotation = Euler(0, 90, 0);
    glm::vec3 right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::mat4 viewProjection() const {
        const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
        // The inverse of the camera's world matrix takes world points into camera space, where +Z
        // is forward as the left-handed projection expects.
        return glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 50.0f) * glm::inverse(world);
    }
};

TEST(Bounds, FrustumPlanesCullBoxesOutsideEachSide) {
    const Camera camera;
    const auto planes = CalculateFrustumPlanes(camera.viewProjection());
    // The values double as indices into planes, so their order must match it. kNone is 6, which
    // the loop over 0 to 5 never reaches.
    enum { kLeft, kRight, kBottom, kTop, kNear, kFar, kNone };

    // Half the frustum's width at depth 10 is 10 * tan(30 degrees) = 5.77.
    struct Case {
        const char* name;
        glm::vec3 offset;  // camera right, up, forward
        float extent;
        int outsidePlane;
    };
    // Sizes are picked so that at most one plane rejects a box. The one behind the camera has
    // extent 0.4: its center is 0.5 outside the left plane, but its reach of about 0.55 keeps that
    // plane from rejecting it too.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 1, kNone},
        {"left", {-8, 0, 10}, 1, kLeft},
        {"right", {8, 0, 10}, 1, kRight},
        {"below", {0, -8, 10}, 1, kBottom},
        {"above", {0, 8, 10}, 1, kTop},
        {"behind", {0, 0, -1}, 0.4f, kNear},
        {"before the near plane", {0, 0, 0.3f}, 0.1f, kNear},
        {"beyond the far plane", {0, 0, 60}, 5, kFar},
        {"across the left edge", {-6, 0, 10}, 1, kNone},
        {"across the top edge", {0, 6.5f, 10}, 1, kNone},
        {"across the near plane", {0, 0, 0}, 1, kNone},
        {"across the far plane", {0, 0, 52}, 5, kNone},
        {"around the whole frustum", {0, 0, 0}, 200, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 center = camera.position + camera.right() * c.offset.x + camera.up() * c.offset.y +
                                 camera.forward() * c.offset.z;
        const Bounds box{center, glm::vec3(c.extent)};
        EXPECT_EQ(TestPlanesAABB(planes, box), c.outsidePlane == kNone);
        for (int i = 0; i < 6; ++i) {
            // Half the box's width measured along the normal. Added to the center's distance it
            // gives the distance of the farthest corner on the inner side, so a negative sum puts
            // the whole box outside.
            const float reach = glm::dot(glm::abs(planes[i].normal), box.extents);
            EXPECT_EQ(planes[i].GetDistanceToPoint(center) + reach < 0.0f, i == c.outsidePlane) << "plane " << i;
        }
    }

    // Unit normals make plane distances world distances.
    const glm::vec3 ahead = camera.position + camera.forward() * 10.0f;
    EXPECT_NEAR(planes[kNear].GetDistanceToPoint(ahead), 9.5f, 1e-3f);
    EXPECT_NEAR(planes[kFar].GetDistanceToPoint(ahead), 40.0f, 1e-3f);
    // The side plane leans 30 degrees from the view axis, so the perpendicular distance is 10 *
    // 0.5 = 5, not the 5.77 measured straight across.
    EXPECT_NEAR(planes[kLeft].GetDistanceToPoint(ahead), 10.0f * std::sin(glm::radians(30.0f)), 1e-3f);
    for (const Plane& p : planes) EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
