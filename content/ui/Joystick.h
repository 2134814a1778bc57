#pragma once
// The in-match aim joystick: a touch area named "JoystickUI" over the lower
// part of the screen, with the ring and knob that follow the finger.
namespace engine {
class Transform;
}
namespace game {
class JoystickController;
}

namespace content {

// Builds the widget under a canvas (or any full-screen rectangle) and
// returns its controller; the caller hands it to the player and the aim.
game::JoystickController* BuildJoystick(engine::Transform& canvasTransform);

}  // namespace content
