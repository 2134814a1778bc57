/*
 * Times a text's closing clip: Initialize reloads the timer, Update drains it and then calls
 * Reach, and isReached keeps later frames from replaying the clip.
 */
#include "game/player/Text3DTemp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Animation.h"

namespace game {

void Text3DTemp::Start() { _camera = engine::Camera::main(); }

void Text3DTemp::Initialize(const std::string& text) {
    isReached = false;
    disableCurrentTimer = disableTime;
    if (_animation) _animation->Play("text_3d_start");
    if (textMesh && !text.empty()) textMesh->text = text;
}

void Text3DTemp::Reach() {
    if (isReached) return;
    isReached = true;
    if (_animation) _animation->Play("text_3d_end");
}

void Text3DTemp::Update() {
    // The test comes before the subtraction, so Reach runs one frame after the timer hits zero.
    if (disableCurrentTimer <= 0.f)
        Reach();
    else
        disableCurrentTimer -= engine::Time::deltaTime();
}

void Text3DTemp::LateUpdate() {
    if (_camera) transform().SetRotation(_camera->transform().rotation());
}

}  // namespace game
