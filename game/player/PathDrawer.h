#pragma once
// The aim: watches the joystick's input each frame. While it is non-zero the
// shot turns to face an aim point up to 3 units ahead; when it returns to
// zero (finger lifted, or back in the dead zone) the shot is launched along
// a straight path running 100 units beyond the aim point.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class JoystickController;
class Player;

class PathDrawer : public engine::Component {
public:
    static inline PathDrawer* Instance = nullptr;
    static constexpr float InputChangeThreshold = 0.01f;  // smallest change of input that moves the aim
    static constexpr float LaunchLength = 100.f;
    static constexpr float AimLength = 3.f;

    bool canDraw = true;
    float fixedY = 1.5f;
    JoystickController* aimJoystick = nullptr;  // authored
    Player* player = nullptr;                   // Player::Instance, taken on the first frame
    glm::vec3 startPoint{0.f};
    glm::vec3 endPoint{0.f};
    bool isDragging = false;
    glm::vec2 lastJoyInput{0.f};

    bool CanDraw() const { return canDraw; }
    void SetCanDraw(bool value) { canDraw = value; }
    // Puts both aim points at the position, at fixedY.
    void _Reset(glm::vec3 position);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartAim();
    void DragAim(glm::vec2 input);
    void ReleaseAim();
    bool duplicate_ = false;
};

}  // namespace game
