#pragma once
// The floating health bar over the shot. SetValue shows it; it hides again
// after disableTime unless the value is at or below a quarter, where it stays.
// The fill is a sprite that grows from the bar's left end: its full width is
// its width before the first SetValue.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BarSystemTemp : public engine::Component {
public:
    // Colours over 0 ... 1, linearly blended between keys (sorted by time).
    struct ColorGradient {
        struct Key {
            float time;
            glm::vec4 color;
        };
        std::vector<Key> keys;
        glm::vec4 Evaluate(float t) const;
    };

    ColorGradient colorGradient;               // authored
    engine::SpriteRenderer* barFill = nullptr;  // authored
    engine::Animation* _animation = nullptr;    // authored: clips "text_3d_start", "text_3d_end"
    engine::Camera* _camera = nullptr;          // the main camera, taken on the first frame
    bool LookAtCamera = true;
    float disableTime = 2.f;
    float disableCurrentTimer = 0.f;
    bool isReached = false;

    // Shows current / max (clamped to [0, 1]) as fill and colour.
    void SetValue(float current, float max);
    void Reach();
    float fillAmount() const { return fill_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The fill's authored width and left end, taken before its first change.
    void MeasureFill();
    bool measured_ = false;
    float fill_ = 1.f;
    float fullWidth_ = 0.f;
    float leftEdge_ = 0.f;
};

}  // namespace game
