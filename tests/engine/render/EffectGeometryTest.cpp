/*
 * Checks the vertices and indices built for lines, sprites and text as seen by a given viewer. The
 * tests use a fixed top-down view, so something that faces the viewer lies flat in the XZ plane
 * and can be checked by a single coordinate. Each Add call appends to the fixture's shared
 * geometry, and the line and text tests use the index range it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/ui/Font.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::gl::EffectGeometry;
using engine::gl::ViewBasis;

// A viewer high above, looking straight down with +Z up the screen.
const ViewBasis kTopDown{{0.f, 20.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, -1.f, 0.f}};

class EffectGeometryTest : public test::CoreFixture {
protected:
    // x extent of the vertices of a range.
    std::pair<float, float> SpanX(const engine::gl::IndexRange& range) const {
        // The range is a slice of the index buffer, so each vertex is reached through its index.
        // An empty range returns the inverted start values, whose negative width fails the
        // caller's width check.
        float lo = 1e9f, hi = -1e9f;
        for (uint32_t i = range.first; i < range.first + range.count; ++i) {
            const float x = geometry.vertices()[geometry.indices()[i]].position.x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return {lo, hi};
    }
    // Keeps growing until Clear is called, so vertex counts in a test cover everything added so
    // far.
    EffectGeometry geometry;
};

TEST_F(EffectGeometryTest, LinesBecomeRibbonsOfTheirWidthFacingTheViewer) {
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    line->SetPositions(points);
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    const auto range = geometry.AddLine(*line, kTopDown);
    // Three points make two segments of six indices each. The quads share the middle pair of
    // vertices, so there are 6 vertices rather than 8.
    ASSERT_EQ(range.count, 12u);  // two quads
    const auto& v = geometry.vertices();
    ASSERT_EQ(v.size(), 6u);
    // Vertices come in pairs, one for each side of the ribbon at a point. The widths expected are
    // 0.2, 0.4 and 0.6, since the middle point lies halfway between the start and end width.
    for (size_t i = 0; i < 3; ++i) {
        const glm::vec3 across = v[2 * i + 1].position - v[2 * i].position;
        EXPECT_NEAR(std::abs(across.y), 0.f, 1e-5f) << "seen from above the ribbon lies flat";
        EXPECT_NEAR(glm::length(across), 0.2f + 0.2f * static_cast<float>(i), 1e-5f) << "width at point " << i;
    }
}

TEST_F(EffectGeometryTest, BillboardSpritesTurnToTheViewerAndFixedOnesKeepTheirPlane) {
    auto* sprite = engine::GameObject::Create("Icon")->AddComponent<engine::SpriteRenderer>();
    sprite->size = {2.f, 1.f};
    sprite->billboard = true;
    geometry.AddSprite(*sprite, kTopDown);
    // The same sprite is added a second time with the flag off: vertices 0 to 3 belong to the
    // billboard and 4 to 7 to the fixed one, which stays in the object's XY plane at z = 0.
    sprite->billboard = false;
    geometry.AddSprite(*sprite, kTopDown);
    const auto& v = geometry.vertices();
    ASSERT_EQ(v.size(), 8u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i].position.y, 0.f, 1e-6f) << "billboard corner " << i;
    for (int i = 4; i < 8; ++i) EXPECT_NEAR(v[i].position.z, 0.f, 1e-6f) << "fixed corner " << i;
    // Corners 0 and 3 must share a long edge: the width is 2, while the short side would give 1
    // and the diagonal about 2.24.
    EXPECT_NEAR(glm::distance(v[0].position, v[3].position), 2.f, 1e-5f);
}

TEST_F(EffectGeometryTest, TextIsAlignedOnTheObjectsOrigin) {
    const engine::Font& font = engine::Font::Default();
    if (!font.loaded()) GTEST_SKIP() << "the interface font is not installed (fonts-dejavu-core)";
    auto* text = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
    text->text = "Hello";
    text->characterSize = 1.f;
    struct Case {
        engine::TextAlignment alignment;
        bool leftOfOrigin, rightOfOrigin;
    };
    // The flags say whether the text reaches more than 0.5 to that side of the origin. Text wider
    // than 1.5, when centred, extends at least 0.75 each way and sets both. For left or right
    // alignment the margin of 0.5 absorbs a small overhang of the glyphs at the origin.
    const Case cases[] = {{engine::TextAlignment::Left, false, true},
                          {engine::TextAlignment::Center, true, true},
                          {engine::TextAlignment::Right, true, false}};
    for (const Case& c : cases) {
        geometry.Clear();
        text->alignment = c.alignment;
        // The new alignment has to take effect on this call, as the same text object is reused in
        // each pass.
        const auto [lo, hi] = SpanX(geometry.AddText(*text, font, kTopDown));
        EXPECT_EQ(lo < -0.5f, c.leftOfOrigin) << static_cast<int>(c.alignment);
        EXPECT_EQ(hi > 0.5f, c.rightOfOrigin) << static_cast<int>(c.alignment);
        EXPECT_GT(hi - lo, 1.5f) << "five letters of a one-metre em";
    }
}

}  // namespace
