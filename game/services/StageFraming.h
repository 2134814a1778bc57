#pragma once
// Authors the camera rig's offsets for the stage in play: the lobby shows
// the whole stage between the interface's top counters and the thumb's area
// at the bottom, on any screen shape, and a match starts with the stage and
// the shot at its entry in that space. Recomputed when the stage or the screen
// changes; the rig itself follows its target as before, so the view moves
// on with the shot.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
}

namespace game {

class CameraManager;
class StageTemp;

class StageFraming : public engine::Component {
public:
    // Screen band the stage is fitted into, as fractions of the height from
    // the top. The top is at least bandTop, and below the in-match counters:
    // topInterfaceUnits of the interface canvas (reference units from the
    // screen's top) when the canvas is given.
    float bandTop = 0.19f;
    float bandBottom = 0.84f;
    float topInterfaceUnits = 0.f;
    const engine::Canvas* interfaceCanvas = nullptr;  // authored
    // The lobby's band: under its title and level bar, above its hint.
    float lobbyBandTop = 0.36f;
    float lobbyBandBottom = 0.8f;
    // Where the shot starts when the stage has no door to tell: this far
    // outside its near edge.
    float entryGap = 2.f;
    float wallHeight = 2.f;  // tops of the walls must stay in the band too

    CameraManager* cameraManager = nullptr;  // authored

    // The offset from a stage's centre at which a camera tilted down by
    // `pitch` degrees, with vertical field of view `fov`, on a screen of
    // width / height `aspect`, shows the floor of half size `halfSize` (x, z)
    // and its walls inside the band, as large as it fits.
    static glm::vec3 FitStage(glm::vec2 halfSize, float aspect, float pitch, float fov, float bandTop, float bandBottom,
                              float wallHeight);

    void LateUpdate() override;

private:
    const StageTemp* framed_ = nullptr;
    float framedAspect_ = 0.f;
    float framedTop_ = 0.f;
};

}  // namespace game
