// The end-of-match screens: the win with its stars, coins and coin wheel, the
// revival offer with its countdown, and the loss. The win and the loss leave
// through GameManager::EndGame(0), which reloads into the lobby.
#include <cmath>
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

constexpr glm::vec4 kPurple{0.55f, 0.36f, 0.86f, 1.f};
constexpr glm::vec4 kBlue{0.25f, 0.55f, 0.95f, 1.f};
constexpr glm::vec4 kOrange{1.f, 0.58f, 0.16f, 1.f};

// Shared click handler of the win's continue and the loss's retry button. It does nothing when no
// GameManager exists.
void EndMatch() {
    if (game::GameManager::Instance) game::GameManager::Instance->EndGame(0.f);
}

// A dimmed full-screen layer with a centred card that pops in.
RectTransform& Card(engine::GameObject& screen, glm::vec2 size) {
    // The dim goes on the screen object itself, so it appears and vanishes with the screen, while
    // the pop animation sits on the card and leaves the dim still.
    Panel(screen, kDim, false);
    RectTransform& card = Box("Card", screen.transform(), {0.5f, 0.5f}, size);
    Panel(card.gameObject(), kPanel);
    auto* pop = card.gameObject().AddComponent<engine::Animation>();
    pop->AddClip(engine::AnimationClips::Show("show", 0.3f));
    pop->SetPlayAutomatically(true);
    return card;
}

// A ribbon across the top of a card with the screen's title.
void Ribbon(RectTransform& card, const std::string& title, glm::vec4 color) {
    const float height = 170.f;
    // Centred on the card's top edge: half of the 170 units stands above it and half below, and it
    // sticks out 30 units on both sides.
    RectTransform& ribbon = Rect("Ribbon", card.transform(), {0.f, 1.f}, {1.f, 1.f}, {-30.f, -height / 2.f},
                                 {30.f, height / 2.f});
    Panel(ribbon.gameObject(), color)->SetRaycastTarget(false);
    RectTransform& text = Rect("Title", ribbon.transform(), {0.f, 0.f}, {1.f, 1.f});
    Label(text.gameObject(), title, 84.f, kWhite, true);
}

// A filled disc sector from `from` down to `to` degrees (counter-clockwise from straight up).
void Sector(engine::Transform& dial, const std::string& name, float from, float to, float radius, glm::vec4 color) {
    // The box is twice the radius and centred on the bottom middle of the dial, so every sector
    // shares one centre there.
    RectTransform& rect = Box(name, dial, {0.5f, 0.f}, {2.f * radius, 2.f * radius});
    // The turn puts the image's top, where the fill begins, on the sector's left edge; the fill
    // then runs clockwise. For the x5 sector the image turns 75 degrees and fills (75 - 50) / 360,
    // about 0.069 of the circle. from must therefore be larger than to.
    rect.transform().SetLocalRotation(engine::Euler(0.f, 0.f, from));
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Sprites::Get("circle"));
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(engine::Image::RadialTop);
    image->SetFillClockwise(true);
    image->SetFillAmount((from - to) / 360.f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
}

