/*
 * Polls the joystick and turns its input into the shot's facing and, on release, its launch path.
 * Update calls StartAim when input first leaves zero, DragAim on each frame it stays there, and
 * ReleaseAim when it returns. isDragging carries this state between frames, and the path goes to
 * the shot through Player::SetShot.
 */
#include "game/player/PathDrawer.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"

namespace game {

void PathDrawer::Awake() {
    if (Instance && Instance != this) {
        // Marks this copy so that its OnDestroy leaves the first one's Instance alone.
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void PathDrawer::Start() { player = Player::Instance; }

void PathDrawer::OnDestroy() {
    if (!duplicate_ && Instance == this) Instance = nullptr;
}

void PathDrawer::_Reset(glm::vec3 position) {
    startPoint = endPoint = glm::vec3(position.x, fixedY, position.z);
}

void PathDrawer::Update() {
    if (!canDraw || !aimJoystick || !player || player->IsPlayerWin()) return;
    const glm::vec2 input = aimJoystick->GetInputVector();
    if (engine::Time::paused()) {
        // A paused match takes no aim: a drag held into the pause turns
        // nothing, and a release during it launches nothing.
        if (glm::length2(input) <= 0.f) isDragging = false;
        return;
    }
    if (glm::length2(input) > 0.f) {
        if (!isDragging) StartAim();
        DragAim(input);
    } else if (isDragging) {
        ReleaseAim();
    }
}

void PathDrawer::StartAim() {
    if (ShotTemp* shot = player->myShot.get()) {
        const glm::vec3 p = shot->transform().position();
        startPoint = glm::vec3(p.x, fixedY, p.z);
    }
    isDragging = true;
    // The first DragAim then measures its change from rest, not from the end of the previous aim.
    lastJoyInput = glm::vec2(0.f);
}

void PathDrawer::DragAim(glm::vec2 input) {
    ShotTemp* shot = player->myShot.get();
    if (!isDragging || !shot) return;
    // lastJoyInput moves only when a change is accepted, so slow drift adds up until it passes the
    // threshold.
    if (glm::length(input - lastJoyInput) < InputChangeThreshold) return;
    lastJoyInput = input;
    const glm::vec3 p = shot->transform().position();
    startPoint = glm::vec3(p.x, fixedY, p.z);
    // Stick y maps to world z. Input (0.6, 0.8) puts the aim point 1.8 along x and 2.4 along z,
    // which is 3 units away.
    endPoint = startPoint + AimLength * glm::vec3(input.x, 0.f, input.y);
    endPoint.y = fixedY;
    const glm::vec3 toAim = endPoint - p;
    if (glm::length2(toAim) <= 0.f) return;
    glm::vec3 facing = glm::normalize(toAim);
    facing.y = 0.f;
    if (glm::length(facing) > 1e-5f) shot->transform().SetRotation(engine::LookRotation(facing));
}

void PathDrawer::ReleaseAim() {
    isDragging = false;
    const glm::vec3 d = endPoint - startPoint;
    // Equal points have no direction, so dir stays zero and the path is not extended. At full
    // input the path is 3 + 100 = 103 units long.
    const glm::vec3 dir = glm::length(d) < 1e-5f ? glm::vec3(0.f) : glm::normalize(d);
    player->SetShot(startPoint, endPoint + LaunchLength * dir);
}

}  // namespace game
