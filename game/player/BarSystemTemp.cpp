/*
 * Shows a value as a sprite that shrinks towards its left end, and times when the bar goes away.
 * SetValue plays the start clip, resizes and colours the fill and restarts the countdown; Update
 * runs it down and then calls Reach, which plays the end clip. isReached keeps that clip from
 * playing again each frame.
 */
#include "game/player/BarSystemTemp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animation.h"

namespace game {

glm::vec4 BarSystemTemp::ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1.f);
    // Values outside the keys take the nearest end's colour; between keys at 0 and 0.5, t = 0.25
    // blends them half and half.
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return span > 0.f ? glm::mix(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

void BarSystemTemp::MeasureFill() {
    // Measured once, because SetValue overwrites the size and position read here.
    if (measured_ || !barFill) return;
    measured_ = true;
    fullWidth_ = barFill->size.x;
    leftEdge_ = barFill->transform().localPosition().x - fullWidth_ * 0.5f;
}

void BarSystemTemp::Start() { _camera = engine::Camera::main(); }

void BarSystemTemp::SetValue(float current, float max) {
    if (_animation) _animation->Play("text_3d_start");
    fill_ = engine::Clamp01(current / max);
    MeasureFill();
    if (barFill) {
        barFill->size.x = fullWidth_ * fill_;
        glm::vec3 p = barFill->transform().localPosition();
        // The sprite is placed by its centre. With width 2 and left end -1, a fill of 0.25 is 0.5
        // wide and centred at -0.75.
        p.x = leftEdge_ + fullWidth_ * fill_ * 0.5f;
        barFill->transform().SetLocalPosition(p);
        barFill->color = colorGradient.Evaluate(fill_);
    }
    if (fill_ >= 0.26f) {
        disableCurrentTimer = disableTime;
        isReached = false;
    } else {
        // Marking a low bar as already reached makes Reach return early, so the bar stays up.
        isReached = true;
    }
}

void BarSystemTemp::Reach() {
    if (isReached) return;
    isReached = true;
    if (_animation) _animation->Play("text_3d_end");
}

void BarSystemTemp::Update() {
    if (disableCurrentTimer <= 0.f)
        Reach();
    else
        disableCurrentTimer -= engine::Time::deltaTime();
}

void BarSystemTemp::LateUpdate() {
    if (LookAtCamera && _camera) transform().SetRotation(_camera->transform().rotation());
}

}  // namespace game
