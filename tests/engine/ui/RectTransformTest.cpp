// Rectangle layout from anchors and offsets, and screen points in rectangles.
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Checks rectangle layout, the mapping from screen points to local points, and the canvas scale,
// with each test walking a table of cases. The first two tests build a fresh object per case under
// the fixture's canvas, set its layout, compare the result and destroy the object, so no state
// passes from one case to the next. The third reuses the one canvas and changes its match value
// and screen size. Expected pixels rest on the fixture's scale of 0.5 and on y growing upwards
// from the bottom of the screen.
class RectTransformTest : public test::UiFixture {};

TEST_F(RectTransformTest, LaysOutInsideTheParent) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        glm::vec2 worldMin, worldMax;  // screen pixels
    };
    // The parent is 1000 x 500 units centred on the 540 x 960 screen: pixels 20..520 x 355..605.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455}, {320, 505}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {200, 100}, {270, 430}, {370, 480}},
        {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {270, 480}, {370, 530}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 100}, {25, 545}, {75, 595}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 10}, {-40, -60}, {25, 375}, {505, 595}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {20, 355}, {520, 395}},
    };
    // Anchors are fractions of this parent, and sizeDelta is added to the span between them. In
    // "stretched with margins" the span is 1000 x 500, so the child is 960 x 440 units, or 480 x
    // 220 pixels. Its centre moves by (-10, 10) units to pixel (265, 485), which gives 25..505 x
    // 375..595.
    RectTransform& parent = RectTransform::Create("parent", &canvas->transform());
    parent.SetSizeDelta({1000.f, 500.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = RectTransform::Create("child", &parent.transform());
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        glm::vec3 corners[4];
        // Corner 0 is the bottom-left and corner 2 the top-right, so these two are enough to fix
        // an unrotated rectangle.
        rt.GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.worldMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.worldMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.worldMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.worldMax.y, 1e-3f);
        // Offsets describe the same rectangle.
        const glm::vec2 offMin = rt.offsetMin(), offMax = rt.offsetMax();
        // Both offsets are read before either is written, so the first setter cannot alter the
        // value given to the second. The exact comparisons below hold because the table uses whole
        // numbers and pivots of 0, 0.5 and 1, which bring no rounding.
        rt.SetOffsetMin(offMin);
        rt.SetOffsetMax(offMax);
        EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(rt.sizeDelta(), c.sizeDelta);
        GameObject::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(RectTransformTest, ScreenPointToLocalPointInRectangle) {
    struct Case {
        const char* what;
        float rotationZ, scale;
        glm::vec2 pivot, screenPoint;
        bool ok;
        glm::vec2 local;
        bool inside;
    };
    // A 200 x 100 rectangle whose pivot stands at canvas (100, 200): screen (320, 580).
    const Case cases[] = {
        {"at the pivot", 0, 1, {0.5f, 0.5f}, {320, 580}, true, {0, 0}, true},
        {"offset", 0, 1, {0.5f, 0.5f}, {330, 585}, true, {20, 10}, true},
        {"outside", 0, 1, {0.5f, 0.5f}, {380, 580}, true, {120, 0}, false},
        {"bottom-left pivot", 0, 1, {0, 0}, {325, 590}, true, {10, 20}, true},
        {"below a bottom-left pivot", 0, 1, {0, 0}, {325, 570}, true, {10, -20}, false},
        {"rotated a quarter turn", 90, 1, {0.5f, 0.5f}, {330, 585}, true, {10, -20}, true},
        {"scaled twice", 0, 2, {0.5f, 0.5f}, {330, 585}, true, {10, 5}, true},
        {"scaled to nothing", 0, 0, {0.5f, 0.5f}, {330, 585}, false, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = RectTransform::Create("rect", &canvas->transform());
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition({100.f, 200.f});
        rt.SetSizeDelta({200.f, 100.f});
        // Rotation and scale act about the pivot, so the pivot stays at screen (320, 580) in every
        // case. The point (330, 585) is (20, 10) units away from it. Undoing a quarter turn makes
        // that (10, -20), and undoing a scale of 2 makes it (10, 5).
        rt.transform().SetLocalRotation(Euler(0.f, 0.f, c.rotationZ));
        rt.transform().SetLocalScale(glm::vec3(c.scale));
        // A marker no case expects. With a scale of zero there is no inverse to apply, so the call
        // must return false and leave the output as it was.
        glm::vec2 local(-999.f);
        EXPECT_EQ(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.screenPoint, local), c.ok);
        if (c.ok) {
            EXPECT_NEAR(local.x, c.local.x, 1e-3f);
            EXPECT_NEAR(local.y, c.local.y, 1e-3f);
        } else {
            EXPECT_EQ(local, glm::vec2(-999.f));
        }
        EXPECT_EQ(rt.Contains(c.screenPoint), c.inside);
        GameObject::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(RectTransformTest, CanvasScalesByWidthHeightOrBlend) {
    struct Case {
        glm::ivec2 screen;
        float match, scale;
    };
    // At 1080 x 2400 the width ratio is 1 and the height ratio 2400 / 1920 = 1.25. A match of 0.5
    // expects their geometric mean, about 1.118, not the average 1.125. At 720 x 1280 both ratios
    // are 2/3, so the match value makes no difference.
    const Case cases[] = {
        {{540, 960}, 0.5f, 0.5f}, {{1080, 2400}, 0.f, 1.f}, {{1080, 2400}, 1.f, 1.25f},
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)}, {{720, 1280}, 0.3f, 2.f / 3.f},
    };
    for (const Case& c : cases) {
        canvas->SetMatchWidthOrHeight(c.match);
        canvas->UpdateLayout(glm::vec2(c.screen));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // Canvas units count from the screen's centre, so the far corner lies half the screen
        // width away, divided by the scale: 1080 * 0.5 / 1.25 = 432.
        EXPECT_NEAR(canvas->ScreenToCanvas(glm::vec2(c.screen)).x, c.screen.x * 0.5f / c.scale, 1e-3f);
    }
}

}  // namespace
