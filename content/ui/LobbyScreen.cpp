// The lobby screen: what the player sees between matches over the level.
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

// BuildCell centres the row on index 2, the middle of five, so a different count needs a different
// offset there.
constexpr int kLevelCells = 5;

// Makes one cell of the level bar and returns its parts by value. The order of creation is the
// order of drawing: the two effects lie behind the disc, and the event icon and the number lie
// over it. The effects and the event icon start hidden.
game::UIManager::Level_Progress_Stage BuildCell(engine::Transform& bar, int index) {
    game::UIManager::Level_Progress_Stage cell;
    // Indices 0 to 4 give -350, -175, 0, 175 and 350. The outer two match the ends of the 700 unit
    // track, so the line runs from the first centre to the last.
    const float x = (static_cast<float>(index) - 2.f) * 175.f;
    const float size = index == 0 ? 160.f : 128.f;
    engine::RectTransform& root = Box("Stage_" + std::to_string(index), bar, {0.5f, 0.5f}, {size, size}, {x, 0.f});
    cell.stage = &root.gameObject();

    // The star is 1.7 times the cell, about 218 units for a cell of 128, so its points stick out
    // from behind the disc.
    engine::RectTransform& rays = Rect("RaysEffect", root.transform(), {-0.35f, -0.35f}, {1.35f, 1.35f});
    Icon(rays.gameObject(), "star", {1.f, 0.86f, 0.3f, 0.55f});
    auto* raysPulse = rays.gameObject().AddComponent<engine::Animation>();
    raysPulse->AddClip(engine::AnimationClips::Pulse("pulse", 1.2f, 0.12f));
    // The pulse is set to play by itself, so whoever wants the effect only has to activate the
    // object.
    raysPulse->SetPlayAutomatically(true);
    rays.gameObject().SetActive(false);
    cell.RaysEffect = &rays.gameObject();

    // Smaller than the rays at 1.4 times the cell, and it beats faster, 0.7 seconds against 1.2.
    engine::RectTransform& danger = Rect("DangerEffect", root.transform(), {-0.2f, -0.2f}, {1.2f, 1.2f});
    Icon(danger.gameObject(), "circle", {0.95f, 0.2f, 0.25f, 0.6f});
    auto* dangerPulse = danger.gameObject().AddComponent<engine::Animation>();
    dangerPulse->AddClip(engine::AnimationClips::Pulse("pulse", 0.7f, 0.1f));
    dangerPulse->SetPlayAutomatically(true);
    danger.gameObject().SetActive(false);
    cell.DangerEffect = &danger.gameObject();

    engine::RectTransform& bg = Rect("BG", root.transform(), {0.f, 0.f}, {1.f, 1.f});
    Icon(bg.gameObject(), "circle", index == 0 ? kGold : kPanelLight);
    cell.BG = &bg.gameObject();

    engine::RectTransform& event = Rect("Event", root.transform(), {0.f, 0.f}, {1.f, 1.f});
    cell.event_ = Icon(event.gameObject(), "gift");
    event.gameObject().SetActive(false);

    // Only the first cell has a ring, as it is also the one that is larger, gold and
    // dark-lettered. For the others `selected` is left as the struct makes it, so code that uses
    // the field must allow for that.
    if (index == 0) {
        engine::RectTransform& ring = Rect("Selected", root.transform(), {-0.08f, -0.08f}, {1.08f, 1.08f});
        Icon(ring.gameObject(), "circle", {1.f, 1.f, 1.f, 0.25f});
        cell.selected = &ring.gameObject();
    }

    engine::RectTransform& label = Rect("Level", root.transform(), {0.f, 0.f}, {1.f, 1.f});
    cell.level = Label(label.gameObject(), "", index == 0 ? 64.f : 50.f, index == 0 ? kNight : kWhite, true);
    return cell;
}

}  // namespace

// The lobby is left active when it is built, unlike the menu screens, which start hidden.
void BuildLobby(game::UIManager& ui, engine::Transform& canvas) {
    engine::RectTransform& home = Rect("HomeUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.HomeUI = &home.gameObject();

    engine::RectTransform& coins = Box("CoinCounter", home.transform(), {0.f, 1.f}, {330.f, 110.f}, {215.f, -100.f});
    Panel(coins.gameObject(), {0.f, 0.f, 0.f, 0.45f});
    engine::RectTransform& coinIcon = Box("Icon", coins.transform(), {0.f, 0.5f}, {90.f, 90.f}, {60.f, 0.f});
    Icon(coinIcon.gameObject(), "coin");
    engine::RectTransform& coinText = Rect("Coins_HomeUI_Text", coins.transform(), {0.f, 0.f}, {1.f, 1.f}, {110.f, 0.f}, {-20.f, 0.f});
    ui.Coins_HomeUI_Text = Label(coinText.gameObject(), "0", 60.f, kGold, true);
    ui.Coins_HomeUI_Text->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The animation sits on the whole counter, so the shake moves the coin and the number
    // together.
    ui.Coins_HomeUI_Anim = coins.gameObject().AddComponent<engine::Animation>();
    ui.Coins_HomeUI_Anim->AddClip(engine::AnimationClips::Shake("shake", 0.4f, 10.f));

    engine::RectTransform& settings = Box("open_SettingUI_btn", home.transform(), {1.f, 1.f}, {120.f, 120.f}, {-110.f, -100.f});
    // The lambda holds a reference to the manager, which must therefore outlive the button. The
    // canvas is built under the manager's own object.
    IconButton(settings, "gear", {0.f, 0.f, 0.f, 0.45f})->onClick.AddListener([&ui] { ui.OpenSettingUI(); });

    // From just above the level bar to under the top row, and inside the
    // menu panels' width so that they hide it: on a wide screen the title
    // shrinks rather than cover the bar.
    engine::RectTransform& title =
        Rect("Title", home.transform(), {0.f, kLevelBarY}, {1.f, 0.9f}, {60.f, kLevelBarHeight / 2.f + 12.f}, {-60.f, 0.f});
    Label(title.gameObject(), "SHADOWSHOT", 128.f, kGold, true);

    // Placed by the same height constant that the title's lower edge starts from, so moving the
    // bar moves the title's limit with it.
    engine::RectTransform& bar = Box("Levels_Bar", home.transform(), {0.5f, kLevelBarY}, {940.f, kLevelBarHeight});
    Panel(bar.gameObject(), {0.f, 0.f, 0.f, 0.4f});
    engine::RectTransform& track = Box("Track", bar.transform(), {0.5f, 0.5f}, {700.f, 14.f});
    Panel(track.gameObject(), {1.f, 1.f, 1.f, 0.25f}, false);
    // Appended from left to right, so the position in Levels_Stages is the cell's index in the
    // bar.
    for (int i = 0; i < kLevelCells; ++i) ui.Levels_Stages.push_back(BuildCell(bar.transform(), i));
    ui.GiftSpriteEvent = engine::Sprites::Get("gift");
    ui.BossSpriteEvent = engine::Sprites::Get("trophy");

    // Just above the bottom bar, on every screen shape.
    engine::RectTransform& hint = Rect("AimHint", home.transform(), {0.f, 0.f}, {1.f, 0.f}, {0.f, 270.f}, {0.f, kAimHintTopUnits});
    Label(hint.gameObject(), "TOUCH AND DRAG TO AIM", 58.f, kWhite, true);
    auto* pulse = hint.gameObject().AddComponent<engine::Animation>();
    pulse->AddClip(engine::AnimationClips::Pulse("pulse", 1.1f, 0.06f));
    pulse->SetPlayAutomatically(true);
}

}  // namespace content::ui
