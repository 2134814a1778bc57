// What an image puts in the draw list: filled fractions, nine slices.
#include <gtest/gtest.h>

#include "engine/ui/Sprites.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class ImageTest : public test::UiFixture {
protected:
    struct Extent {
        size_t triangles = 0;
        // The box starts inside out, so the first vertex replaces both ends. With nothing drawn it
        // stays that way and its values mean nothing.
        glm::vec2 min{1e9f}, max{-1e9f};
    };
    Extent Draw() {
        // The screen has half the canvas's 1080 x 1920 units, so one unit is half a pixel in the
        // numbers below. The list is kept in the fixture for tests that look at its vertices or
        // batches.
        BuildUiDrawList(*scene, {540, 960}, list);
        Extent e;
        e.triangles = list.indices.size() / 3;
        // Going by the indices counts only vertices that a triangle uses.
        for (uint32_t i : list.indices) {
            e.min = glm::min(e.min, list.vertices[i].position);
            e.max = glm::max(e.max, list.vertices[i].position);
        }
        return e;
    }
    UiDrawList list;
};

TEST_F(ImageTest, FillAmountCutsTheQuad) {
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        M method;
        int origin;
        bool clockwise;
        float amount;
        // A radial fill is a fan around the centre (270, 480) that gains a triangle for each
        // corner it passes. An eighth passes none and gives 1, a half passes two and gives 3,
        // three quarters pass three and give 4. The whole is a plain quad again, with 2.
        size_t triangles;
        // A horizontal quarter is 25 of 100 pixels, so 220 to 245. The radial eighth is a true
        // angle of 45 degrees: 25 pixels down from the centre it is also 25 to the left, at x 245,
        // well short of the corner at 220.
        glm::vec2 min, max;  // draw-list pixels, origin top-left
    };
    // 200 x 100 units in the middle of the screen: pixels 220..320 x 455..505.
    const Case cases[] = {
        {"left quarter", M::Horizontal, Image::Left, true, 0.25f, 2, {220, 455}, {245, 505}},
        {"right quarter", M::Horizontal, Image::Right, true, 0.25f, 2, {295, 455}, {320, 505}},
        {"bottom half", M::Vertical, Image::Bottom, true, 0.5f, 2, {220, 480}, {320, 505}},
        {"top half", M::Vertical, Image::Top, true, 0.5f, 2, {220, 455}, {320, 480}},
        {"empty", M::Horizontal, Image::Left, true, 0.f, 0, {}, {}},
        {"full", M::Horizontal, Image::Left, true, 1.f, 2, {220, 455}, {320, 505}},
        {"radial eighth from the bottom", M::Radial360, Image::RadialBottom, true, 0.125f, 1, {245, 480}, {270, 505}},
        {"radial quarter from the bottom", M::Radial360, Image::RadialBottom, true, 0.25f, 2, {220, 480}, {270, 505}},
        {"radial half from the bottom", M::Radial360, Image::RadialBottom, true, 0.5f, 3, {220, 455}, {270, 505}},
        {"radial half counter-clockwise", M::Radial360, Image::RadialBottom, false, 0.5f, 3, {270, 455}, {320, 505}},
        {"radial quarter from the top", M::Radial360, Image::RadialTop, true, 0.25f, 2, {270, 455}, {320, 480}},
        {"radial three quarters", M::Radial360, Image::RadialBottom, true, 0.75f, 4, {220, 455}, {320, 505}},
        {"radial whole", M::Radial360, Image::RadialBottom, true, 1.f, 2, {220, 455}, {320, 505}},
    };
    // One image serves all cases, so each pass sets all four fill properties and nothing is left
    // from the case before.
    Image* image = Box("bar", {0.f, 0.f}, {200.f, 100.f}).GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const Extent e = Draw();
        EXPECT_EQ(e.triangles, c.triangles);
        // An empty fill has no extent to compare.
        if (c.triangles == 0) continue;
        EXPECT_NEAR(e.min.x, c.min.x, 1e-3f);
        EXPECT_NEAR(e.min.y, c.min.y, 1e-3f);
        EXPECT_NEAR(e.max.x, c.max.x, 1e-3f);
        EXPECT_NEAR(e.max.y, c.max.y, 1e-3f);
    }
}

TEST_F(ImageTest, SlicedKeepsTheCornersAndStretchesTheMiddle) {
    const Sprite* panel = Sprites::Get("panel");
    ASSERT_NE(panel, nullptr);
    // The pixel positions below are worked out from this border, so a different sprite stops the
    // test here.
    ASSERT_EQ(panel->border, glm::vec4(32.f));
    Image* image = Box("panel", {0.f, 0.f}, {400.f, 200.f}).GetComponent<Image>();
    image->SetSprite(panel);
    image->SetType(Image::Type::Sliced);
    const Extent e = Draw();
    // Nine cells of two triangles each.
    EXPECT_EQ(e.triangles, 18u);
    // 400 x 200 units are 200 x 100 pixels from (170, 430); 32-unit borders are 16 pixels.
    std::vector<float> xs;
    for (const UiVertex& v : list.vertices) xs.push_back(v.position.x);
    // Columns of the slices: 170 + 16 = 186 and 370 - 16 = 354. The comparison is exact, which
    // works because these values have no rounding error.
    for (float x : {170.f, 186.f, 354.f, 370.f}) EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, &Sprites::atlas());

    // Smaller than its borders: the corners shrink to fit instead of overlapping.
    RectTransform::Of(image->gameObject()).SetSizeDelta({32.f, 200.f});
    const Extent small = Draw();
    EXPECT_NEAR(small.max.x - small.min.x, 16.f, 1e-3f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInside) {
    Image* image = Box("icon", {0.f, 0.f}, {400.f, 200.f}).GetComponent<Image>();
    image->SetSprite(Sprites::Get("star"));
    image->SetPreserveAspect(true);
    const Extent e = Draw();
    // The box is 200 x 100 pixels from x 170. The sprite fits as a square of 100, held by the
    // height, and is centred: 170 + 50 = 220.
    EXPECT_NEAR(e.max.x - e.min.x, 100.f, 1e-3f);
    EXPECT_NEAR(e.max.y - e.min.y, 100.f, 1e-3f);
    EXPECT_NEAR(e.min.x, 220.f, 1e-3f);
}

}  // namespace
