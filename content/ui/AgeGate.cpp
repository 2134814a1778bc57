// The age gate: a card over everything at first launch with an age slider,
// the chosen age and a confirm button that stays off until an age is set.
#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace content::ui {

using engine::RectTransform;

// Builds the card under the canvas and stores the parts the manager needs, namely the age text,
// slider, button and root, in its fields. The gate is left hidden, to be switched on through
// AgeGateUI.
void BuildAgeGate(game::UIManager& ui, engine::Transform& canvas) {
    ui.UseAgeGate = true;
    // Anchors from 0 to 1 stretch the root over the whole canvas, so the dark panel covers
    // everything at any screen size.
    RectTransform& root = Rect("AgeGateUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    Panel(root.gameObject(), {0.f, 0.f, 0.f, 0.85f}, false);
    RectTransform& card = Box("Card", root.transform(), {0.5f, 0.5f}, {920.f, 1000.f});
    Panel(card.gameObject(), kPanel);

    // The text rows hang from the card's top edge by offsets: -170 to -40 makes this one 130 high,
    // with 40 left free at each side. Moving a row means shifting both values.
    RectTransform& title = Rect("Title", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {40.f, -170.f}, {-40.f, -40.f});
    Label(title.gameObject(), "HOW OLD ARE YOU?", 72.f, kGold, true);
    RectTransform& why = Rect("Why", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {70.f, -360.f}, {-70.f, -190.f});
    Label(why.gameObject(), "We ask once, so that the ads you see suit your age.", 46.f, kMuted)->SetWrap(true);

    RectTransform& age = Rect("AgeText", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {40.f, -560.f}, {-40.f, -390.f});
    // Starts empty; the number is written through this field.
    ui.AgeText = Label(age.gameObject(), "", 130.f, kWhite, true);
    RectTransform& hint = Rect("Years", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {40.f, -630.f}, {-40.f, -560.f});
    Label(hint.gameObject(), "YEARS", 40.f, kMuted, true);

    RectTransform& track = Box("AgeSlider", card.transform(), {0.5f, 0.f}, {720.f, 44.f}, {0.f, 330.f});
    Panel(track.gameObject(), kNight);
    auto* slider = track.gameObject().AddComponent<engine::Slider>();
    RectTransform& fill = Rect("Fill", track.transform(), {0.f, 0.f}, {1.f, 1.f});
    // The fill lies over the track, so it ignores presses and lets them reach the slider.
    Panel(fill.gameObject(), kGold)->SetRaycastTarget(false);
    // The slider stretches the knob over the track's height: 52 more makes it round.
    RectTransform& handle = Box("Handle", track.transform(), {0.f, 0.5f}, {96.f, 52.f});
    // The circle comes out round because the track's 44 plus the handle's 52 equals its width of
    // 96.
    auto* knob = handle.gameObject().AddComponent<engine::Image>();
    knob->SetSprite(engine::Sprites::Get("circle"));
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    slider->SetRange(0.f, 100.f);
    // Limits the slider to whole years from 0 to 100.
    slider->SetWholeNumbers(true);
    ui.AgeSlider = slider;
    RectTransform& slide = Rect("Hint", card.transform(), {0.f, 0.f}, {1.f, 0.f}, {40.f, 220.f}, {-40.f, 290.f});
    Label(slide.gameObject(), "Slide to set your age", 40.f, kMuted);

    RectTransform& ok = Box("OK_Age_Btn", card.transform(), {0.5f, 0.f}, {440.f, 150.f}, {0.f, 130.f});
    ui.OK_Age_Btn = CaptionButton(ok, "OK", kGreen, 64.f);
    // The manager is captured by reference, so it must outlive the button.
    ui.OK_Age_Btn->onClick.AddListener([&ui] { ui.AgeGateOK(); });
    ui.AgeGateUI = &root.gameObject();
    root.gameObject().SetActive(false);
}

}  // namespace content::ui
