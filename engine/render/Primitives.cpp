/*
 * Builds meshes by collecting vertices and triangles in a Builder and handing the finished arrays
 * to a new Mesh. Each shape checks its sizes and counts first, throwing std::invalid_argument
 * before any geometry is made, then fills the builder and ends in Finish. Round solids describe
 * their profile as rows that Lathe sweeps around Y, with Cap closing flat ends; the box and the
 * flat shapes place their corners directly. Helpers append to the same builder, so they offset
 * their indices by what it already holds. Shared keeps one default-size mesh per kind.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Accumulates arrays and turns them into a mesh with bounds.
struct Builder {
    // The three vertex arrays stay parallel: entry i of each describes vertex i, which is why
    // vertices go in through Add.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> indices;

    uint32_t Add(glm::vec3 p, glm::vec3 n, glm::vec2 t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    // Front face when a, b, c run clockwise seen from the side n points to.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // a, b, c, d clockwise seen from the front.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Split along the a-c diagonal, so both halves keep the clockwise order of the quad.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUV(uv);
        mesh->SetTriangles(indices);
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Callers check counts before dividing by them, so 0 never reaches the s / segments steps.
void RequireSegments(const char* shape, int segments, int minimum) {
    if (segments < minimum)
        throw std::invalid_argument(fmt::format("Primitives > {} needs at least {} segments, got {}", shape, minimum, segments));
}

void RequirePositive(const char* shape, const char* what, float value) {
    // Negated so that NaN is refused too: comparisons with NaN are false, so a plain value <= 0
    // test would let it through.
    if (!(value > 0.f)) throw std::invalid_argument(fmt::format("Primitives > {} needs a positive {}, got {}", shape, what, value));
}

// A point on the unit circle in XZ; angle 0 is +Z and angles grow toward +X.
glm::vec3 Around(float radians) { return {std::sin(radians), 0.f, std::cos(radians)}; }

// Rows of rings around the Y axis from bottom to top: each row has a radius,
// a height and the normal's vertical part, so spheres, capsules and cylinder
// sides are one routine.
struct Row {
    float radius;
    float y;
    // Outward and vertical parts of the normal. Lathe normalises them, so only their ratio counts,
    // but they must not both be 0.
    float normalRadial;
    float normalY;
};

// Puts segments + 1 vertices on each row, then joins neighbouring rows with up to two triangles
// per segment. Rows must run bottom to top, or the faces turn inward, and there must be at least
// two, since v divides by rows.size() - 1. A 16-segment cylinder side is 2 rows of 17 vertices and
// 32 triangles.
void Lathe(Builder& b, const std::vector<Row>& rows, int segments) {
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    // The seam is stored twice, with u = 0 and with u = 1; sharing it would squeeze the whole
    // texture backwards into the last segment.
    const int columns = segments + 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * PI * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 dir = Around(a);
            const Row& row = rows[r];
            const glm::vec3 normal = glm::normalize(dir * row.normalRadial + glm::vec3(0.f, row.normalY, 0.f));
            // v follows the row number, not the height, so unevenly spaced rows still get equal
            // shares of the texture.
            b.Add(dir * row.radius + glm::vec3(0.f, row.y, 0.f), normal,
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(rows.size() - 1)});
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 16 segments, row 1 and segment 3 give lo = first + 20 and hi = first + 37, the
            // same column one row up.
            const uint32_t lo = first + static_cast<uint32_t>(r * columns + s);
            const uint32_t hi = lo + static_cast<uint32_t>(columns);
            // (lo, lo+1, hi+1) and (lo, hi+1, hi) run clockwise seen from
            // outside; the one that would collapse at a pole is left out.
            const bool bottomPole = rows[r].radius == 0.f;
            // The comparison is exact, so callers must pass a radius of exactly 0 at a pole; a
            // tiny remainder would keep the collapsed triangles.
            const bool topPole = rows[r + 1].radius == 0.f;
            if (!bottomPole) b.Triangle(lo, lo + 1, hi + 1);
            if (!topPole) b.Triangle(lo, hi + 1, hi);
        }
    }
}

// A flat disc at height y facing up (+Y) or down.
void Cap(Builder& b, float radius, float y, bool up, int segments) {
    const glm::vec3 n(0.f, up ? 1.f : -1.f, 0.f);
    // The cap gets its own rim vertices instead of reusing the side's, because its normals are
    // vertical; this keeps the edge sharp when lit.
    const uint32_t centre = b.Add({0.f, y, 0.f}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 dir = Around(2.f * PI * static_cast<float>(s) / static_cast<float>(segments));
        // Maps the disc to the circle inscribed in the texture: +X reaches u = 1 and +Z reaches v
        // = 1.
        b.Add(dir * radius + glm::vec3(0.f, y, 0.f), n, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(s);
        // Growing angles run clockwise seen from above, so the downward cap swaps its two rim
        // points.
        if (up)
            b.Triangle(centre, a, a + 1);
        else
            b.Triangle(centre, a + 1, a);
    }
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Box(glm::vec3 size) {
    RequirePositive("Box", "size", std::min({size.x, size.y, size.z}));
    Builder b;
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two axes (u to the right, v up, seen from outside).
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    // Each face has four vertices of its own, 24 in all, since a corner needs a different normal
    // on each of its three faces.
    for (const Face& f : faces) {
        // Componentwise products scale the unit axes to half sizes: size (2, 4, 6) gives the +X
        // face c = (1, 0, 0), u = (0, 0, 3) and v = (0, 2, 0).
        const glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        const uint32_t a = b.Add(c - u - v, f.n, {0, 0});
        const uint32_t bl = b.Add(c - u + v, f.n, {0, 1});
        const uint32_t cc = b.Add(c + u + v, f.n, {1, 1});
        const uint32_t d = b.Add(c + u - v, f.n, {1, 0});
        b.QuadFace(a, bl, cc, d);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Primitives::Plane(glm::vec2 size, int segments) {
    RequirePositive("Plane", "size", std::min(size.x, size.y));
    RequireSegments("Plane", segments, 1);
    Builder b;
    const int n = segments + 1;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float v = static_cast<float>(j) / static_cast<float>(segments);
            // size.y is the extent along Z here.
            b.Add({(u - 0.5f) * size.x, 0.f, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    for (int j = 0; j < segments; ++j)
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = static_cast<uint32_t>(j * n + i);
            // a + n is the neighbour one row toward +Z. With 1 segment the quad is 0, 2, 3, 1.
            b.QuadFace(a, a + static_cast<uint32_t>(n), a + static_cast<uint32_t>(n) + 1, a + 1);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(glm::vec2 size) {
    RequirePositive("Quad", "size", std::min(size.x, size.y));
    Builder b;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 n(0, 0, -1);
    const uint32_t a = b.Add({-h.x, -h.y, 0}, n, {0, 0});
    const uint32_t c = b.Add({-h.x, h.y, 0}, n, {0, 1});
    const uint32_t d = b.Add({h.x, h.y, 0}, n, {1, 1});
    const uint32_t e = b.Add({h.x, -h.y, 0}, n, {1, 0});
    b.QuadFace(a, c, d, e);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    RequirePositive("Cylinder", "radius", radius);
    RequirePositive("Cylinder", "height", height);
    RequireSegments("Cylinder", segments, 3);
    Builder b;
    const float h = height * 0.5f;
    Lathe(b, {{radius, -h, 1.f, 0.f}, {radius, h, 1.f, 0.f}}, segments);
    Cap(b, radius, h, true, segments);
    Cap(b, radius, -h, false, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    RequirePositive("Sphere", "radius", radius);
    RequireSegments("Sphere", segments, 3);
    RequireSegments("Sphere", rings, 2);
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) {
        const float polar = PI * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the bottom
        // std::sin(PI) in float is not exactly 0, so both poles are forced to 0 to satisfy Lathe's
        // pole test.
        const float s = r == 0 || r == rings ? 0.f : std::sin(polar);
        const float c = -std::cos(polar);
        // A sphere's unit normal is its surface point divided by the radius, so s and c serve for
        // both.
        rows.push_back({radius * s, radius * c, s, c});
    }
    Builder b;
    Lathe(b, rows, segments);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Primitives::Capsule(float radius, float height, int segments, int rings) {
    RequirePositive("Capsule", "radius", radius);
    RequireSegments("Capsule", segments, 3);
    RequireSegments("Capsule", rings, 1);
    if (height < 2.f * radius)
        throw std::invalid_argument(
            fmt::format("Primitives > Capsule height {} is shorter than its two caps ({})", height, 2.f * radius));
    // Radius 0.5 and height 2 put the centres at y = -0.5 and 0.5. At height = 2 x radius both are
    // 0 and the shape is a sphere.
    const float half = height * 0.5f - radius;  // centre of each hemisphere
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) {  // bottom hemisphere, pole to equator
        const float polar = 0.5f * PI * static_cast<float>(r) / static_cast<float>(rings);
        const float s = r == 0 ? 0.f : std::sin(polar);
        const float c = -std::cos(polar);
        rows.push_back({radius * s, -half + radius * c, s, c});
    }
    // The equator is added a second time at the upper centre; the band between the two equator
    // rows is the straight wall. With rings = 4 there are 10 rows.
    for (int r = 0; r <= rings; ++r) {  // top hemisphere, equator to pole
        const float polar = 0.5f * PI + 0.5f * PI * static_cast<float>(r) / static_cast<float>(rings);
        const float s = r == rings ? 0.f : std::sin(polar);
        const float c = -std::cos(polar);
        rows.push_back({radius * s, half + radius * c, s, c});
    }
    Builder b;
    Lathe(b, rows, segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Primitives::Cone(float radius, float height, int segments) {
    RequirePositive("Cone", "radius", radius);
    RequirePositive("Cone", "height", height);
    RequireSegments("Cone", segments, 3);
    const float h = height * 0.5f;
    // The side's normal leans up by the slope.
    const float slope = radius / height;
    Builder b;
    // The side moves inward by radius while rising by height, so (1, radius / height) is
    // perpendicular to it: -radius + height * radius / height = 0. The apex vertices share one
    // point but keep a normal per column.
    Lathe(b, {{radius, -h, 1.f, slope}, {0.f, h, 1.f, slope}}, segments);
    Cap(b, radius, -h, false, segments);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> Primitives::Ring(float innerRadius, float outerRadius, int segments) {
    RequirePositive("Ring", "inner radius", innerRadius);
    RequireSegments("Ring", segments, 3);
    if (!(outerRadius > innerRadius))
        throw std::invalid_argument(
            fmt::format("Primitives > Ring outer radius {} must exceed the inner radius {}", outerRadius, innerRadius));
    Builder b;
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 dir = Around(2.f * PI * t);
        b.Add(dir * innerRadius, {0, 1, 0}, {t, 0});
        b.Add(dir * outerRadius, {0, 1, 0}, {t, 1});
    }
    for (int s = 0; s < segments; ++s) {
        // Each step above added an inner vertex (even index) and an outer one (odd), so segment 1
        // joins 2, 3, 5 and 4.
        const uint32_t i = static_cast<uint32_t>(2 * s);
        b.QuadFace(i, i + 1, i + 3, i + 2);
    }
    return b.Finish("Ring");
}

std::shared_ptr<Mesh> Primitives::Fan(float angleDegrees, float radius, int segments) {
    RequirePositive("Fan", "radius", radius);
    RequireSegments("Fan", segments, 1);
    if (!(angleDegrees > 0.f && angleDegrees <= 360.f))
        throw std::invalid_argument(fmt::format("Primitives > Fan angle must be in (0, 360] degrees, got {}", angleDegrees));
    Builder b;
    b.Add({0, 0, 0}, {0, 1, 0}, {0.5f, 0.f});
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        // Centres the sweep on +Z: 90 degrees runs from -45 at t = 0 to +45 at t = 1. At 360 the
        // two ends meet at -Z.
        const float a = (t - 0.5f) * angleDegrees * Deg2Rad;
        b.Add(Around(a) * radius, {0, 1, 0}, {t, 1.f});
    }
    for (int s = 0; s < segments; ++s) b.Triangle(0, static_cast<uint32_t>(s + 1), static_cast<uint32_t>(s + 2));
    return b.Finish("Fan");
}

// Builds a kind on its first request and hands the same mesh to later callers, so changing it
// changes it for everyone who uses it.
std::shared_ptr<Mesh> Primitives::Shared(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
    // operator[] inserts a null pointer for a new kind, which marks it as not built yet.
    auto& slot = cache[type];
    if (!slot) {
        switch (type) {
            case PrimitiveType::Box: slot = Box(); break;
            case PrimitiveType::Plane: slot = Plane(); break;
            case PrimitiveType::Cylinder: slot = Cylinder(); break;
            case PrimitiveType::Sphere: slot = Sphere(); break;
            case PrimitiveType::Capsule: slot = Capsule(); break;
            case PrimitiveType::Cone: slot = Cone(); break;
            case PrimitiveType::Quad: slot = Quad(); break;
        }
    }
    return slot;
}

}  // namespace engine
