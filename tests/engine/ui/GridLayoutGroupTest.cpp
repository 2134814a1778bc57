// Cell positions of a grid layout for a table of child counts, constraints,
// corners and alignments.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutPass.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class GridLayoutGroupTest : public test::UiFixture {
protected:
    // A child's top-left corner from the container's top-left, in canvas units, y down.
    glm::vec2 TopLeftIn(RectTransform& container, RectTransform& child) {
        // Of the four corners, index 1 is the top left one.
        glm::vec3 a[4], b[4];
        container.GetWorldCorners(a);
        child.GetWorldCorners(b);
        const float scale = canvas->scaleFactor();
        // World y points up, so the child's y is subtracted from the container's to get a distance
        // downwards. Dividing by the scale factor turns it back into canvas units.
        return {(b[1].x - a[1].x) / scale, (a[1].y - b[1].y) / scale};
    }
};

TEST_F(GridLayoutGroupTest, PlacesChildrenInCells) {
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    struct Case {
        int children;
        C constraint;
        // Zero goes with the flexible constraint, which has no count to set.
        int count;
        K corner;
        TextAnchor alignment;
        // Counts the active children only, in the order they were created.
        int index;
        // A step to the next column is 100 + 10 and to the next row 50 + 20. Child 4 in two
        // columns is in column 0 of row 2, so it is at (5, 7 + 2 * 70) = (5, 147). With two fixed
        // rows, six children make three columns, which puts child 4 in column 1 of row 1: (115,
        // 77). From the upper right corner child 0 takes the third column, 5 + 220 = 225.
        glm::vec2 topLeft;
    };
    // Container 1000 x 1000; cells 100 x 50, spacing 10 x 20, padding left 5, top 7.
    const Case cases[] = {
        {1, C::FixedColumnCount, 3, K::UpperLeft, TextAnchor::UpperLeft, 0, {5, 7}},
        {5, C::FixedColumnCount, 2, K::UpperLeft, TextAnchor::UpperLeft, 1, {115, 7}},
        {5, C::FixedColumnCount, 2, K::UpperLeft, TextAnchor::UpperLeft, 4, {5, 147}},
        {7, C::FixedColumnCount, 3, K::UpperLeft, TextAnchor::UpperLeft, 5, {225, 77}},
        {7, C::FixedColumnCount, 3, K::UpperLeft, TextAnchor::UpperLeft, 6, {5, 147}},
        {6, C::FixedRowCount, 2, K::UpperLeft, TextAnchor::UpperLeft, 4, {115, 77}},
        {3, C::FixedColumnCount, 3, K::UpperRight, TextAnchor::UpperLeft, 0, {225, 7}},
        {4, C::FixedColumnCount, 2, K::LowerLeft, TextAnchor::UpperLeft, 0, {5, 77}},
        // Two used columns of 210 units and one row of 50, centred in 995 x 993.
        {2, C::FixedColumnCount, 4, K::UpperLeft, TextAnchor::MiddleCenter, 1, {507.5f, 478.5f}},
        {1, C::FixedColumnCount, 3, K::UpperLeft, TextAnchor::LowerRight, 0, {900, 950}},
        // Flexible: nine columns of 110 fit in 995.
        {10, C::Flexible, 0, K::UpperLeft, TextAnchor::UpperLeft, 8, {885, 7}},
        {10, C::Flexible, 0, K::UpperLeft, TextAnchor::UpperLeft, 9, {5, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children, count " << c.count << ", index " << c.index);
        RectTransform& container = RectTransform::Create("grid", &canvas->transform());
        container.SetSizeDelta({1000.f, 1000.f});
        auto* grid = container.gameObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100.f, 50.f});
        grid->SetSpacing({10.f, 20.f});
        // The order is left, right, top, bottom. Right and bottom are zero, which is why the cell
        // aligned lower right ends exactly at 1000: it starts at (900, 950).
        grid->SetPadding({5.f, 0.f, 7.f, 0.f});
        grid->SetConstraint(c.constraint);
        if (c.count > 0) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children;
        for (int i = 0; i < c.children; ++i) children.push_back(&RectTransform::Create("cell", &container.transform()));
        // An inactive child takes no cell.
        RectTransform& hidden = RectTransform::Create("hidden", &container.transform());
        hidden.gameObject().SetActive(false);
        // Placed right after the first child, the hidden one would push every later child on by a
        // cell if it were counted.
        hidden.transform().SetSiblingIndex(1);

        LayoutPass::Run(container);
        const glm::vec2 at = TopLeftIn(container, *children[static_cast<size_t>(c.index)]);
        EXPECT_NEAR(at.x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(at.y, c.topLeft.y, 1e-3f);
        // The children were given no size of their own here; the grid sets them to the cell size.
        EXPECT_EQ(children[static_cast<size_t>(c.index)]->size(), glm::vec2(100.f, 50.f));
        GameObject::DestroyImmediate(&container.gameObject());
    }
}

TEST_F(GridLayoutGroupTest, PreferredSizeCoversTheRows) {
    RectTransform& container = RectTransform::Create("grid", &canvas->transform());
    // The container is far lower than its rows, so the preferred height below has to come from the
    // children and not from the present size.
    container.SetSizeDelta({1000.f, 10.f});
    auto* grid = container.gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100.f, 50.f});
    grid->SetSpacing({10.f, 20.f});
    grid->SetPadding({0.f, 0.f, 7.f, 3.f});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // Without children only the padding is left, 7 + 3, with no row and no spacing.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 10.f);
    for (int i = 0; i < 7; ++i) RectTransform::Create("cell", &container.transform());
    // Seven cells in three columns need three rows, the last one part filled, with two gaps
    // between them: 10 + 150 + 40 = 200.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 10.f + 3 * 50.f + 2 * 20.f);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 3 * 100.f + 2 * 10.f);
}

}  // namespace
