#pragma once
// The look shared by the whole scene: linear distance fog, the sky gradient
// that cameras with Skybox clear flags draw behind everything (skyColor
// overhead, horizonColor at and below the horizon) and the ambient light
// added to every lit surface. One set for the run, reached through
// current(); main thread only. `current() = RenderSettings{}` resets it.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Material.h"

namespace engine {

struct RenderSettings {
    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.f};
    // Fog starts at fogStartDistance metres from the camera and hides
    // everything beyond fogEndDistance.
    float fogStartDistance = 0.f;
    float fogEndDistance = 300.f;
    glm::vec4 skyColor{0.33f, 0.55f, 0.85f, 1.f};
    glm::vec4 horizonColor{0.75f, 0.82f, 0.90f, 1.f};
    glm::vec4 ambientLight{0.35f, 0.35f, 0.40f, 1.f};
    // The sky material, when set, adds to the gradient two layers of stars
    // (textures "_StarLayer1DataTex" and "_StarLayer2DataTex" of one star
    // direction a pixel, sized by "_StarLayerNSize", bright by
    // "_StarLayerNBrightness") and a main object, a disc of colour
    // "_MainObjectColor" and angular radius "_MainObjectSize" (radians) in
    // the direction "_MainObjectComputedPositionData".
    std::shared_ptr<Material> skybox;
    // The frame the sky is drawn in: looking along a world direction d shows
    // the sky's own direction inverse(skyRotation) * d. A frame pinned under
    // the camera shows the same stretch of sky whatever the camera's pitch.
    glm::quat skyRotation{1.f, 0.f, 0.f, 0.f};

    static RenderSettings& current() {
        static RenderSettings settings;
        return settings;
    }
};

}  // namespace engine
