/*
 * Builds each mesh kind that Primitives offers and checks its geometry against a table of expected
 * shapes. The bounds and winding tests both walk that table, so a row added there is covered by
 * both at once. The remaining tests call the factories directly: for the order in which a fan lays
 * out its vertices, for the sizes that must be refused, and for the meshes handed out by Shared.
 * Each failure message in the table-driven tests carries the shape's name, since one loop serves
 * them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/render/Primitives.h"

namespace {

using engine::Mesh;
using engine::Primitives;

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Extents are half sizes measured from the centre, so a box of 2 by 1 by 4 expects 1, 0.5 and
    // 2.
    glm::vec3 extents;
    glm::vec3 centre;
    bool flat;  // a surface facing +Y rather than a closed solid
};

// The capsule's second size is its whole height with the round ends included: 3 gives a half
// height of 1.5. The half-circle fan of radius 5 spans x from -5 to 5 but z only from 0 to 5,
// which is why its centre sits at z 2.5.
const Shape kShapes[] = {
    {"box", [] { return Primitives::Box({2.f, 1.f, 4.f}); }, {1.f, 0.5f, 2.f}, {0, 0, 0}, false},
    {"cylinder", [] { return Primitives::Cylinder(0.5f, 2.f, 12); }, {0.5f, 1.f, 0.5f}, {0, 0, 0}, false},
    {"sphere", [] { return Primitives::Sphere(1.5f, 16, 8); }, {1.5f, 1.5f, 1.5f}, {0, 0, 0}, false},
    {"capsule", [] { return Primitives::Capsule(0.5f, 3.f, 16, 4); }, {0.5f, 1.5f, 0.5f}, {0, 0, 0}, false},
    {"cone", [] { return Primitives::Cone(0.5f, 1.f, 12); }, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, false},
    {"plane", [] { return Primitives::Plane({4.f, 6.f}, 3); }, {2.f, 0.f, 3.f}, {0, 0, 0}, true},
    {"ring", [] { return Primitives::Ring(1.f, 2.f, 24); }, {2.f, 0.f, 2.f}, {0, 0, 0}, true},
    // 180 degrees about +Z: from -X through +Z to +X.
    {"fan", [] { return Primitives::Fan(180.f, 5.f, 20); }, {5.f, 0.f, 2.5f}, {0, 0, 2.5f}, true},
};

TEST(Primitives, BoundsFitTheShape) {
    for (const Shape& s : kShapes) {
        const auto mesh = s.make();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->bounds().extents[axis], s.extents[axis], 1e-4f) << s.name << " axis " << axis;
            EXPECT_NEAR(mesh->bounds().center[axis], s.centre[axis], 1e-4f) << s.name << " axis " << axis;
        }
    }
}

// Every triangle winds so that cross(b - a, c - a) points out of the surface,
// agrees with its vertices' normals and, for solids, away from the centre.
TEST(Primitives, WindingAndNormalsPointOutward) {
    for (const Shape& s : kShapes) {
        const auto mesh = s.make();
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        ASSERT_EQ(n.size(), v.size()) << s.name;
        ASSERT_EQ(mesh->uv().size(), v.size()) << s.name;
        ASSERT_FALSE(t.empty()) << s.name;
        for (const glm::vec3& normal : n) EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f) << s.name;
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const glm::vec3 face = glm::cross(b - a, c - a);
            // This has to stop the test before the normalize below, because normalizing a
            // zero-length cross product gives NaN, and every later comparison would then fail
            // without telling why.
            ASSERT_GT(glm::length(face), 1e-8f) << s.name << " has a degenerate triangle " << i / 3;
            const glm::vec3 unit = glm::normalize(face);
            // The vertex normals need only lie on the same side as the face. On curved shapes they
            // are smoothed and differ from the flat triangle's own direction, so a dot product
            // near 1 can't be demanded.
            for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(unit, n[t[i + k]]), 0.f) << s.name << " triangle " << i / 3;
            // On a flat shape the triangle's middle lies in the same plane as the centre, so the
            // outward test would give 0; such shapes are held to +Y instead.
            if (s.flat)
                EXPECT_GT(unit.y, 0.999f) << s.name << " triangle " << i / 3;
            else
                EXPECT_GT(glm::dot(unit, (a + b + c) / 3.f - s.centre), 0.f) << s.name << " triangle " << i / 3;
        }
    }
}

TEST(Primitives, FanLaysItsRimFromTheLeftEdgeToTheRight) {
    const auto fan = Primitives::Fan(90.f, 4.f, 10);
    // Ten segments need 11 rim points, which with the centre at index 0 make 12 vertices, and ten
    // triangles of three indices make 30.
    ASSERT_EQ(fan->vertexCount(), 12u);
    EXPECT_EQ(fan->triangles().size(), 30u);
    EXPECT_EQ(fan->vertices()[0], glm::vec3(0.f));
    for (size_t i = 1; i < fan->vertexCount(); ++i) EXPECT_NEAR(glm::length(fan->vertices()[i]), 4.f, 1e-4f);
    EXPECT_LT(fan->vertices()[1].x, 0.f);
    EXPECT_GT(fan->vertices()[11].x, 0.f);
    // The rim runs from index 1 to 11 in steps of 9 degrees, so index 6 is 45 degrees from either
    // edge and lies on +Z.
    EXPECT_NEAR(fan->vertices()[6].z, 4.f, 1e-4f) << "the middle of the rim is straight ahead";
}

TEST(Primitives, BadSizesAreRefusedWithTheirReason) {
    const std::function<void()> bad[] = {
        [] { Primitives::Box({0.f, 1.f, 1.f}); },      [] { Primitives::Sphere(1.f, 2, 8); },
        [] { Primitives::Capsule(1.f, 1.f); },          [] { Primitives::Ring(1.f, 1.f); },
        [] { Primitives::Fan(0.f, 1.f); },              [] { Primitives::Fan(90.f, 1.f, 0); },
        [] { Primitives::Cylinder(0.5f, -1.f); },
    };
    for (const auto& make : bad) EXPECT_THROW(make(), std::invalid_argument);
}

TEST(Primitives, SharedMeshesAreOnePerKind) {
    EXPECT_EQ(Primitives::Shared(engine::PrimitiveType::Box), Primitives::Shared(engine::PrimitiveType::Box));
    EXPECT_NE(Primitives::Shared(engine::PrimitiveType::Box), Primitives::Shared(engine::PrimitiveType::Sphere));
}

}  // namespace
