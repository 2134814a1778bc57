// The in-match display: stages to pass, enemies alive, hostages to free,
// and the number of the level played.
#include <memory>

#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::AnimationClip;

// A pop of the item and its turn to green when its task is done.
std::shared_ptr<AnimationClip> CompleteClip() {
    auto clip = std::make_shared<AnimationClip>("TaskItemComplete", AnimationClip::WrapMode::ClampForever);
    // The item swells to 1.25 times its size at 0.15 seconds and is back to normal at 0.35, when
    // the colour track also ends.
    clip->AddTrack("", AnimationClip::Property::Scale, AnimationClip::Blend::Multiply, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, glm::vec4(1.f))
        .AddKey(0.15f, glm::vec4(1.25f))
        .AddKey(0.35f, glm::vec4(1.f));
    // The empty path means the animated object itself, so this tints the item's own panel. The
    // first key must match the colour BuildTask gives that panel, or the item would jump in colour
    // as the clip starts. ClampForever keeps it green afterwards.
    clip->AddTrack("", AnimationClip::Property::Color).AddKey(0.f, kPanel).AddKey(0.35f, {0.2f, 0.6f, 0.32f, 0.95f});
    return clip;
}

// Returns the item's animation and writes its counter label through text, which must not be null.
// The clip is added but not started here.
engine::Animation* BuildTask(engine::Transform& strip, const char* name, const char* sprite, float x, engine::Text** text) {
    engine::RectTransform& item = Box(name, strip, {0.5f, 0.5f}, {280.f, 120.f}, {x, 0.f});
    Panel(item.gameObject(), kPanel)->SetRaycastTarget(false);
    engine::RectTransform& icon = Box("Icon", item.transform(), {0.f, 0.5f}, {84.f, 84.f}, {70.f, 0.f});
    Icon(icon.gameObject(), sprite, kGold);
    // Starts 120 units in, just past the icon, whose right edge is at 70 + 42 = 112.
    engine::RectTransform& counter = Rect("Counter", item.transform(), {0.f, 0.f}, {1.f, 1.f}, {120.f, 0.f}, {-20.f, 0.f});
    *text = Label(counter.gameObject(), "0", 64.f, kWhite, true);
    auto* anim = item.gameObject().AddComponent<engine::Animation>();
    anim->AddClip(CompleteClip());
    return anim;
}

}  // namespace

void BuildGameScreen(game::UIManager& ui, engine::Transform& canvas) {
    engine::RectTransform& screen = Rect("GameUI", canvas, {0.f, 0.f}, {1.f, 1.f});
    ui.GameUI = &screen.gameObject();
    engine::RectTransform& strip = Rect("Tasks", screen.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -230.f}, {0.f, -70.f});
    // With items 280 wide and centres 320 apart, neighbours are 40 units from each other.
    ui.Stages_TaskTemp = BuildTask(strip.transform(), "Stages_TaskTemp", "door", -320.f, &ui.Stages_TaskText);
    ui.Enemies_TaskTemp = BuildTask(strip.transform(), "Enemies_TaskTemp", "target", 0.f, &ui.Enemies_TaskText);
    ui.Hostages_TaskTemp = BuildTask(strip.transform(), "Hostages_TaskTemp", "person", 320.f, &ui.Hostages_TaskText);
    const float levelHeight = 76.f;
    // Anchored by its centre, the plate ends with its lower edge exactly kInMatchTopUnits below
    // the screen's top: the centre is at 38 - kInMatchTopUnits and the edge lies 38 lower. Its
    // height can change without moving that edge.
    engine::RectTransform& level = Box("Level", screen.transform(), {0.5f, 1.f}, {360.f, levelHeight},
                                       {0.f, levelHeight / 2.f - kInMatchTopUnits});
    Panel(level.gameObject(), {0.f, 0.f, 0.f, 0.5f})->SetRaycastTarget(false);
    engine::RectTransform& levelText = Rect("Text", level.transform(), {0.f, 0.f}, {1.f, 1.f}, {16.f, 0.f}, {-16.f, 0.f});
    ui.level_txt = Label(levelText.gameObject(), "", 50.f, kWhite, true);
    screen.gameObject().SetActive(false);
}

}  // namespace content::ui
