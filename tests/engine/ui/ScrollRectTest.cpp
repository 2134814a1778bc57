// Scroll views: normalized positions, dragging, inertia and clamping.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class ScrollRectTest : public test::UiFixture {
protected:
    // A 600 x 800 view whose content (top pivot, anchored at the view's top)
    // is 600 x `height` and starts at the top.
    ScrollRect& MakeView(float height) {
        RectTransform& view = Box("view", {0.f, 0.f}, {600.f, 800.f});
        content = &RectTransform::Create("content", &view.transform());
        content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({600.f, height});
        content->gameObject().AddComponent<Image>();
        auto* scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        return *scroll;
    }
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    ScrollRect& scroll = MakeView(2000.f);  // 1200 units hidden
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.f);
    struct Case {
        float normalized;
        float contentY;  // anchored position: how far the content is pushed up
    };
    const Case cases[] = {{0.f, 1200.f}, {0.5f, 600.f}, {1.f, 0.f}, {0.25f, 900.f}, {-1.f, 1200.f}, {2.f, 0.f}};
    for (const Case& c : cases) {
        scroll.SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), std::clamp(c.normalized, 0.f, 1.f), 1e-5f);
    }
    // Horizontal scrolling is off and the content is as wide as the view: nothing moves sideways.
    scroll.SetHorizontalNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    ScrollRect& scroll = MakeView(300.f);
    scroll.SetVerticalNormalizedPosition(0.f);
    content->SetAnchoredPosition({0.f, -150.f});  // pulled down: a gap at the top
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
}

TEST_F(ScrollRectTest, DragMovesContentAndStopsAtTheEnd) {
    ScrollRect& scroll = MakeView(2000.f);
    const glm::vec2 start = test::ui::ScreenCenter(RectTransform::Of(scroll.gameObject()));
    Input::InjectPointerDown(0, start);
    Step();
    // 100 pixels up is 200 canvas units; the first move crosses the drag threshold.
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointerMove(0, start + glm::vec2(0.f, 10.f * static_cast<float>(i)));
        Step();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 200.f, 1e-3f);
    EXPECT_GT(scroll.velocity().y, 0.f);
    // A long drag is held at the end: 1200 units hidden.
    Input::InjectPointerMove(0, start + glm::vec2(0.f, 900.f));
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, 1200.f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.f);
    Input::InjectPointerUp(0, start + glm::vec2(0.f, 900.f));
    Step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseThenStops) {
    ScrollRect& scroll = MakeView(6000.f);
    const glm::vec2 start = test::ui::ScreenCenter(RectTransform::Of(scroll.gameObject()));
    Input::InjectPointerDown(0, start);
    Step();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectPointerMove(0, start + glm::vec2(0.f, 20.f * static_cast<float>(i)));
        Step();
    }
    Input::InjectPointerUp(0, start + glm::vec2(0.f, 100.f));
    Step();
    const float released = content->anchoredPosition().y;
    Step(10);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    Step(600);
    EXPECT_EQ(scroll.velocity(), glm::vec2(0.f));
    const float rest = content->anchoredPosition().y;
    Step(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
    EXPECT_LE(rest, 5200.f);
}

}  // namespace
