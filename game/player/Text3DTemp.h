#pragma once
// The floating text over the shot (the coin count): shown by Initialize with
// "text_3d_start", hidden with "text_3d_end" once disableTime has passed.
// It always faces the screen.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class Camera;
class TextMesh;
}  // namespace engine

namespace game {

class Text3DTemp : public engine::Component {
public:
    engine::TextMesh* textMesh = nullptr;     // authored
    engine::Animation* _animation = nullptr;  // authored: clips "text_3d_start", "text_3d_end"
    engine::Camera* _camera = nullptr;        // the main camera, taken on the first frame
    float disableTime = 2.f;
    float disableCurrentTimer = 0.f;
    bool isReached = false;  // the end clip was played

    // Shows the text (an empty text keeps the current one) for disableTime seconds.
    void Initialize(const std::string& text);
    // Plays the end clip, once until the next Initialize.
    void Reach();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace game
