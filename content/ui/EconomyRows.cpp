/*
 * Builds the mission and achievement rows in code and lays out the lists that hold them.
 * RegisterEconomyRowTemplates stores one builder per template name, so it must run before a row is
 * requested by name. A builder sizes the root it is given, adds the row component and fills that
 * component's pointers with the labels, bar and buttons it creates, which is how the game code
 * later reaches them. A tap on a claim button goes straight to the row's own Claim(). StackRows is
 * separate and prepares a scroll list's content to hold such rows.
 */
#include "content/ui/EconomyRows.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/economy/AchievementItemTemp.h"
#include "game/economy/MissionItemTemp.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// Row heights are fixed here because StackRows does not let the column control them. The children
// are anchored by fractions, so changing a height stretches them with it.
constexpr float kMissionRowHeight = 260.f;
constexpr float kAchievementRowHeight = 270.f;
constexpr glm::vec4 kBarBack{0.06f, 0.07f, 0.11f, 1.f};

// Puts a single-line label, left-aligned and vertically centred, between two fractional anchors.
// Callers that need something else override it afterwards, as the mission description does with
// wrapping and the current values do with right alignment.
engine::Text* LeftLabel(engine::Transform& parent, const char* name, glm::vec2 min, glm::vec2 max,
                        const std::string& text, float size, glm::vec4 color, bool bold) {
    RectTransform& rect = Rect(name, parent, min, max);
    engine::Text* label = Label(rect.gameObject(), text, size, color, bold);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetWrap(false);
    return label;
}

// A bar with its fill; returns the fill.
engine::Image* ProgressBar(engine::Transform& parent, glm::vec2 min, glm::vec2 max) {
    RectTransform& back = Rect("progressBack", parent, min, max);
    Panel(back.gameObject(), kBarBack)->SetRaycastTarget(false);
    // Inset by 6 units so that the dark back shows as a border around the fill.
    RectTransform& fill = Rect("progressBar", back.transform(), {0.f, 0.f}, {1.f, 1.f}, {6.f, 6.f}, {-6.f, -6.f});
    engine::Image* bar = Panel(fill.gameObject(), kGold, false);
    // The fill amount cuts the image from the left instead of resizing it: progress of 3 out of 12
    // is an amount of 0.25. It starts empty until the row is given its values.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::Image::Left);
    bar->SetFillAmount(0.f);
    bar->SetRaycastTarget(false);
    return bar;
}

// A coin and the reward's amount.
engine::Text* Reward(engine::Transform& parent, glm::vec2 min, glm::vec2 max) {
    RectTransform& area = Rect("reward", parent, min, max);
    RectTransform& coin = Rect("Coin", area.transform(), {0.f, 0.12f}, {0.28f, 0.88f});
    Icon(coin.gameObject(), "coin", kWhite);
    // Returns the text, not the area; BuildAchievementRow relies on the text being a direct child
    // of "reward" to climb back to it.
    return LeftLabel(area.transform(), "reward_text", {0.31f, 0.f}, {1.f, 1.f}, "0", 48.f, kGold, true);
}

