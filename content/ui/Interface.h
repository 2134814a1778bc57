#pragma once
// The game's interface: one canvas (1080x1920 reference) under the
// UIManager's object with every screen, wired into the manager's fields.
// Call right after the UIManager is added (the Player and its joystick
// exist by then), before the scene's first frame.
namespace game {
class UIManager;
}

namespace content {

void BuildInterface(game::UIManager& ui);

}  // namespace content
