#pragma once
// A door of a stage: a wall door that opens into the next stage, a pipe door
// through which the shot enters and leaves the level, the shot's spawn pad,
// an arrow marker, a placement point and a trigger volume that catches the
// shot at the finish. Every part comes from the template and may be missing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animation;
class AudioClip;
class BoxCollider;
class Renderer;
}  // namespace engine

namespace game {

class StageTemp;

class DoorTemp : public engine::Component {
public:
    StageTemp* myStage = nullptr;
    std::vector<engine::Renderer*> myRenderers;
    engine::Animation* _doorAnimation = nullptr;    // clips "Door Start" (open), "Door End" (close)
    engine::GameObject* Shot_Place = nullptr;
    engine::Animation* Shot_Place_Anim = nullptr;   // its default clip takes the pad away
    engine::Animation* Pipe_Place_Anim = nullptr;   // clips "DoorOpen", "DoorClose"
    engine::Renderer* DoorRenderer = nullptr;
    engine::Animation* Arrow_Anim = nullptr;
    engine::BoxCollider* myWinVolume = nullptr;
    engine::Transform* _PlayerPlacement = nullptr;
    bool DoorOpend = false;
    std::shared_ptr<engine::AudioClip> openStageDoorSFX;
    std::shared_ptr<engine::AudioClip> openVentSFX;
    std::shared_ptr<engine::AudioClip> closeVentSFX;
};

}  // namespace game