// The coin wheel: a half dial of multiples with a swinging needle.
void BuildWheel(game::UIManager& ui, RectTransform& card) {
    constexpr float kRadius = 330.f;
    // The dial is as high as one radius, so its bottom edge is the diameter of the half circle.
    // Adding half the radius to the position places that edge 560 units above the card's bottom.
    RectTransform& dial = Box("LuckWheel", card.transform(), {0.5f, 0.f}, {2.f * kRadius, kRadius}, {0.f, 560.f + kRadius / 2.f});
    // Sized 36 units wider than the sectors, which leaves an 18 unit border. Filling half the
    // circle from the left keeps the part above the diameter.
    RectTransform& rim = Box("Rim", dial.transform(), {0.5f, 0.f}, {2.f * kRadius + 36.f, 2.f * kRadius + 36.f});
    auto* rimImage = Icon(rim.gameObject(), "circle", kNight);
    rimImage->SetType(engine::Image::Type::Filled);
    rimImage->SetFillMethod(engine::Image::FillMethod::Radial360);
    rimImage->SetFillOrigin(engine::Image::RadialLeft);
    rimImage->SetFillAmount(0.5f);
    struct Segment {
        float from, to;
        const char* label;
        glm::vec4 color;
    };
    // The shown multiples: the needle's angle picks the sector it points at.
    const Segment segments[] = {{75.f, 50.f, "x5", kOrange},
                                {50.f, 0.f, "x4", kGreen},
                                {0.f, -50.f, "x3", kBlue},
                                {-50.f, -75.f, "x2", kPurple}};
    for (const Segment& s : segments) {
        Sector(dial.transform(), std::string("Sector_") + s.label, s.from, s.to, kRadius, s.color);
        // Labels sit on the sector's middle angle at 70% of the radius. For x5 that is 62.5
        // degrees, giving about (-205, 107). The sine is negated because positive angles lean left
        // while x grows to the right.
        const float middle = glm::radians((s.from + s.to) * 0.5f);
        RectTransform& label = Box(std::string("Label_") + s.label, dial.transform(), {0.5f, 0.f}, {150.f, 90.f},
                                   {-std::sin(middle) * kRadius * 0.7f, std::cos(middle) * kRadius * 0.7f});
        Label(label.gameObject(), s.label, 62.f, kWhite, true);
    }
    // Covers the points of the sectors, so the dial reads as a band. It must come after the loop
    // to lie over them.
    RectTransform& hole = Box("Hole", dial.transform(), {0.5f, 0.f}, {220.f, 220.f});
    Icon(hole.gameObject(), "circle", kPanel);

    RectTransform& needle = Box("luck_wheel_indicator", dial.transform(), {0.5f, 0.f}, {34.f, kRadius + 10.f});
    // The pivot moves to the needle's foot, which then sits on the dial's centre. Turning the
    // needle swings it around the hub; with a pivot at its middle it would spin about itself.
    needle.SetPivot({0.5f, 0.f});
    Panel(needle.gameObject(), kWhite)->SetRaycastTarget(false);
    RectTransform& tip = Box("Tip", needle.transform(), {0.5f, 1.f}, {70.f, 70.f}, {0.f, -10.f});
    Icon(tip.gameObject(), "arrow_up", kWhite);
    // The rotating part is handed over as a RectTransform; the tip is its child and turns with it.
    ui.luck_wheel_indicator = &needle;
    RectTransform& hub = Box("Hub", dial.transform(), {0.5f, 0.f}, {90.f, 90.f});
    Icon(hub.gameObject(), "circle", kGold);
}

void BuildWin(game::UIManager& ui, engine::Transform& canvas) {
    RectTransform& win = Rect("WinUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.WinUI = &win.gameObject();
    RectTransform& card = Card(win.gameObject(), {940.f, 1540.f});
    Ribbon(card, "LEVEL COMPLETE", kGreen);
    // k - 1 spreads the slots at -250, 0 and 250, with the middle one larger and 30 units higher.
    for (int k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1.f) * 250.f;
        const float size = k == 1 ? 250.f : 200.f;
        RectTransform& slot = Box("StarSlot_" + std::to_string(k), card.transform(), {0.5f, 1.f}, {size, size},
                                  {x, k == 1 ? -250.f : -280.f});
        // A dark star stays in the slot as the empty place, and the gold one lies over it as a
        // child.
        Icon(slot.gameObject(), "star", {0.f, 0.f, 0.f, 0.35f});
        RectTransform& star = Rect("Star", slot.transform(), {0.f, 0.f}, {1.f, 1.f});
        Icon(star.gameObject(), "star", kGold);
        auto* pop = star.gameObject().AddComponent<engine::Animation>();
        // Later stars take longer to pop in, 0.35, 0.5 and 0.65 seconds, so they settle one after
        // another even if activated together.
        pop->AddClip(engine::AnimationClips::Show("show", 0.35f + 0.15f * static_cast<float>(k)));
        pop->SetPlayAutomatically(true);
        star.gameObject().SetActive(false);
        // Pushed from left to right, so the index in Stars is the position on the card. The stars
        // start inactive and are switched on through this vector.
        ui.Stars.push_back(&star.gameObject());
    }
    RectTransform& coins = Box("coin_WinUI_Text", card.transform(), {0.5f, 1.f}, {800.f, 130.f}, {0.f, -500.f});
    ui.coin_WinUI_Text = Label(coins.gameObject(), "<sprite name=gold> 0", 100.f, kWhite, true);
    RectTransform& hint = Box("WheelHint", card.transform(), {0.5f, 1.f}, {800.f, 70.f}, {0.f, -600.f});
    Label(hint.gameObject(), "Stop the needle to multiply your diamonds", 42.f, kMuted);

    BuildWheel(ui, card);

    RectTransform& ad = Box("ad_coin_WinUI_btn", card.transform(), {0.5f, 0.f}, {720.f, 180.f}, {0.f, 410.f});
    Panel(ad.gameObject(), kGreen);
    // The button is handed over without a listener, unlike continue_btn below, which gets its
    // handler here.
    ui.ad_coin_WinUI_btn = ad.gameObject().AddComponent<engine::Button>();
    RectTransform& adIcon = Box("Icon", ad.transform(), {0.f, 0.5f}, {110.f, 110.f}, {90.f, 0.f});
    Icon(adIcon.gameObject(), "play");
    RectTransform& adText = Rect("ad_coin_WinUI_Text", ad.transform(), {0.f, 0.f}, {1.f, 1.f}, {150.f, 0.f}, {-30.f, 0.f});
    ui.ad_coin_WinUI_Text = Label(adText.gameObject(), "<sprite name=gold> 0", 82.f, kWhite, true);
    auto* pulse = ad.gameObject().AddComponent<engine::Animation>();
    pulse->AddClip(engine::AnimationClips::Pulse("pulse", 0.9f, 0.05f));
    pulse->SetPlayAutomatically(true);

    RectTransform& next = Box("continue_btn", card.transform(), {0.5f, 0.f}, {480.f, 130.f}, {0.f, 175.f});
    ui.continue_btn = CaptionButton(next, "CONTINUE", kPanelLight, 56.f);
    ui.continue_btn->onClick.AddListener(EndMatch);
    win.gameObject().SetActive(false);
}

