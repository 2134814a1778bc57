// The lobby's bottom bar: home, shop, leaderboard, achievements, missions.
#include <functional>
#include <memory>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::AnimationClip;

// Unselected icons sit back in a dim grey-blue; the selected one is gold.
constexpr glm::vec4 kUnselected{0.42f, 0.46f, 0.56f, 1.f};

// Lifts and enlarges the button (selected) or settles it back (not selected).
std::shared_ptr<AnimationClip> SelectClip(const char* name, bool select) {
    // Both ends of the move are written as weights, 1 for the selected pose and 0 for the resting
    // one, so one function yields two mirrored clips. Selecting runs the scale from 1 to 1.18 and
    // the lift from 0 to 24 units; deselecting runs the same keys backwards.
    const float from = select ? 0.f : 1.f, to = select ? 1.f : 0.f;
    // ClampForever holds the last key, so a button keeps its pose after the 0.15 seconds are over.
    auto clip = std::make_shared<AnimationClip>(name, AnimationClip::WrapMode::ClampForever);
    clip->AddTrack("", AnimationClip::Property::Scale, AnimationClip::Blend::Multiply, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, glm::vec4(1.f + 0.18f * from))
        .AddKey(0.15f, glm::vec4(1.f + 0.18f * to));
    // Added to the resting position rather than replacing it, because every button rests in a
    // different slot.
    clip->AddTrack("", AnimationClip::Property::Position, AnimationClip::Blend::Add, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, {0.f, 24.f * from, 0.f, 0.f})
        .AddKey(0.15f, {0.f, 24.f * to, 0.f, 0.f});
    // The track finds its target by child name, so it must match the "Icon" child made in
    // BuildButton.
    clip->AddTrack("Icon", AnimationClip::Property::Color, AnimationClip::Blend::Absolute)
        .AddKey(0.f, select ? kUnselected : kGold)
        .AddKey(0.15f, select ? kGold : kUnselected);
    return clip;
}

game::UIManager::A_Button BuildButton(engine::Transform& bar, const char* name, const char* sprite, int slot,
                                      std::function<void()> open) {
    game::UIManager::A_Button entry;
    const float width = 1.f / 5.f;
    // Anchors cut the bar into fifths: slot 2 spans 0.4 to 0.6 of the width. The 10 unit inset on
    // both sides leaves 20 units between neighbours. A sixth button needs a new width, or it would
    // start at 1.0, past the bar's right edge.
    engine::RectTransform& rect = Rect(name, bar, {width * static_cast<float>(slot), 0.f},
                                       {width * static_cast<float>(slot + 1), 1.f}, {10.f, 20.f}, {-10.f, -20.f});
    auto* hit = rect.gameObject().AddComponent<engine::Image>();
    // Fully transparent: it draws nothing but gives the button a touch surface as large as the
    // slot, while the icon fills just 60% by 70% of it.
    hit->SetColor({1.f, 1.f, 1.f, 0.f});
    entry.button = rect.gameObject().AddComponent<engine::Button>();
    entry.button->onClick.AddListener(std::move(open));
    engine::RectTransform& icon = Rect("Icon", rect.transform(), {0.2f, 0.15f}, {0.8f, 0.85f});
    Icon(icon.gameObject(), sprite, kUnselected);
    entry.selectAnimation = rect.gameObject().AddComponent<engine::Animation>();
    entry.selectAnimation->AddClip(SelectClip("BottomBarSelected", true));
    entry.selectAnimation->AddClip(SelectClip("BottomBarNotSelected", false));

    engine::RectTransform& dot = Box("Notify", rect.transform(), {0.78f, 0.85f}, {46.f, 46.f});
    Icon(dot.gameObject(), "circle", kRed);
    entry.popingAnimation = dot.gameObject().AddComponent<engine::Animation>();
    entry.popingAnimation->AddClip(engine::AnimationClips::Pulse("pulse", 0.6f, 0.2f));
    // The dot starts hidden; entry.notify is the handle for showing it and popingAnimation holds
    // its pulse.
    dot.gameObject().SetActive(false);
    entry.notify = &dot.gameObject();
    return entry;
}

}  // namespace

void BuildBottomBar(game::UIManager& ui, engine::Transform& canvas) {
    engine::RectTransform& bar = Rect("BottomBar", canvas, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 230.f});
    Panel(bar.gameObject(), kNight, false);
    engine::RectTransform& edge = Rect("Edge", bar.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -6.f}, {0.f, 0.f});
    Panel(edge.gameObject(), kGold, false);
    ui.BottomBar = &bar.gameObject();
    // The click handlers run long after this function returns, so they copy this pointer. The
    // UIManager must outlive the bar's buttons.
    game::UIManager* manager = &ui;
    ui.open_HomeUI_btn = BuildButton(bar.transform(), "open_HomeUI_btn", "home", 0, [manager] { manager->OpenHomeUI(); });
    ui.open_ShopUI_btn = BuildButton(bar.transform(), "open_ShopUI_btn", "cart", 1, [manager] { manager->OpenShopUI(); });
    ui.open_LeaderboardUI_btn =
        BuildButton(bar.transform(), "open_LeaderboardUI_btn", "trophy_plain", 2, [manager] { manager->OpenLeaderboardUI(); });
    ui.open_AchievementUI_btn =
        BuildButton(bar.transform(), "open_AchievementUI_btn", "star_plain", 3, [manager] { manager->OpenAchievementUI(); });
    ui.open_MissionUI_btn =
        BuildButton(bar.transform(), "open_MissionUI_btn", "check", 4, [manager] { manager->OpenMissionUI(); });
}

}  // namespace content::ui
