#pragma once
// A door of a stage: a wall door that opens into the next stage, a pipe door
// through which the shot enters and leaves the level, the shot's spawn pad,
// an arrow marker, a placement point and a trigger volume that catches the
// shot at the finish. Every part comes from the template and may be missing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/IHittable.h"

namespace engine {
class Animation;
class AudioClip;
class BoxCollider;
class Renderer;
}  // namespace engine

namespace game {

class StageTemp;
class SoundManager;

class DoorTemp : public engine::Component, public IHittable {
public:
    StageTemp* myStage = nullptr;
    SoundManager* soundManager = nullptr;  // taken on the door's first frame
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

    // Doors take no damage.
    void OnHit(engine::Collider&, engine::GameObject*, float) override {}

    // Places the point and pad by the door's role: the entry door stands open
    // with its pad on, the finish door has its pad on and its point outside.
    void Initialize();
    void OpenDoor_wall(bool active_arrow);
    void CloseDoor_wall();
    void OpenDoor_pipe();
    void CloseDoor_pipe();
    void Hide_Shot_Respawner();
    // Puts the placement point 3 units from the door on the stage centre's
    // side (with `flip` on the far side), turns it and the pad towards the
    // door, and moves the trigger volume onto it. Nothing when the door
    // stands within 0.1 of the stage centre.
    void UpdatePlayerPlacement(bool flip, bool flipArrow);

    void Start() override;
    // The finish catch: an open finish door takes the entering shot to its
    // placement point, which ends the level.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool IsFinishDoor() const;
    void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) const;
};

}  // namespace game
