/*
 * These tests check the bookkeeping of a mesh, with no scene needed: its version rises on every
 * change tried, bad input throws without altering it, and its arrays stay consistent with the
 * vertex count. Vertices are set before triangles throughout, because indices are checked against
 * the vertices present.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <stdexcept>
#include <vector>

#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;

TEST(Mesh, EveryChangeRaisesTheVersionAndCopiesGetTheirOwnId) {
    Mesh mesh("Cone");
    const std::vector<glm::vec3> v{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const std::vector<uint32_t> t{0, 1, 2};
    uint32_t last = mesh.version();
    // The baseline moves up after each check, so every step must raise the version by itself and
    // cannot pass on an earlier rise.
    const auto expectRaised = [&](const char* what) {
        EXPECT_GT(mesh.version(), last) << what;
        last = mesh.version();
    };
    mesh.SetVertices(v);
    expectRaised("vertices");
    mesh.SetTriangles(t);
    expectRaised("triangles");
    mesh.RecalculateBounds();
    expectRaised("bounds");
    mesh.Clear();
    expectRaised("clear");
    Mesh copy(mesh);
    EXPECT_NE(copy.id(), mesh.id());
}

TEST(Mesh, BadTrianglesAreRefusedAndLeaveTheMeshAlone) {
    Mesh mesh("Quad");
    const std::vector<glm::vec3> v{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    mesh.SetVertices(v);
    const std::vector<uint32_t> good{0, 1, 2};
    mesh.SetTriangles(good);
    // With three vertices the valid indices are 0 to 2, so 3 is the first one refused.
    const std::vector<uint32_t> outOfRange{0, 1, 3};
    const std::vector<uint32_t> notTriples{0, 1};
    EXPECT_THROW(mesh.SetTriangles(outOfRange), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(notTriples), std::invalid_argument);
    EXPECT_EQ(mesh.triangles(), good);
    // Colours must match the vertices one for one; two for three vertices is refused.
    const std::vector<glm::vec4> twoColours(2, glm::vec4(1.f));
    EXPECT_THROW(mesh.SetColors(twoColours), std::invalid_argument);
}

TEST(Mesh, NormalsFollowTheWindingAndShrinkingDropsStaleArrays) {
    Mesh mesh;
    // Two triangles of a floor square, clockwise seen from above.
    const std::vector<glm::vec3> v{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    const std::vector<uint32_t> t{0, 1, 2, 0, 2, 3};
    mesh.SetVertices(v);
    mesh.SetTriangles(t);
    mesh.RecalculateNormals();
    // For the first triangle the edges (0,0,1) and (1,0,1) have the cross product (0,1,0), so
    // clockwise from above means facing up.
    for (const glm::vec3& n : mesh.normals()) EXPECT_NEAR(glm::distance(n, glm::vec3(0, 1, 0)), 0.f, 1e-6f);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().center, glm::vec3(0.5f, 0.f, 0.5f));

    const std::vector<glm::vec3> fewer{{0, 0, 0}, {0, 0, 1}};
    // Going from four vertices to two leaves four stale normals and triangles that use indices 2
    // and 3, so both arrays must be emptied.
    mesh.SetVertices(fewer);
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.triangles().empty()) << "triangles that point past the new vertices go";
}

}  // namespace
