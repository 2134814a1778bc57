// Rows and columns of children, and content sized to them.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class LayoutGroupTest : public test::UiFixture {
protected:
    // A child's rectangle from the container's top-left corner, canvas units, y down.
    glm::vec4 Placement(RectTransform& container, RectTransform& child) {
        glm::vec3 a[4], b[4];
        container.GetWorldCorners(a);
        child.GetWorldCorners(b);
        const float s = canvas->scaleFactor();
        // The result is x, y, width and height. Corner 0 is bottom left, 1 top left and 2 top
        // right, so the width comes from 1 to 2 and the height from 0 to 1.
        return {(b[1].x - a[1].x) / s, (a[1].y - b[1].y) / s, (b[2].x - b[1].x) / s, (b[1].y - b[0].y) / s};
    }
};

TEST_F(LayoutGroupTest, VerticalListGrowsToItsRows) {
    RectTransform& content = RectTransform::Create("content", &canvas->transform());
    // Anchored to both upper corners with no size of its own, the content is as wide as the
    // canvas, 1080 units. With the pivot on the upper edge it grows downwards only.
    content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content.SetPivot({0.5f, 1.f});
    content.SetSizeDelta({0.f, 0.f});
    auto* list = content.gameObject().AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(10.f);
    list->SetPadding({20.f, 20.f, 5.f, 15.f});
    // The group sets the widths and leaves the heights: the rows' own 300 gives way to 1080 - 20 -
    // 20 = 1040, while 100, 50 and 200 stay.
    list->SetChildControlSize(true, false);
    list->SetChildForceExpand(true, false);
    // The fitter takes the height from what the layout group on the same object prefers, so the
    // content needs both components.
    content.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (float h : {100.f, 50.f, 200.f}) {
        rows.push_back(&RectTransform::Create("row", &content.transform()));
        rows.back()->SetSizeDelta({300.f, h});
    }
    LayoutPass::Run(content);
    // Top padding, the rows, two gaps of 10 and bottom padding: 390 in all.
    EXPECT_FLOAT_EQ(content.size().y, 5.f + 350.f + 20.f + 15.f);
    EXPECT_EQ(Placement(content, *rows[0]), glm::vec4(20.f, 5.f, 1040.f, 100.f));
    // Each row starts one spacing below the end of the last: 5 + 100 + 10 = 115, then 115 + 50 +
    // 10 = 175.
    EXPECT_EQ(Placement(content, *rows[1]), glm::vec4(20.f, 115.f, 1040.f, 50.f));
    EXPECT_EQ(Placement(content, *rows[2]), glm::vec4(20.f, 175.f, 1040.f, 200.f));
    // The list hangs from the top of the canvas.
    glm::vec3 corners[4];
    content.GetWorldCorners(corners);
    // World corners are in screen pixels with y up, so 960 is the upper edge of the screen.
    EXPECT_FLOAT_EQ(corners[1].y, 960.f);
}

TEST_F(LayoutGroupTest, HorizontalRowAlignsAndExpands) {
    struct Case {
        TextAnchor alignment;
        bool expand;
        // Centred, the first child starts at (1000 - 310) / 2 = 345 and the second at 345 + 100 +
        // 10 = 455. Expanded, the first slot is 100 + 345 = 445 wide, so the second starts at 455
        // as well, but the first stays at 0.
        float firstX, secondX;
    };
    // A 1000-unit row holding 100 and 200 with 10 between: 310 used.
    const Case cases[] = {
        {TextAnchor::UpperLeft, false, 0.f, 110.f},
        {TextAnchor::MiddleCenter, false, 345.f, 455.f},
        {TextAnchor::UpperRight, false, 690.f, 800.f},
        // Spare room shared by the slots: 345 each, children at their slot's left.
        {TextAnchor::UpperLeft, true, 0.f, 455.f},
    };
    for (const Case& c : cases) {
        RectTransform& row = RectTransform::Create("row", &canvas->transform());
        row.SetSizeDelta({1000.f, 300.f});
        auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(10.f);
        group->SetChildAlignment(c.alignment);
        // Only the width is expanded; the second flag, for the height, stays off.
        group->SetChildForceExpand(c.expand, false);
        RectTransform& a = RectTransform::Create("a", &row.transform());
        a.SetSizeDelta({100.f, 50.f});
        RectTransform& b = RectTransform::Create("b", &row.transform());
        b.SetSizeDelta({200.f, 50.f});
        LayoutPass::Run(row);
        EXPECT_FLOAT_EQ(Placement(row, a).x, c.firstX) << static_cast<int>(c.alignment) << c.expand;
        EXPECT_FLOAT_EQ(Placement(row, b).x, c.secondX) << static_cast<int>(c.alignment) << c.expand;
        // Across the row the alignment counts too: (300 - 50) / 2 = 125.
        if (c.alignment == TextAnchor::MiddleCenter) {
            EXPECT_FLOAT_EQ(Placement(row, a).y, 125.f);
        }
        // The preferred width is the space the children need, so neither alignment nor expanding
        // changes it.
        EXPECT_FLOAT_EQ(group->preferredWidth(), 310.f);
        GameObject::DestroyImmediate(&row.gameObject());
    }
}

}  // namespace