// Builds the revival offer and leaves it inactive. Unlike the win and the loss, it has no button
// that calls EndMatch: the life button asks the UIManager to revive, and the advertisement button
// is handed over without a listener.
void BuildSaveMe(game::UIManager& ui, engine::Transform& canvas) {
    RectTransform& offer = Rect("SaveMeUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.SaveMeUI = &offer.gameObject();
    // This animation fades the whole offer in and out and is started by clip name; the card's own
    // pop from Card() is a separate component on a child object.
    auto* anim = offer.gameObject().AddComponent<engine::Animation>();
    anim->AddClip(AlphaClip("SaveMe_Show_UI", 0.f, 1.f, 0.25f));
    anim->AddClip(AlphaClip("SaveMe_End_UI", 1.f, 0.f, 0.35f));
    ui.saveMe_anim = anim;
    RectTransform& card = Card(offer.gameObject(), {900.f, 1180.f});
    Ribbon(card, "REVIVE?", kOrange);

    // The countdown: a ring that empties over the offer's seconds around a heart.
    RectTransform& clock = Box("Countdown", card.transform(), {0.5f, 1.f}, {440.f, 440.f}, {0.f, -390.f});
    Icon(clock.gameObject(), "circle", kNight);
    RectTransform& bar = Rect("saveMe_Bar", clock.transform(), {0.f, 0.f}, {1.f, 1.f});
    ui.saveMe_Bar = Icon(bar.gameObject(), "circle", kGold);
    // The bar's rectangle is already square, so the image simply fills it and stays aligned with
    // the dark circle behind.
    ui.saveMe_Bar->SetPreserveAspect(false);
    ui.saveMe_Bar->SetType(engine::Image::Type::Filled);
    ui.saveMe_Bar->SetFillMethod(engine::Image::FillMethod::Radial360);
    ui.saveMe_Bar->SetFillOrigin(engine::Image::RadialTop);
    // Covers the middle 80% of the disc, so what remains visible of the draining bar is a ring 44
    // units wide.
    RectTransform& inner = Rect("Inner", clock.transform(), {0.1f, 0.1f}, {0.9f, 0.9f});
    Icon(inner.gameObject(), "circle", kPanel);
    RectTransform& heart = Rect("Heart", clock.transform(), {0.28f, 0.28f}, {0.72f, 0.72f});
    Icon(heart.gameObject(), "life", kRed);
    auto* beat = heart.gameObject().AddComponent<engine::Animation>();
    beat->AddClip(engine::AnimationClips::Pulse("pulse", 0.6f, 0.08f));
    beat->SetPlayAutomatically(true);

    RectTransform& owned = Box("Lives", card.transform(), {0.5f, 1.f}, {700.f, 90.f}, {0.f, -680.f});
    RectTransform& ownedIcon = Box("Icon", owned.transform(), {0.5f, 0.5f}, {80.f, 80.f}, {-150.f, 0.f});
    Icon(ownedIcon.gameObject(), "life", kRed);
    // Both texts are anchored to the vertical middle line of the strip and placed by offsets, so
    // icon, caption and number keep their spacing whatever the strip's width.
    RectTransform& ownedCaption = Rect("Caption", owned.transform(), {0.5f, 0.f}, {0.5f, 1.f}, {-90.f, 0.f}, {160.f, 0.f});
    Label(ownedCaption.gameObject(), "LIVES", 48.f, kMuted, true)->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& ownedText = Rect("saveMe_allLife_Text", owned.transform(), {0.5f, 0.f}, {0.5f, 1.f}, {90.f, 0.f},
                                    {230.f, 0.f});
    ui.saveMe_allLife_Text = Label(ownedText.gameObject(), "0", 60.f, kWhite, true);
    ui.saveMe_allLife_Text->SetAlignment(engine::TextAnchor::MiddleLeft);

    // Two ways back: a life, or an advertisement.
    RectTransform& life = Box("saveMe_lifeBtn", card.transform(), {0.5f, 0.f}, {380.f, 200.f}, {-205.f, 190.f});
    Panel(life.gameObject(), kRed);
    ui.saveMe_lifeBtn = life.gameObject().AddComponent<engine::Button>();
    // The reference refers to the caller's UIManager, not to a local, so it stays valid after this
    // function returns as long as that manager lives.
    ui.saveMe_lifeBtn->onClick.AddListener([&ui] { ui.SaveMeWithLife(); });
    RectTransform& lifeCaption = Rect("Caption", life.transform(), {0.f, 0.5f}, {1.f, 1.f});
    Label(lifeCaption.gameObject(), "USE", 52.f, kWhite, true);
    RectTransform& lifeIcon = Box("Icon", life.transform(), {0.5f, 0.27f}, {70.f, 70.f}, {-40.f, 0.f});
    Icon(lifeIcon.gameObject(), "life");
    RectTransform& lifeCost = Box("saveMe_LifeCost_Text", life.transform(), {0.5f, 0.27f}, {90.f, 80.f}, {35.f, 0.f});
    // The cost shown is a placeholder; the text is exposed so that the real price can be written
    // into it.
    ui.saveMe_LifeCost_Text = Label(lifeCost.gameObject(), "1", 60.f, kWhite, true);

    RectTransform& ad = Box("saveMe_adsBtn", card.transform(), {0.5f, 0.f}, {380.f, 200.f}, {205.f, 190.f});
    Panel(ad.gameObject(), kGreen);
    ui.saveMe_adsBtn = ad.gameObject().AddComponent<engine::Button>();
    RectTransform& adCaption = Rect("Caption", ad.transform(), {0.f, 0.5f}, {1.f, 1.f});
    Label(adCaption.gameObject(), "FREE", 52.f, kWhite, true);
    RectTransform& adIcon = Box("Icon", ad.transform(), {0.5f, 0.27f}, {76.f, 76.f});
    Icon(adIcon.gameObject(), "play");
    RectTransform& hint = Box("Hint", card.transform(), {0.5f, 0.f}, {800.f, 70.f}, {0.f, 55.f});
    Label(hint.gameObject(), "Watch a short video to revive for free", 40.f, kMuted);
    offer.gameObject().SetActive(false);
}

void BuildLose(game::UIManager& ui, engine::Transform& canvas) {
    RectTransform& lose = Rect("LoseUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.LoseUI = &lose.gameObject();
    RectTransform& card = Card(lose.gameObject(), {900.f, 980.f});
    Ribbon(card, "YOU WERE CAUGHT", kRed);
    RectTransform& badge = Box("Badge", card.transform(), {0.5f, 1.f}, {300.f, 300.f}, {0.f, -300.f});
    Icon(badge.gameObject(), "circle", kNight);
    RectTransform& cross = Rect("Icon", badge.transform(), {0.25f, 0.25f}, {0.75f, 0.75f});
    Icon(cross.gameObject(), "cross", kRed);
    RectTransform& text = Box("Text", card.transform(), {0.5f, 1.f}, {780.f, 150.f}, {0.f, -560.f});
    auto* advice = Label(text.gameObject(), "Stay out of their sight and try again.", 52.f, kMuted);
    // The advice is wider than one line at this size, so it needs wrapping inside its 780 unit
    // box.
    advice->SetWrap(true);
    RectTransform& retry = Box("retry_LoseUI_btn", card.transform(), {0.5f, 0.f}, {600.f, 170.f}, {0.f, 170.f});
    CaptionButton(retry, "TRY AGAIN", kGold, 66.f)->onClick.AddListener(EndMatch);
    lose.gameObject().SetActive(false);
}

}  // namespace

// The screens are siblings under the canvas and start inactive, so building them shows nothing.
// The pointers stored in ui are what later switches them on.
void BuildEndScreens(game::UIManager& ui, engine::Transform& canvas) {
    BuildSaveMe(ui, canvas);
    BuildWin(ui, canvas);
    BuildLose(ui, canvas);
}

}  // namespace content::ui
