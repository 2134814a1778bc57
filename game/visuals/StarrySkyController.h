#pragma once
// Drives the sky: its gradient colours, on the sky material and in the
// scene's render settings that the sky is drawn from.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class StarrySkyController : public engine::Component {
public:
    static inline StarrySkyController* Instance = nullptr;

    std::shared_ptr<engine::Material> starrySkyMaterial;  // authored

    void SetSkyColor(glm::vec4 color);
    void SetHorizonColor(glm::vec4 color);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