// The claimed cover over a whole row: it also takes the touches meant for the claim button.
engine::GameObject& ClaimedCover(engine::Transform& parent) {
    RectTransform& cover = Rect("Claimed_go", parent, {0.f, 0.f}, {1.f, 1.f});
    // This panel keeps its raycast target on, unlike the stamp, since blocking touches is part of
    // its job.
    Panel(cover.gameObject(), {0.02f, 0.03f, 0.06f, 0.62f});
    RectTransform& stamp = Rect("Stamp", cover.transform(), {0.68f, 0.22f}, {0.98f, 0.78f});
    Panel(stamp.gameObject(), kGreen)->SetRaycastTarget(false);
    RectTransform& check = Rect("Check", stamp.transform(), {0.05f, 0.2f}, {0.27f, 0.8f});
    Icon(check.gameObject(), "check", kWhite);
    LeftLabel(stamp.transform(), "Caption", {0.3f, 0.f}, {1.f, 1.f}, "CLAIMED", 40.f, kWhite, true);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

// Fills an empty root with one mission row. The texts hold placeholders such as "0" and "/ 0"
// until real values are written through the component's pointers.
void BuildMissionRow(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    // No width is set, as the column in StackRows stretches rows to the list.
    rect.SetSizeDelta({0.f, kMissionRowHeight});
    Panel(root, kPanelLight);
    auto* row = root.AddComponent<game::MissionItemTemp>();
    engine::Transform& t = root.transform();
    // Two lines when it must: a long mission keeps the size of the others.
    row->description = LeftLabel(t, "description", {0.04f, 0.46f}, {0.76f, 0.94f}, "", 44.f, kWhite, true);
    row->description->SetWrap(true);
    row->progressBar = ProgressBar(t, {0.04f, 0.16f}, {0.52f, 0.40f});
    row->current_value = LeftLabel(t, "current_value", {0.54f, 0.12f}, {0.63f, 0.44f}, "0", 46.f, kWhite, true);
    // The current value is right-aligned and the target left-aligned, so the two meet as one
    // reading, such as "3/ 12", whatever their digits.
    row->current_value->SetAlignment(engine::TextAnchor::MiddleRight);
    row->target_value = LeftLabel(t, "target_value", {0.64f, 0.12f}, {0.76f, 0.44f}, "/ 0", 46.f, kMuted, false);
    row->reward_text = Reward(t, {0.78f, 0.56f}, {0.98f, 0.92f});
    RectTransform& claim = Rect("complete_btn", t, {0.77f, 0.1f}, {0.98f, 0.5f});
    // The raw pointer is enough here: the button is a descendant of the object that carries the
    // row component.
    CaptionButton(claim, "CLAIM", kGreen, 46.f)->onClick.AddListener([row] { row->Claim(); });
    row->complete_btn = &claim.gameObject();
    // The mission's claim button is hidden at first, whereas the achievement's stays visible but
    // cannot be pressed.
    claim.gameObject().SetActive(false);
    // Built last so that the cover lies over the other children, the claim button included.
    row->Claimed_go = &ClaimedCover(t);
}

void BuildAchievementRow(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta({0.f, kAchievementRowHeight});
    Panel(root, kPanelLight);
    auto* row = root.AddComponent<game::AchievementItemTemp>();
    engine::Transform& t = root.transform();
    // Anchored to the row's left edge with its centre 120 units in, so the 190 wide badge spans 25
    // to 215.
    RectTransform& badge = Box("Badge", t, {0.f, 0.5f}, {190.f, 190.f}, {120.f, 0.f});
    Icon(badge.gameObject(), "circle", kNight);
    RectTransform& icon = Rect("Icon", badge.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    row->Icon = Icon(icon.gameObject(), "star", kGold);
    RectTransform& complete = Box("Complete_go", badge.transform(), {0.85f, 0.85f}, {70.f, 70.f});
    Icon(complete.gameObject(), "circle", kGreen);
    RectTransform& tick = Rect("Check", complete.transform(), {0.18f, 0.18f}, {0.82f, 0.82f});
    Icon(tick.gameObject(), "check", kWhite);
    complete.gameObject().SetActive(false);
    row->Complete_go = &complete.gameObject();
    row->name_text = LeftLabel(t, "name_text", {0.24f, 0.62f}, {0.76f, 0.92f}, "", 50.f, kWhite, true);
    row->description = LeftLabel(t, "description", {0.24f, 0.40f}, {0.78f, 0.62f}, "", 34.f, kMuted, false);
    row->progressBar = ProgressBar(t, {0.24f, 0.12f}, {0.48f, 0.32f});
    row->current_value = LeftLabel(t, "current_value", {0.49f, 0.08f}, {0.62f, 0.36f}, "0", 38.f, kWhite, true);
    row->current_value->SetAlignment(engine::TextAnchor::MiddleRight);
    row->target_value = LeftLabel(t, "target_value", {0.625f, 0.08f}, {0.78f, 0.36f}, "/ 0", 38.f, kMuted, false);
    row->reward_text = Reward(t, {0.79f, 0.58f}, {0.98f, 0.90f});
    // Climbs from the text to its parent, the "reward" area, so that hiding reward_go takes the
    // coin and the amount together. Another object put between them in Reward() would break this.
    row->reward_go = &row->reward_text->gameObject().transform().parent()->gameObject();
    RectTransform& claim = Rect("claim_btn", t, {0.79f, 0.12f}, {0.98f, 0.50f});
    row->claim_btn = CaptionButton(claim, "CLAIM", kGreen, 44.f);
    row->claim_btn->onClick.AddListener([row] { row->Claim(); });
    row->claim_btn->SetInteractable(false);
    row->Claimed_go = &ClaimedCover(t);
}

}  // namespace

// Adds new layout components to the list's content, so call it once per list.
void StackRows(engine::ScrollRect& list) {
    engine::GameObject& content = list.content()->gameObject();
    auto* column = content.AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24.f);
    column->SetPadding(engine::RectOffset{20.f, 20.f, 10.f, 20.f});
    // The column sets the width of the rows but not their height, so they keep the 260 or 270
    // units from their builders.
    column->SetChildControlSize(true, false);
    column->SetChildForceExpand(true, false);
    // The content grows to the height its rows need, which gives the list its scroll range. Three
    // mission rows take 3 * 260 + 2 * 24 = 828 units before padding.
    content.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

void RegisterEconomyRowTemplates() {
    engine::Templates::Register("MissionItemTemp", BuildMissionRow);
    engine::Templates::Register("AchievementItemTemp", BuildAchievementRow);
}

}  // namespace content::ui
