#pragma once
// Drives the sky material: its gradient colours at run time (also kept in
// the scene's render settings, which the sky is drawn from), and, when its
// settings are edited, the direction of the main sky object and the star
// data textures of the two star layers. The sky is drawn in the frame of
// the controller's object.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class StarrySkyController : public engine::Component {
public:
    static inline StarrySkyController* Instance = nullptr;

    std::shared_ptr<engine::Material> starrySkyMaterial;  // authored

    void SetSkyColor(glm::vec4 color);
    void SetHorizonColor(glm::vec4 color);
    // What editing the settings runs: the main object's direction, then both star layers.
    void OnSettingsEdited();
    // "_MainObjectComputedPositionData" from "_MainObjectHeight" (1 overhead,
    // 0 on the horizon) and "_MainObjectAngle" (radians).
    void UpdateMainObjectPosition();
    // A texture of jittered star directions, one a pixel, of ceil(1/d) x
    // ceil(0.5/d) pixels for the density d of `densityProp`; set as prefix +
    // "DataTex". Nothing for a density of 0 or less.
    void GenerateStarData(std::string_view prefix, std::string_view densityProp);

    void Awake() override { Instance = this; }
    // After the camera has moved: the sky takes this object's rotation.
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
