// The gift screens over the win screen: the gifts of a level with their
// rows, and the gift-progress panel with the reveal of a gift skin.
#include <string>

#include "content/ui/InterfaceSounds.h"
#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/GiftItemTemp.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// BuildGiftScreens registers the row builder under this key and BuildGiftScreen hands the same key
// to the manager, so both sides must keep reading this one constant.
constexpr const char* kGiftRowTemplate = "GiftItemTemp";
constexpr float kGiftRowHeight = 170.f;

// Works as the template's builder: it is handed a root object and fills it, touching neither the
// canvas nor the manager. The icon and the empty label are stored in the row component, so whoever
// fills a row needs only that component.
void BuildGiftRow(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta({700.f, kGiftRowHeight});
    Panel(root, kPanelLight);
    auto* row = root.AddComponent<game::GiftItemTemp>();
    // The icon is centred 110 units from the left edge, so it covers 50 to 170. The text below
    // starts at 210, which leaves a gap of 40.
    RectTransform& icon = Box("Icon", rect.transform(), {0.f, 0.5f}, {120.f, 120.f}, {110.f, 0.f});
    row->Icon = Icon(icon.gameObject(), "gift");
    RectTransform& text = Rect("info_txt", rect.transform(), {0.f, 0.f}, {1.f, 1.f}, {210.f, 0.f}, {-40.f, 0.f});
    row->info_txt = Label(text.gameObject(), "", 72.f, kWhite, true);
    row->info_txt->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// The gift screen: a card listing what a level gave (GiftUI, over a dimmed
// screen) under a glowing present (GiftObjUI).
void BuildGiftScreen(game::UIManager& ui, engine::Transform& canvas) {
    RectTransform& screen = Rect("GiftUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    Panel(screen.gameObject(), kDim, false);
    auto* fade = screen.gameObject().AddComponent<engine::Animation>();
    // The clip sits on the full-screen object, so the dimming and the card fade in as one over a
    // quarter of a second.
    fade->AddClip(AlphaClip("show", 0.f, 1.f, 0.25f));
    fade->SetUseUnscaledTime(true);  // the win's slow motion does not slow the screens
    ui.GiftUI = fade;
    RectTransform& card = Box("Card", screen.transform(), {0.5f, 0.5f}, {860.f, 900.f}, {0.f, -140.f});
    Panel(card.gameObject(), kPanel);
    // The card has an Animation of its own so that its pop runs beside the screen's fade. It is
    // set to play by itself, so the manager is given no pointer to it.
    auto* pop = card.gameObject().AddComponent<engine::Animation>();
    pop->AddClip(engine::AnimationClips::Show("show", 0.3f));
    pop->SetPlayAutomatically(true);
    pop->SetUseUnscaledTime(true);
    RectTransform& title = Box("Title", card.transform(), {0.5f, 1.f}, {760.f, 130.f}, {0.f, -100.f});
    Label(title.gameObject(), "GIFTS!", 90.f, kGold, true);
    // The insets leave 860 - 160 = 700 units of width, the width of a gift row, and 900 - 240 -
    // 190 = 470 of height. With the padding of 10 at top and bottom, 450 remain, and two rows with
    // their gap take 170 + 24 + 170 = 364.
    RectTransform& content =
        Rect("GiftItemTemp_Content", card.transform(), {0.f, 0.f}, {1.f, 1.f}, {80.f, 240.f}, {-80.f, -190.f});
    auto* column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24.f);
    column->SetPadding(engine::RectOffset{0.f, 0.f, 10.f, 10.f});
    // The first flag is the width, the second the height. The column stretches rows sideways but
    // leaves their height alone, so the 170 set in BuildGiftRow is what spaces them.
    column->SetChildControlSize(true, false);
    column->SetChildForceExpand(true, false);
    ui.GiftItemTemp_Content = &content;
    ui.GiftItemTemp_Template = kGiftRowTemplate;

    // The present hangs on the canvas, not on the GiftUI screen, so hiding the screen does not
    // hide it. Being made later it draws in front: its bottom edge is at 480 - 190 = 290 and the
    // card's top at -140 + 450 = 310, so it overlaps the card by 20 units.
    RectTransform& present = Box("GiftObjUI", canvas, {0.5f, 0.5f}, {380.f, 380.f}, {0.f, 480.f});
    // Anchors outside 0 to 1 reach past the parent: 1.4 times 380 gives a glow 532 units wide. It
    // is made before the box so that it stays behind it.
    RectTransform& glow = Rect("Glow", present.transform(), {-0.2f, -0.2f}, {1.2f, 1.2f});
    Icon(glow.gameObject(), "circle", {kGold.r, kGold.g, kGold.b, 0.25f})->SetRaycastTarget(false);
    RectTransform& box = Rect("Box", present.transform(), {0.f, 0.f}, {1.f, 1.f});
    Icon(box.gameObject(), "gift")->SetRaycastTarget(false);
    auto* presentAnim = present.gameObject().AddComponent<engine::Animation>();
    presentAnim->AddClip(engine::AnimationClips::Show("show", 0.45f));
    presentAnim->SetUseUnscaledTime(true);
    ui.GiftObjUI = presentAnim;

    RectTransform& close = Box("close_GiftUI_btn", card.transform(), {0.5f, 0.f}, {480.f, 150.f}, {0.f, 120.f});
    // Both halves of the screen have to go together, since neither is the parent of the other. The
    // lambda captures the array by value because the local one is gone by the time of a click; the
    // objects themselves must live as long as the button does.
    engine::GameObject* shown[] = {&screen.gameObject(), &present.gameObject()};
    CaptionButton(close, "COLLECT", kGreen, 60.f)->onClick.AddListener([shown] {
        for (engine::GameObject* object : shown) object->SetActive(false);
    });
    // Both start hidden, and showing the gift screen means activating the two of them.
    screen.gameObject().SetActive(false);
    present.gameObject().SetActive(false);
}

// The gift-progress panel: a bar of tenths towards the next gift skin, its reveal and OK.
void BuildGiftProgress(game::UIManager& ui, engine::Transform& canvas) {
    // Builds the panel in its waiting state: an empty bar, the wrapped present in view, and the
    // reveal and the OK button switched off. What has to change later is stored in the manager's
    // fields.
    RectTransform& panel = Rect("GiftProgressUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    Panel(panel.gameObject(), kDim, false);
    auto* anim = panel.gameObject().AddComponent<engine::Animation>();
    anim->AddClip(AlphaClip("show", 0.f, 1.f, 0.25f));
    anim->SetUseUnscaledTime(true);
    ui.GiftProgressUI = anim;
    RectTransform& card = Box("Card", panel.transform(), {0.5f, 0.5f}, {900.f, 1100.f});
    Panel(card.gameObject(), kPanel);
    RectTransform& title = Box("Title", card.transform(), {0.5f, 1.f}, {800.f, 120.f}, {0.f, -100.f});
    Label(title.gameObject(), "NEXT GIFT SKIN", 76.f, kGold, true);

    // The reveal: the rarity frame and the won skin's picture pop in together.
    // Until a skin is won its place holds a wrapped present.
    RectTransform& waiting = Box("Mystery", card.transform(), {0.5f, 1.f}, {400.f, 400.f}, {0.f, -430.f});
    Panel(waiting.gameObject(), kNight);
    RectTransform& wrapped = Rect("Icon", waiting.transform(), {0.15f, 0.15f}, {0.85f, 0.85f});
    Icon(wrapped.gameObject(), "gift", {1.f, 1.f, 1.f, 0.35f});
    RectTransform& mark = Rect("Mark", waiting.transform(), {0.f, 0.f}, {1.f, 1.f});
    Label(mark.gameObject(), "?", 200.f, kWhite, true);
    // Same size and place as the wrapped present, and made after it, so an active reveal draws
    // over the present without the present being switched off.
    RectTransform& reveal = Box("Icon_Reveal_ProgressUI", card.transform(), {0.5f, 1.f}, {400.f, 400.f}, {0.f, -430.f});
    RectTransform& slot = Rect("Slot", reveal.transform(), {0.f, 0.f}, {1.f, 1.f});
    Panel(slot.gameObject(), kNight);
    // The index ties a rarity to its colour and to its place in classTypes_GiftProgressUI, so the
    // two orders must stay the same. Rays are made before their own frame and reach a quarter past
    // each side, 600 units around a frame of 400, so they show around its edge.
    for (int k = 0; k < 4; ++k) {
        RectTransform& rays = Rect("RayFrame_" + std::to_string(k), reveal.transform(), {-0.25f, -0.25f}, {1.25f, 1.25f});
        Icon(rays.gameObject(), "circle", {kClassColors[k].r, kClassColors[k].g, kClassColors[k].b, 0.35f});
        RectTransform& frame = Rect("Frame_" + std::to_string(k), reveal.transform(), {0.f, 0.f}, {1.f, 1.f});
        Panel(frame.gameObject(), kClassColors[k]);
        ui.classTypes_GiftProgressUI.push_back({&frame.gameObject(), &rays.gameObject()});
    }
    // Made after the loop so that the picture lies over the frames. A tenth is left free on each
    // side, 320 units of 400, and the frame's colour stays visible as a border.
    RectTransform& icon = Rect("icon_GiftProgressUI", reveal.transform(), {0.1f, 0.1f}, {0.9f, 0.9f});
    ui.icon_GiftProgressUI = Icon(icon.gameObject(), "gift");
    ui.Icon_Reveal_ProgressUI = reveal.gameObject().AddComponent<engine::Animation>();
    ui.Icon_Reveal_ProgressUI->AddClip(engine::AnimationClips::Show("show", 0.5f));
    ui.Icon_Reveal_ProgressUI->SetUseUnscaledTime(true);
    // Only the reveal object is switched off. Its frames and rays stay active inside it, and they
    // appear with it unless they are switched off one by one.
    reveal.gameObject().SetActive(false);

    // Below the reveal: the gift waiting at the end of the bar.
    RectTransform& back = Box("BarBack", card.transform(), {0.5f, 0.f}, {700.f, 90.f}, {0.f, 390.f});
    Panel(back.gameObject(), kNight);
    RectTransform& fill = Rect("BarProgress_GiftProgressUI", back.transform(), {0.f, 0.f}, {1.f, 1.f}, {8.f, 8.f}, {-8.f, -8.f});
    // The rectangle keeps its full size of 684 by 74 and the fill amount decides how much of it is
    // drawn, from the left. An amount of 0.3 draws about 205 units. It starts at 0 to agree with
    // the "0%" label.
    ui.BarProgress_GiftProgressUI = Panel(fill.gameObject(), kGold, false);
    ui.BarProgress_GiftProgressUI->SetType(engine::Image::Type::Filled);
    ui.BarProgress_GiftProgressUI->SetFillMethod(engine::Image::FillMethod::Horizontal);
    ui.BarProgress_GiftProgressUI->SetFillOrigin(engine::Image::Left);
    ui.BarProgress_GiftProgressUI->SetFillAmount(0.f);
    // A sibling of the fill made after it, so the number draws on top and stays whole however
    // short the bar is.
    RectTransform& ratio = Rect("ratioProgressText_GiftProgressUI", back.transform(), {0.f, 0.f}, {1.f, 1.f});
    ui.ratioProgressText_GiftProgressUI = Label(ratio.gameObject(), "0%", 56.f, kWhite, true);
    RectTransform& present = Box("Gift", back.transform(), {1.f, 0.5f}, {150.f, 150.f}, {10.f, 10.f});
    Icon(present.gameObject(), "gift");
    RectTransform& hint = Box("Hint", card.transform(), {0.5f, 0.f}, {800.f, 70.f}, {0.f, 290.f});
    Label(hint.gameObject(), "Every 10 levels brings a new skin", 42.f, kMuted);

    RectTransform& ok = Box("OK_BTN_GiftProgressUI", card.transform(), {0.5f, 0.f}, {440.f, 150.f}, {0.f, 130.f});
    ui.OK_BTN_GiftProgressUI = CaptionButton(ok, "OK", kGreen, 64.f);
    // Switched off separately from the panel, so activating the panel alone does not bring up OK.
    // No listener is added here; the button is only handed to the manager.
    ok.gameObject().SetActive(false);
    panel.gameObject().SetActive(false);
}

}  // namespace

void BuildGiftScreens(game::UIManager& ui, engine::Transform& canvas) {
    // Building the interface again makes new screens, but the template belongs to the registry and
    // not to a screen, so it is registered only the first time.
    static bool registered = false;
    if (!registered) {
        engine::Templates::Register(kGiftRowTemplate, BuildGiftRow);
        registered = true;
    }
    // RegisterInterfaceSounds makes the clips with these two names, so it has to run before this
    // lookup.
    ui.OpenGift_SFX = engine::AudioClips::Get(kOpenGiftClip);
    ui.IconReveal_GiftProgressUI_SFX = engine::AudioClips::Get(kGiftRevealClip);
    BuildGiftScreen(ui, canvas);
    BuildGiftProgress(ui, canvas);
}

}  // namespace content::ui
