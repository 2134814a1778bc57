#pragma once
// Authors the camera rig's offsets for the stage in play: the lobby shows
// the whole stage between its level bar and its aim hint, and a match shows
// the stage the shot is in, with the shot's entry, between the interface's
// top counters and the thumb's area at the bottom, on any screen shape. The
// fit is recomputed when the stage or the screen changes. In a match the
// offset is set every frame, before the rig follows its target, so that the
// view holds on the stage wherever the shot goes in it and glides on to the
// next stage when the shot moves there.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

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
    // The lobby's band: under its title and level bar, above its hint. With
    // the canvas given, its top is lobbyTopUnits of the canvas below
    // lobbyBandTop and its bottom lobbyBottomUnits above lobbyBandBottom, so
    // that it keeps clear of them on any screen shape.
    float lobbyBandTop = 0.36f;
    float lobbyBandBottom = 0.8f;
    float lobbyTopUnits = 0.f;
    float lobbyBottomUnits = 0.f;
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

    // Before the rig's follow, which runs after every Update.
    void Update() override;

private:
    const StageTemp* framed_ = nullptr;
    float framedAspect_ = 0.f;
    float framedScale_ = 0.f;
    glm::vec3 matchView_{0.f};
    void Fit(const StageTemp& stage, float aspect, float unit, const engine::Camera& camera);  // where the rig stands in a match, in the world
};

}  // namespace game
