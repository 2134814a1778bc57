// The draw list: order of canvases and widgets, canvas-group alpha, clipping
// by scroll views.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

// Builds small widget trees, turns the scene into a draw list and checks what comes out and in
// which order. QuadColors reduces the list to one colour per quad, so the tests give their widgets
// distinct colours or alphas to tell them apart. The clipping test reads the batches directly,
// because the clip rectangle is stored there. The draw list is a member that successive builds
// reuse.
class UiRendererTest : public test::UiFixture {
protected:
    // The colour of each quad, in drawing order.
    std::vector<glm::vec4> QuadColors() {
        BuildUiDrawList(*scene, {540, 960}, list);
        std::vector<glm::vec4> out;
        // A quad takes six indices, two triangles. The colour at its first index stands for the
        // whole quad, which holds while its corners share one colour.
        for (size_t i = 0; i < list.indices.size(); i += 6) out.push_back(list.vertices[list.indices[i]].color);
        return out;
    }
    Image& Colored(const char* name, glm::vec4 color, Transform* parent) {
        Image* image = Box(name, {0.f, 0.f}, {100.f, 100.f}, parent).GetComponent<Image>();
        image->SetColor(color);
        return *image;
    }
    UiDrawList list;
};

TEST_F(UiRendererTest, CanvasesBySortOrderThenHierarchy) {
    const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), white(1);
    // This canvas is filled first yet expected last, so the sorting order must win over the order
    // of creation. Within the other canvas the walk goes depth first: parent, its child, then the
    // sibling.
    auto* top = GameObject::Create("Top")->AddComponent<Canvas>();
    top->SetSortingOrder(5);
    Colored("onTop", white, &top->transform());
    Image& parent = Colored("parent", red, &canvas->transform());
    Colored("child", green, &parent.transform());
    Colored("sibling", blue, &canvas->transform());
    EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{red, green, blue, white}));

    // Hidden objects, disabled graphics and disabled canvases draw nothing.
    parent.gameObject().SetActive(false);
    GameObject::Find("sibling")->GetComponent<Image>()->SetEnabled(false);
    top->SetEnabled(false);
    EXPECT_TRUE(QuadColors().empty());
}

TEST_F(UiRendererTest, CanvasGroupsMultiplyAlpha) {
    RectTransform& outer = RectTransform::Create("outer", &canvas->transform());
    outer.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform& inner = RectTransform::Create("inner", &outer.transform());
    auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Colored("image", glm::vec4(1.f, 1.f, 1.f, 0.8f), &inner.transform());
    // 0.8 * 0.5 * 0.5 = 0.2. Once the inner group ignores its parents, only its own factor is
    // left: 0.8 * 0.5 = 0.4. Halving a float is exact, so the colours can be compared with ==.
    EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{{1.f, 1.f, 1.f, 0.2f}}));
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(QuadColors(), (std::vector<glm::vec4>{{1.f, 1.f, 1.f, 0.4f}}));
    innerGroup->SetAlpha(0.f);
    // At zero alpha the quad is left out of the list, not added as a transparent one.
    EXPECT_TRUE(QuadColors().empty());
}

TEST_F(UiRendererTest, ScrollViewClipsItsContent) {
    RectTransform& view = Box("view", {0.f, 0.f}, {400.f, 200.f});
    RectTransform& content = Box("content", {0.f, 0.f}, {400.f, 1000.f}, &view.transform());
    view.gameObject().AddComponent<ScrollRect>()->SetContent(&content);
    Colored("outside", glm::vec4(1.f), &canvas->transform());
    BuildUiDrawList(*scene, {540, 960}, list);
    // The clip changes from none to the view's rectangle and back, which splits the three images
    // into three batches. A negative clip width means no clipping.
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_LT(list.batches[0].clip.z, 0.f);  // the view's own image
    // 400 x 200 units are 200 x 100 pixels from (170, 430), origin top-left.
    EXPECT_EQ(list.batches[1].clip, glm::vec4(170.f, 430.f, 200.f, 100.f));
    EXPECT_LT(list.batches[2].clip.z, 0.f);

    // Pointer hits outside the view do not reach the content under it.
    EXPECT_EQ(events->Raycast({200.f, 500.f}), &content.gameObject());
    // The content reaches from y 230 to 730 and so contains this point, but the view ends at 530.
    EXPECT_EQ(events->Raycast({200.f, 700.f}), nullptr);
}

}  // namespace
