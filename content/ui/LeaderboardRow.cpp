/*
 * Builds one line of the leaderboard as a template: the registry keeps a builder under a name, and
 * the builder fills the root object it is given and stores the parts in the row component. The
 * texts start empty and the medals hidden, so the code that fills a row chooses between the
 * numbered badge and a medal. The registration has to come before the first row is made from the
 * name.
 */
#include "content/ui/LeaderboardRow.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/LeaderboardItemTemp.h"

namespace content::ui {
namespace {

using engine::RectTransform;

void BuildRow(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta({980.f, kLeaderboardRowHeight});
    Panel(root, kPanelLight);
    auto* row = root.AddComponent<game::LeaderboardItemTemp>();

    // Made first so that the tint lies behind the badge, name and score. It is left active, so
    // rows of other players need it switched off.
    RectTransform& mine = Rect("IsPlayer", rect.transform(), {0.f, 0.f}, {1.f, 1.f});
    Panel(mine.gameObject(), {kGold.r, kGold.g, kGold.b, 0.35f})->SetRaycastTarget(false);
    row->IsPlayer = &mine.gameObject();

    RectTransform& badge = Box("rank_bg", rect.transform(), {0.f, 0.5f}, {110.f, 110.f}, {85.f, 0.f});
    Icon(badge.gameObject(), "circle", kNight);
    row->rank_bg = &badge.gameObject();
    RectTransform& rank = Rect("rank_txt", badge.transform(), {0.f, 0.f}, {1.f, 1.f});
    row->rank_txt = Label(rank.gameObject(), "", 48.f, kWhite, true);

    // Gold, silver and bronze.
    const glm::vec4 medals[] = {kGold, {0.78f, 0.8f, 0.86f, 1.f}, {0.8f, 0.5f, 0.25f, 1.f}};
    // A medal shares the badge's centre and is 120 wide against 110, so it covers the badge. Index
    // 0 is "top_1", the first place, and top_three keeps that order.
    for (int k = 0; k < 3; ++k) {
        RectTransform& medal = Box("top_" + std::to_string(k + 1), rect.transform(), {0.f, 0.5f}, {120.f, 120.f}, {85.f, 0.f});
        Icon(medal.gameObject(), "circle", medals[k]);
        RectTransform& cup = Rect("Cup", medal.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
        Icon(cup.gameObject(), "trophy", kNight);
        medal.gameObject().SetActive(false);
        row->top_three.push_back(&medal.gameObject());
    }

    // On a row of 980 the name spans 170 to 680 and the score 690 to 880, while the coin covers
    // 893 to 957, so none of them overlap.
    RectTransform& name = Rect("name_txt", rect.transform(), {0.f, 0.f}, {1.f, 1.f}, {170.f, 0.f}, {-300.f, 0.f});
    row->name_txt = Label(name.gameObject(), "", 52.f, kWhite, true);
    row->name_txt->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Names are the player's own text or authored: shown as typed, never as markup.
    row->name_txt->SetRichText(false);

    RectTransform& score = Rect("score_txt", rect.transform(), {1.f, 0.f}, {1.f, 1.f}, {-290.f, 0.f}, {-100.f, 0.f});
    row->score_txt = Label(score.gameObject(), "", 50.f, kGold, true);
    row->score_txt->SetAlignment(engine::TextAnchor::MiddleRight);
    RectTransform& diamond = Box("Coin", rect.transform(), {1.f, 0.5f}, {64.f, 64.f}, {-55.f, 0.f});
    Icon(diamond.gameObject(), "coin");
}

}  // namespace

void RegisterLeaderboardRow() { engine::Templates::Register(kLeaderboardRowTemplate, BuildRow); }

}  // namespace content::ui
