#pragma once
// The builders of the interface's screens, one file each. Each builds its
// screen under the canvas, hidden unless said otherwise, and fills the
// UIManager fields that name its widgets.
namespace engine {
class GameObject;
class Transform;
}
namespace game {
class UIManager;
}

namespace content::ui {

// The lobby: coin counter, settings button, title, level bar, aim hint. Shown.
// The level bar's centre is at kLevelBarY of the canvas's height from its
// bottom; the aim hint's top is kAimHintTopUnits above the canvas's bottom.
inline constexpr float kLevelBarY = 0.72f;
inline constexpr float kLevelBarHeight = 210.f;
inline constexpr float kAimHintTopUnits = 380.f;
void BuildLobby(game::UIManager& ui, engine::Transform& canvas);
// The lobby's bottom bar with its five buttons and their dots. Shown.
void BuildBottomBar(game::UIManager& ui, engine::Transform& canvas);
// The in-match display: the three task counters and the level number, all
// within kInMatchTopUnits of the canvas's top edge.
inline constexpr float kInMatchTopUnits = 325.f;
void BuildGameScreen(game::UIManager& ui, engine::Transform& canvas);
// The win and lose screens.
void BuildEndScreens(game::UIManager& ui, engine::Transform& canvas);
// The gift screen of a level's gifts and the gift-progress panel, over the win screen.
void BuildGiftScreens(game::UIManager& ui, engine::Transform& canvas);
// Shop (with its item panel), leaderboard, achievements, missions, settings.
void BuildMenuScreens(game::UIManager& ui, engine::Transform& canvas);
// The shop's item panel and view templates, inside the shop screen.
void BuildShopScreen(game::UIManager& ui, engine::GameObject& shop);
// The error, debug, yes/no and shop yes/no dialogs.
void BuildDialogs(game::UIManager& ui, engine::Transform& canvas);
// The age gate over everything; it switches the gate on.
void BuildAgeGate(game::UIManager& ui, engine::Transform& canvas);
// Full-screen flashes, the alarm and hiding effects, and the coin burst.
void BuildScreenEffects(game::UIManager& ui, engine::Transform& canvas);

}  // namespace content::ui
