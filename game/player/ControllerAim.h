#pragma once
// Plays the match with the chosen control scheme. With the joystick nothing
// changes. With another scheme the joystick only starts the match from the
// lobby, and the chosen controller launches the shot:
// - path: the stroke drawn from the shot becomes its path, running on 100
//   units along the stroke's last step;
// - tap: a tap on the ground sends the shot through the tapped point (a tap
//   that hits nothing sends it through the last point again);
// - touch: a drag turns the shot along the drag; letting go launches it.
// The controllers not chosen are switched off.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/player/ControlScheme.h"

namespace game {

class DrawPath;
class JoystickController;
class TapPointController;
class TouchController;

class ControllerAim : public engine::Component {
public:
    static inline ControllerAim* Instance = nullptr;
    static constexpr float LaunchLength = 100.f;
    // Smallest drag (after the touch sensitivity) that sets a direction.
    static constexpr float MinTouchDelta = 1.f;

    ControlScheme scheme = ControlScheme::joystick;
    // Authored references.
    JoystickController* joystick = nullptr;
    DrawPath* drawPath = nullptr;
    TapPointController* tapPoint = nullptr;
    TouchController* touch = nullptr;

    // The ground direction of a drag on the screen, through the main camera
    // (zero without a camera or for a zero drag).
    static glm::vec3 GroundDirection(glm::vec2 screenDelta);

    // Plays on with `value` from now: its controller on, the others off (the
    // drawn line hidden with its pen), the stick on again when it is chosen.
    // A gesture in progress is dropped.
    void SetScheme(ControlScheme value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdatePath();
    void UpdateTap();
    void UpdateTouch();
    // Sends the controllable shot from its place through `through`, then 100 units on.
    void LaunchThrough(glm::vec3 through);

    bool wasDrawing_ = false;
    bool wasTapping_ = false;
    bool wasTouching_ = false;
    glm::vec3 dragDirection_{0.f};
};

}  // namespace game
