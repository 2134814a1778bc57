// Buttons pressed by name through Input and the EventSystem.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class ButtonTest : public test::UiFixture {};

TEST_F(ButtonTest, PressByNameRunsEachListenerOnce) {
    Button& ok = MakeButton("ok", {0.f, 0.f});
    Button& other = MakeButton("other", {0.f, 400.f});
    int first = 0, second = 0, others = 0;
    ok.onClick.AddListener([&] { ++first; });
    ok.onClick.AddListener([&] { ++second; });
    other.onClick.AddListener([&] { ++others; });

    ASSERT_TRUE(test::ui::Press(*scene, "ok", stepper()));
    // The extra frames would show a click that arrives late or is repeated.
    Step(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(others, 0);
    // The result tells whether a button of that name was found; a found button that is covered
    // still gives true, as a later test shows.
    EXPECT_FALSE(test::ui::Press(*scene, "missing", stepper()));
}

TEST_F(ButtonTest, NoClickWhenNotInteractableHiddenBlockedOrCovered) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; what they need
        // comes in as arguments.
        void (*setUp)(Button& target, test::UiFixture& fixture);
    };
    const Case cases[] = {
        {"not interactable", [](Button& b, test::UiFixture&) { b.SetInteractable(false); }},
        {"inside a non-interactable group",
         [](Button& b, test::UiFixture&) { b.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }},
        {"inside a group that lets raycasts through",
         [](Button& b, test::UiFixture&) { b.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"on an inactive parent", [](Button& b, test::UiFixture&) { b.transform().parent()->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra parent gives the inactive case something to switch off without touching the
        // canvas, which the other cases need too.
        RectTransform& holder = RectTransform::Create("holder", &canvas->transform());
        holder.Stretch();
        auto& rt = Box("target", {0.f, 0.f}, {200.f, 100.f}, &holder.transform());
        Button& button = *rt.gameObject().AddComponent<Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        c.setUp(button, *this);
        // The tap is aimed at a point on the screen and not at the button by name, so it is the
        // same for a target that is hidden or lets raycasts through.
        test::ui::Tap(test::ui::ScreenCenter(rt), stepper());
        EXPECT_EQ(clicks, 0);
        // Removing the holder takes the target along, so only one target stands at the centre in
        // each case.
        GameObject::DestroyImmediate(&holder.gameObject());
    }
}

TEST_F(ButtonTest, WidgetOnTopTakesThePress) {
    Button& below = MakeButton("below", {0.f, 0.f});
    int clicks = 0;
    below.onClick.AddListener([&] { ++clicks; });
    // Centred at x 50 and 400 wide, the cover spans -150 to 250 and so lies over the button's
    // centre, where the press lands.
    Box("cover", {50.f, 0.f}, {400.f, 300.f});  // later sibling: drawn over the button

    ASSERT_TRUE(test::ui::Press(*scene, "below", stepper()));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events->IsPointerOverUI(0));  // in the frame the finger lifts
    Step();
    EXPECT_FALSE(events->IsPointerOverUI(0));

    // A canvas sorted below does not win over this one, whatever its order of creation.
    auto* back = GameObject::Create("Back")->AddComponent<Canvas>();
    back->SetSortingOrder(-1);
    Box("backCover", {0.f, 0.f}, {1080.f, 1920.f}, &back->transform());
    // With the cover gone, only the sorting order decides between the button and the full-screen
    // box on the canvas created later.
    GameObject::Find("cover")->SetActive(false);
    ASSERT_TRUE(test::ui::Press(*scene, "below", stepper()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersRemovedByIdOrReplaced) {
    Button& b = MakeButton("b", {0.f, 0.f});
    std::string log;
    const int a = b.onClick.AddListener([&] { log += "a"; });
    b.onClick.AddListener([&] { log += "b"; });
    // A listener removing another during the call: the removed one does not run.
    int c = 0;
    // c is captured by reference because its id is known only once AddListener has returned. By
    // the time a press runs the lambda, c holds that id and the listener removes itself.
    c = b.onClick.AddListener([&] {
        log += "c";
        b.onClick.RemoveListener(c);
    });
    EXPECT_TRUE(b.onClick.RemoveListener(a));
    // An id that is already removed gives false and changes nothing.
    EXPECT_FALSE(b.onClick.RemoveListener(a));
    ASSERT_TRUE(test::ui::Press(*scene, "b", stepper()));
    ASSERT_TRUE(test::ui::Press(*scene, "b", stepper()));
    // Listener a was removed before any press. The first press adds "bc", and the second only "b",
    // since c took itself off during the first.
    EXPECT_EQ(log, "bcb");

    // Assigning an empty event drops the listeners it held, so the next press adds "new" and no
    // further "b".
    b.onClick = UiEvent<>();
    b.onClick.AddListener([&] { log += "new"; });
    ASSERT_TRUE(test::ui::Press(*scene, "b", stepper()));
    EXPECT_EQ(log, "bcbnew");
    b.onClick.RemoveAllListeners();
    ASSERT_TRUE(test::ui::Press(*scene, "b", stepper()));
    EXPECT_EQ(log, "bcbnew");
}

TEST_F(ButtonTest, DraggingAListCancelsTheClickOfTheButtonInIt) {
    RectTransform& view = Box("view", {0.f, 0.f}, {600.f, 800.f});
    RectTransform& content = Box("content", {0.f, 0.f}, {600.f, 2000.f}, &view.transform());
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->SetContent(&content);
    RectTransform& row = Box("row", {0.f, 0.f}, {400.f, 100.f}, &content.transform());
    int clicks = 0;
    row.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    const float before = content.anchoredPosition().y;

    const glm::vec2 at = test::ui::ScreenCenter(row);
    Input::InjectPointerDown(0, at);
    Step();
    Input::InjectPointerMove(0, at + glm::vec2(0.f, 40.f));
    Step();
    // The canvas is 1080 x 1920 units on a 540 x 960 screen, so 40 pixels of finger travel are 80
    // units. The full distance counts, with nothing taken off for the drag threshold.
    EXPECT_NEAR(content.anchoredPosition().y - before, 80.f, 1e-3f);
    // The row has moved along with the finger, so the pointer is still over it when it lifts. It
    // is the drag, not a miss, that cancels the click.
    Input::InjectPointerUp(0, at + glm::vec2(0.f, 40.f));
    Step();
    EXPECT_EQ(clicks, 0);
    // Ends any movement left from the drag, so the row does not slide away under the next press.
    scroll->StopMovement();
    // A tap that stays put still clicks.
    ASSERT_TRUE(test::ui::Press(*scene, "row", stepper()));
    EXPECT_EQ(clicks, 1);
}

// Records the pointer events an object receives.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    // One word per event in order of arrival, so a single comparison checks the order and the
    // number of events.
    std::string events;
    glm::vec2 lastDelta{0.f};
    void OnPointerDown(PointerEventData&) override { events += "down "; }
    void OnPointerUp(PointerEventData&) override { events += "up "; }
    void OnDrag(PointerEventData& e) override {
        events += "drag ";
        lastDelta = e.delta;
    }
};

TEST_F(ButtonTest, EventsBubbleToTheNearestHandlerAndButtonTintsWhilePressed) {
    RectTransform& panel = Box("panel", {0.f, 0.f}, {600.f, 600.f});
    auto* recorder = panel.gameObject().AddComponent<Recorder>();
    // The label handles no pointer events itself, so those that hit it go up to the Recorder on
    // its parent.
    RectTransform& label = Box("label", {0.f, 0.f}, {100.f, 100.f}, &panel.transform());
    const glm::vec2 at = test::ui::ScreenCenter(label);

    Input::InjectPointerDown(3, at);
    Step();
    EXPECT_TRUE(events->IsPointerOverUI(3));
    Input::InjectPointerMove(3, at + glm::vec2(30.f, 0.f));  // beyond the drag threshold
    Step();
    // The label reaches 25 pixels from its centre, so the finger lifts outside it. The panel still
    // gets the event.
    Input::InjectPointerUp(3, at + glm::vec2(30.f, 0.f));
    Step();
    EXPECT_EQ(recorder->events, "down drag up ");
    // The delta is in screen pixels, not canvas units, and includes the part of the move spent on
    // reaching the threshold.
    EXPECT_EQ(recorder->lastDelta, glm::vec2(30.f, 0.f));

    // At y 700 the button is clear of the panel, whose upper edge is at 300.
    Button& b = MakeButton("tinted", {0.f, 700.f});
    Image* image = b.GetComponent<Image>();
    const glm::vec2 c = test::ui::ScreenCenter(RectTransform::Of(b.gameObject()));
    Input::InjectPointerDown(0, c);
    Step();
    EXPECT_EQ(image->tint(), b.colors().pressedColor);
    Input::InjectPointerUp(0, c);
    Step();
    EXPECT_EQ(image->tint(), b.colors().normalColor);
    b.SetInteractable(false);
    // The disabled tint is there at once, without a step, whereas the press and release tints are
    // read after the frame that handles the pointer.
    EXPECT_EQ(image->tint(), b.colors().disabledColor);
}

}  // namespace
