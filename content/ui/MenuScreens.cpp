// The menu screens the lobby opens: shop (with its item panel), leaderboard,
// achievements, missions and settings. Their lists are filled by their
// managers; each screen closes back to the lobby.
#include <string>

#include <fmt/format.h>

#include "content/ui/EconomyRows.h"
#include "content/ui/InterfaceSounds.h"
#include "content/ui/Screens.h"
#include "content/ui/LeaderboardRow.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace content::ui {
namespace {

using engine::RectTransform;

// A vertical scroll list under the header; `top` leaves room for a status row.
engine::ScrollRect* List(engine::GameObject& screen, const char* name, float top) {
    // The view stretches with the screen and keeps 30 units free at the sides and the bottom.
    // `top` is the distance from the screen's upper edge, so it has to include the header.
    RectTransform& view = Rect(name, screen.transform(), {0.f, 0.f}, {1.f, 1.f}, {30.f, 30.f}, {-30.f, -top});
    Panel(view.gameObject(), {0.f, 0.f, 0.f, 0.25f});
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetAxes(false, true);
    // The content is pinned to the view's upper edge and starts only 10 units high. With the pivot
    // at the top it grows downwards as its height is raised, so the first row stays in place. Its
    // real height has to come from the caller, either by a layout or as a fixed size.
    RectTransform& content = Rect("Content", view.transform(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -10.f}, {0.f, 0.f});
    content.SetPivot({0.5f, 1.f});
    scroll->SetContent(&content);
    return scroll;
}

// A status line under the header: an icon and a text.
engine::Text* Status(engine::GameObject& screen, const char* name, const char* sprite, const std::string& text) {
    // The row takes the strip from 190 to 290 units below the screen's top. Lists that sit under a
    // status row pass 310 as their `top`, which leaves 20 between them.
    RectTransform& row = Rect(name, screen.transform(), {0.f, 1.f}, {1.f, 1.f}, {40.f, -290.f}, {-40.f, -190.f});
    RectTransform& icon = Box("Icon", row.transform(), {0.f, 0.5f}, {80.f, 80.f}, {50.f, 0.f});
    Icon(icon.gameObject(), sprite, kGold);
    RectTransform& label = Rect("Text", row.transform(), {0.f, 0.f}, {1.f, 1.f}, {110.f, 0.f}, {0.f, 0.f});
    engine::Text* t = Label(label.gameObject(), text, 54.f, kWhite, true);
    t->SetAlignment(engine::TextAnchor::MiddleLeft);
    return t;
}

// The frame shared by the menu screens: MenuScreen hands back its close button through the
// pointer, which is used at once and so must have been set. The listener is added before the
// screen is hidden, and the screen stays hidden until someone activates it.
engine::GameObject& Screen(game::UIManager& ui, engine::Transform& canvas, const char* name, const char* title) {
    engine::Button* close = nullptr;
    engine::GameObject& screen = MenuScreen(name, canvas, title, &close);
    close->onClick.AddListener([&ui] { ui.OpenHomeUI(); });
    screen.SetActive(false);
    return screen;
}

// The list is made before the coin row, so the row draws over it and cells scroll past underneath.
void BuildShop(game::UIManager& ui, engine::Transform& canvas) {
    engine::GameObject& shop = Screen(ui, canvas, "ShopUI", "SHOP");
    ui.ShopUI = &shop;
    // The item panel's preview window looks through the screen: only the
    // header and the grid (hidden while the panel is up) have a background.
    if (auto* back = shop.GetComponent<engine::Image>()) back->SetColor({0.f, 0.f, 0.f, 0.f});
    // The list begins at 170, above the coin row at 190 to 290, so its background lies behind that
    // row. The grid's top padding of 130 then puts the first cells at 300, just below the coins.
    ui.ShopView = List(shop, "ShopView", 170.f);
    ui.ShopView->GetComponent<engine::Image>()->SetColor(kPanel);
    // Full width: three cells of the phone layout fit side by side.
    RectTransform::Of(ui.ShopView->gameObject()).SetOffsetMin({0.f, 0.f});
    // Together with the line before it, this replaces the side and bottom insets of 30 that List
    // gave the view. The top value repeats the 170 passed to List, so the two must be changed
    // together.
    RectTransform::Of(ui.ShopView->gameObject()).SetOffsetMax({0.f, -170.f});
    ui.gridLayout_ShopUI = ui.ShopView->content()->gameObject().AddComponent<engine::GridLayoutGroup>();
    ui.gridLayout_ShopUI->SetPadding({0.f, 0.f, 130.f, 30.f});  // below the coin row
    ui.gridLayout_ShopUI->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Called once the grid is stored in the manager and its padding and alignment are set.
    ui.UpdateShopUIGrid();
    ui.Coins_ShopUI_Text = Status(shop, "Coins_ShopUI", "coin", "0");
    // Status returns the text, whose parent is the row holding the icon as well. The animation
    // goes on that row so that the coin and the number shake together.
    ui.Coins_ShopUI_Anim = ui.Coins_ShopUI_Text->transform().parent()->gameObject().AddComponent<engine::Animation>();
    ui.Coins_ShopUI_Anim->AddClip(engine::AnimationClips::Shake());
    BuildShopScreen(ui, shop);
}

// The control-scheme choice: a caption over one button per scheme, the chosen
// one filled green. Returns the top of the next row.
float BuildControlSchemeRow(game::UIManager& ui, engine::Transform& rows, float top) {
    // `top` is a negative offset from the content's upper edge. The row takes 240 units below it,
    // and the return value steps 255 down, which leaves the gap of 15 that the switch rows also
    // have.
    RectTransform& row = Rect("ControlScheme_row", rows, {0.f, 1.f}, {1.f, 1.f}, {30.f, top - 240.f}, {-30.f, top});
    Panel(row.gameObject(), kPanelLight);
    RectTransform& caption = Rect("Caption", row.transform(), {0.f, 1.f}, {1.f, 1.f}, {40.f, -100.f}, {-40.f, -10.f});
    Label(caption.gameObject(), "CONTROLS", 54.f, kWhite, true)->SetAlignment(engine::TextAnchor::MiddleLeft);
    constexpr const char* kCaptions[] = {"JOYSTICK", "PATH", "TAP", "DRAG"};
    // Captions are matched to schemes by index. The check covers the number of entries but not
    // their order, and the division by 4 and the test for index 3 below also assume four.
    static_assert(std::size(kCaptions) == std::size(game::kControlSchemes));
    constexpr float kMargin = 30.f, kGap = 20.f;
    for (size_t i = 0; i < std::size(game::kControlSchemes); ++i) {
        const game::ControlScheme scheme = game::kControlSchemes[i];
        // Fractions of the row's width, so the four share it at any size.
        const float from = static_cast<float>(i) / 4.f, to = static_cast<float>(i + 1) / 4.f;
        // The outer edges keep a margin of 30 and each inner edge gives up 10, so neighbours stand
        // 20 apart. In a row 1000 wide the first button runs from 30 to 240 and the second from
        // 260 to 490.
        RectTransform& option = Rect(fmt::format("ControlScheme_{}_btn", game::ControlSchemeName(scheme)),
                                     row.transform(), {from, 0.f}, {to, 0.f},
                                     {i == 0 ? kMargin : kGap / 2.f, 25.f}, {i == 3 ? -kMargin : -kGap / 2.f, 145.f});
        // The scheme is captured by value because it is a local of this pass of the loop; the
        // manager is held by reference.
        CaptionButton(option, kCaptions[i], kNight, 44.f)->onClick.AddListener([&ui, scheme] {
            ui.ControlScheme_SELECT(scheme);
        });
        // As a child of the button the green panel covers the button's own dark one. It is added
        // after the caption, so it has to be moved to the front of the child order or it would
        // hide the text. The four highlights are left active, and choosing the one to show goes
        // through controlScheme_selected, indexed like kControlSchemes.
        RectTransform& selected = Rect("Selected", option.transform(), {0.f, 0.f}, {1.f, 1.f});
        Panel(selected.gameObject(), kGreen);
        selected.transform().SetSiblingIndex(0);  // under the caption
        ui.controlScheme_selected[i] = &selected.gameObject();
    }
    return top - 255.f;
}

// Rows are placed by hand from the top down, with offsets from the content's upper edge that grow
// more negative. The content's height is worked out from the last offset, so it must be set after
// the final row.
void BuildSettings(game::UIManager& ui, engine::Transform& canvas) {
    engine::GameObject& settings = Screen(ui, canvas, "SettingUI", "SETTINGS");
    ui.SettingUI = &settings;
    // The rows scroll: on a landscape screen the panel is shorter than they are.
    engine::ScrollRect* view = List(settings, "SettingsView", 190.f);
    view->GetComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.f});
    engine::Transform& rows = view->content()->transform();

    RectTransform& nameLabel = Rect("NameLabel", rows, {0.f, 1.f}, {1.f, 1.f}, {30.f, -100.f}, {-30.f, -10.f});
    Label(nameLabel.gameObject(), "PLAYER NAME", 46.f, kMuted, true)->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform& field = Rect("PlayerName", rows, {0.f, 1.f}, {1.f, 1.f}, {30.f, -230.f}, {-30.f, -110.f});
    Panel(field.gameObject(), kNight);
    RectTransform& fieldText = Rect("Text", field.transform(), {0.f, 0.f}, {1.f, 1.f}, {30.f, 0.f}, {-30.f, 0.f});
    engine::Text* typed = Label(fieldText.gameObject(), "", 60.f, kWhite);
    typed->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The name is shown exactly as typed, and characters that look like markup are not taken as
    // such.
    typed->SetRichText(false);
    ui.PlayerName = field.gameObject().AddComponent<engine::InputField>();
    ui.PlayerName->SetTextComponent(typed);
    ui.PlayerName->SetCharacterLimit(20);

    // One line of the switch table. The double pointers let the loop store the icons it makes
    // straight into the manager's fields, and the member pointer says which setting a tap flips.
    struct Switch {
        const char* name;
        const char* caption;
        engine::GameObject** on;
        engine::GameObject** off;
        void (game::UIManager::*flip)();
    };
    const Switch switches[] = {
        {"Music_btn", "MUSIC", &ui.music_on, &ui.music_off, &game::UIManager::Music_SWITCH},
        {"SoundEffect_btn", "SOUND EFFECTS", &ui.sound_effect_on, &ui.sound_effect_off, &game::UIManager::Sound_Effect_SWITCH},
        {"Vibrate_btn", "VIBRATION", &ui.vibrate_on, &ui.vibrate_off, &game::UIManager::vibrate_SWITCH},
        {"AimGuide_btn", "AIM GUIDE", &ui.aimGuide_on, &ui.aimGuide_off, &game::UIManager::AimGuide_SWITCH},
    };
    // Compact enough that every row, the save button included, fits a portrait phone unscrolled.
    float top = -250.f;
    // Each row is 125 high and the step is 140, so a gap of 15 remains. Four rows take `top` from
    // -250 to -810.
    for (const Switch& s : switches) {
        RectTransform& row = Rect(std::string(s.name) + "_row", rows, {0.f, 1.f}, {1.f, 1.f}, {30.f, top - 125.f},
                                  {-30.f, top});
        Panel(row.gameObject(), kPanelLight);
        RectTransform& caption = Rect("Caption", row.transform(), {0.f, 0.f}, {1.f, 1.f}, {40.f, 0.f}, {-200.f, 0.f});
        Label(caption.gameObject(), s.caption, 54.f, kWhite, true)->SetAlignment(engine::TextAnchor::MiddleLeft);
        RectTransform& toggle = Box(s.name, row.transform(), {1.f, 0.5f}, {105.f, 105.f}, {-90.f, 0.f});
        // A fully transparent image gives the button a surface of 105 by 105 for the pointer to
        // hit, wherever the visible icon has gaps.
        auto* hit = toggle.gameObject().AddComponent<engine::Image>();
        hit->SetColor({1.f, 1.f, 1.f, 0.f});
        // The member pointer is copied into the lambda because the table is a local array that
        // ends with this function. Capturing `s` by reference would leave it dangling.
        toggle.gameObject().AddComponent<engine::Button>()->onClick.AddListener([&ui, flip = s.flip] { (ui.*flip)(); });
        // The check and the cross fill the same box, so only one should be active at a time. The
        // built state is "on", and code that applies a saved setting has to swap the pair.
        RectTransform& on = Rect("On", toggle.transform(), {0.f, 0.f}, {1.f, 1.f});
        Icon(on.gameObject(), "check", kGreen);
        RectTransform& off = Rect("Off", toggle.transform(), {0.f, 0.f}, {1.f, 1.f});
        Icon(off.gameObject(), "cross", kRed);
        off.gameObject().SetActive(false);
        *s.on = &on.gameObject();
        *s.off = &off.gameObject();
        top -= 140.f;
    }
    // Goes on from -810 and comes back with -1065, where the save button's space begins.
    top = BuildControlSchemeRow(ui, rows, top);
    // The position is the button's centre: -1065 - 95 = -1160, so with a height of 150 it covers
    // -1085 to -1235, 20 units below the schemes.
    RectTransform& save = Box("SaveSetting_btn", rows, {0.5f, 1.f}, {560.f, 150.f}, {0.f, top - 95.f});
    CaptionButton(save, "SAVE", kGreen, 64.f)->onClick.AddListener([&ui] { ui.SaveSetting(); });
    // Both vertical anchors are on the upper edge, so the y value is the content's full height:
    // 1065 + 180 = 1245, which ends 10 units below the save button. A width of 0 keeps it as wide
    // as the view. Rows added below the button need a larger margin here.
    RectTransform::Of(view->content()->gameObject()).SetSizeDelta({0.f, -top + 180.f});
}

}  // namespace

