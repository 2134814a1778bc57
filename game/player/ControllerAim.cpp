/*
 * Turns the gestures of the chosen controller into shot launches. SetScheme switches the
 * controllers and clears the gesture state; Update then polls the one in use and compares it with
 * last frame's flag to find the moment a gesture ends. Tap and touch launch through LaunchThrough,
 * while a drawn path goes to the shot directly. Each launch asks ControllableShot at that moment,
 * so a gesture that ends while the shot may not be launched is used up without effect.
 */
#include "game/player/ControllerAim.h"

#include <vector>

#include <glm/gtx/norm.hpp>

#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/flow/GameManager.h"
#include "game/player/DrawPath.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/player/TapPointController.h"
#include "game/player/TouchController.h"

namespace game {
namespace {

// The player's shot when it may be launched, else null.
ShotTemp* ControllableShot() {
    Player* player = Player::Instance;
    if (!player || player->IsPlayerWin() || player->IsPlayerLose()) return nullptr;
    ShotTemp* shot = player->myShot.get();
    return shot && shot->isAlive && shot->CanControl && !shot->OnFinishRun() ? shot : nullptr;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.f, v.z}; }

}  // namespace

void ControllerAim::Awake() { Instance = this; }

void ControllerAim::OnDestroy() {
    // Cleared only by its owner, so destroying an older component leaves a newer Instance in
    // place.
    if (Instance == this) Instance = nullptr;
}

void ControllerAim::Start() {
    if (drawPath) drawPath->drawWithShot = true;
    SetScheme(scheme);
}

void ControllerAim::SetScheme(ControlScheme value) {
    scheme = value;
    // With these flags left set, the next Update could take the switch itself for a release and
    // launch the shot.
    wasDrawing_ = wasTapping_ = wasTouching_ = false;
    dragDirection_ = glm::vec3(0.f);
    if (drawPath) {
        drawPath->StopDrawing();
        drawPath->SetEnabled(scheme == ControlScheme::path);
        if (drawPath->lineRenderer) drawPath->lineRenderer->SetEnabled(scheme == ControlScheme::path);
    }
    if (tapPoint) tapPoint->SetEnabled(scheme == ControlScheme::tap);
    if (touch) touch->SetEnabled(scheme == ControlScheme::touch);
    // Only switched on here; under the other schemes Update decides, as the stick is still needed
    // in the lobby.
    if (joystick && scheme == ControlScheme::joystick) joystick->SetEnabled(true);
}

glm::vec3 ControllerAim::GroundDirection(glm::vec2 screenDelta) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || glm::length2(screenDelta) <= 0.f) return glm::vec3(0.f);
    const engine::Transform& t = camera->transform();
    // Screen right is the camera's right; screen up is the camera's up (or,
    // looking straight down, its forward) laid on the ground.
    glm::vec3 up = Flat(t.up());
    // The camera's up loses its ground part when the camera looks along the horizon; its forward
    // then takes over.
    if (glm::length2(up) < 1e-6f) up = Flat(t.forward());
    // Tilt shortens the flattened up, to about 0.71 at 45 degrees. Normalising it keeps a diagonal
    // drag diagonal on the ground.
    const glm::vec3 d = Flat(t.right()) * screenDelta.x + glm::normalize(up) * screenDelta.y;
    return glm::length2(d) > 1e-10f ? glm::normalize(d) : glm::vec3(0.f);
}

void ControllerAim::Update() {
    if (scheme == ControlScheme::joystick) return;
    // The stick starts the match from the lobby and is off during it; it is
    // switched only between touches, so it never stays deflected.
    if (joystick && !joystick->isDragging) {
        const bool lobby = !GameManager::Instance || GameManager::Instance->gameState() == GameManager::GameState::lobby;
        if (joystick->enabled() != lobby) joystick->SetEnabled(lobby);
    }
    switch (scheme) {
        case ControlScheme::path: UpdatePath(); break;
        case ControlScheme::tap: UpdateTap(); break;
        case ControlScheme::touch: UpdateTouch(); break;
        case ControlScheme::joystick: break;
    }
}

void ControllerAim::UpdatePath() {
    if (!drawPath) return;
    const bool drawing = drawPath->isDrawing;
    const bool ended = wasDrawing_ && !drawing;
    // Updated before the early returns, so each stroke ends once even when it launches nothing.
    wasDrawing_ = drawing;
    if (!ended) return;
    ShotTemp* shot = ControllableShot();
    const std::vector<glm::vec3> stroke = drawPath->GetPath();
    if (!shot || stroke.size() < 2) return;
    // The stroke starts where the finger landed, near the shot: the shot
    // goes from where it is along the rest of the stroke.
    std::vector<glm::vec3> path{shot->transform().position()};
    // The shot's own position replaces the first stroke point: A, B, C becomes shot, B, C and then
    // a point 100 units past C.
    path.insert(path.end(), stroke.begin() + 1, stroke.end());
    const glm::vec3 last = Flat(stroke.back() - stroke[stroke.size() - 2]);
    // A last step with no ground length has no direction, so the path then ends at the stroke's
    // last point.
    if (glm::length2(last) > 1e-10f) path.push_back(stroke.back() + LaunchLength * glm::normalize(last));
    shot->SetShotPath(path, false);
}

void ControllerAim::UpdateTap() {
    if (!tapPoint) return;
    const bool tapping = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
    const bool released = wasTapping_ && !tapping;
    wasTapping_ = tapping;
    if (released) LaunchThrough(tapPoint->HitPoint());
}

void ControllerAim::UpdateTouch() {
    if (!touch) return;
    ShotTemp* shot = ControllableShot();
    if (touch->IsTouching()) {
        const glm::vec2 delta = touch->GetTouchDelta();
        // Smaller movements keep the previous direction, so a finger held still does not lose its
        // aim.
        if (glm::length(delta) >= MinTouchDelta) dragDirection_ = GroundDirection(delta);
        if (shot && glm::length2(dragDirection_) > 0.f)
            shot->transform().SetRotation(engine::LookRotation(dragDirection_));
    } else if (wasTouching_) {
        // A touch that never set a direction launches nothing. The direction has length 1, so the
        // shot is sent through a point one unit ahead of it.
        if (shot && glm::length2(dragDirection_) > 0.f)
            LaunchThrough(shot->transform().position() + dragDirection_);
        // Cleared so that the next touch cannot launch along this drag.
        dragDirection_ = glm::vec3(0.f);
    }
    wasTouching_ = touch->IsTouching();
}

void ControllerAim::LaunchThrough(glm::vec3 through) {
    ShotTemp* shot = ControllableShot();
    if (!shot) return;
    const glm::vec3 from = shot->transform().position();
    const glm::vec3 d = Flat(through - from);
    // The limit is squared: a point within 0.01 units of the shot on the ground gives no direction
    // to normalise.
    if (glm::length2(d) < 1e-4f) return;
    // The end keeps the shot's height. From (0, 1, 0) through (3, 0, 4) the direction is (0.6, 0,
    // 0.8) and the end (63, 1, 84).
    const glm::vec3 end = glm::vec3(through.x, from.y, through.z) + LaunchLength * glm::normalize(d);
    // Player::Instance is not null here, since ControllableShot found the shot through it.
    Player::Instance->SetShot(from, end);
}

}  // namespace game
