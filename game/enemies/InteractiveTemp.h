#pragma once
// The mood marker over an enemy's head: a bubble with at most one icon shown,
// turned each frame so that its front faces the main camera.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class InteractiveTemp : public engine::Component {
public:
    enum class InteractiveType : int32_t {
        None = 0,
        ExclamationMark = 1,
        QuestionMark = 2,
        Eating = 3,
        Drinking = 4,
        Calling = 5,
        Stretching = 6,
        Tired = 7,
        HandWatch = 8,
    };
    struct InteractiveObject {
        InteractiveType type = InteractiveType::None;
        engine::SpriteRenderer* sprite = nullptr;  // the icon
        glm::vec4 baseColor{1.f, 1.f, 1.f, 1.f};    // the bubble's tint with this icon
    };

    engine::SpriteRenderer* baseInteractive = nullptr;  // the bubble; without it the marker does nothing
    std::vector<InteractiveObject> InteractivesObjects;  // authored before the object is enabled
    engine::Camera* _camera = nullptr;
    std::map<InteractiveType, InteractiveObject> interactiveDict;

    // None hides the bubble; another type shows the bubble with that type's icon and tint.
    void SetInteractive(InteractiveType type);

    void Awake() override;
    void LateUpdate() override;

private:
    void HideIcons();
};

}  // namespace game