void BuildMenuScreens(game::UIManager& ui, engine::Transform& canvas) {
    BuildShop(ui, canvas);

    engine::GameObject& leaderboard = Screen(ui, canvas, "LeaderboardUI", "LEADERBOARD");
    ui.LeaderboardUI = &leaderboard;
    ui.currentRank_txt = Status(leaderboard, "currentRank", "trophy", "Current Rank : -");
    ui.LeaderboardView = List(leaderboard, "LeaderboardView", 310.f);
    // One row per line; the list grows with the board.
    engine::GameObject& rows = ui.LeaderboardView->content()->gameObject();
    // A grid held to one column gives each row the fixed cell size, whatever size its template
    // set. The height comes from the same constant as the row template, so the two agree.
    auto* column = rows.AddComponent<engine::GridLayoutGroup>();
    column->SetCellSize({980.f, kLeaderboardRowHeight});
    column->SetSpacing({0.f, 16.f});
    column->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    column->SetConstraintCount(1);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Sets the content's height from the grid as rows come and go, which gives the scroll view its
    // range. Three rows need 3 * 150 + 2 * 16 = 482 units.
    rows.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

    engine::GameObject& achievements = Screen(ui, canvas, "AchievementUI", "ACHIEVEMENTS");
    ui.AchievementUI = &achievements;
    ui.NumbOfAchievements = Status(achievements, "NumbOfAchievements", "star", "0/0");
    ui.AchievementView = List(achievements, "AchievementView", 310.f);
    StackRows(*ui.AchievementView);

    engine::GameObject& missions = Screen(ui, canvas, "MissionUI", "DAILY MISSIONS");
    ui.MissionUI = &missions;
    ui.time_text = Status(missions, "time_text", "check", "00:00:00");
    ui.missionsView = List(missions, "missionsView", 310.f);
    StackRows(*ui.missionsView);
    // The clip is made under this name by RegisterInterfaceSounds, which has to run first.
    ui.reward_mission_sfx = engine::AudioClips::Get(kRewardClaimClip);

    BuildSettings(ui, canvas);
}

}  // namespace content::ui
