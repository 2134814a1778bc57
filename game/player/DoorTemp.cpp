/*
 * Places a door's shot pad, placement point and trigger centre by the door's role in the level,
 * plays its wall and pipe animations with their sounds, and redirects a shot that enters an open
 * finish door. Start runs Initialize, which compares the door with the level's entry and finish
 * doors and passes matching flags to UpdatePlayerPlacement. The wall methods and OnTriggerEnter
 * share DoorOpend: a shot is ignored until OpenDoor_wall has set it.
 */
#include "game/player/DoorTemp.h"

#include <cmath>
#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animation.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "game/player/ShotTemp.h"
#include "game/services/SoundManager.h"

namespace game {

void DoorTemp::Start() {
    soundManager = SoundManager::Instance;
    Initialize();
}

void DoorTemp::Initialize() {
    if (!myStage || myStage->doorsInGame.empty()) return;
    const LevelTemp* level = myStage->myLevel;
    // The entry role is tested first, so a door that is both entry and finish is treated as the
    // entry. It opens without arrow or sound.
    if (level && level->EntryDoor() == this) {
        UpdatePlayerPlacement(true, false);
        if (Shot_Place) Shot_Place->SetActive(true);
        OpenDoor_wall(false);
    } else if (IsFinishDoor()) {
        UpdatePlayerPlacement(true, true);
        if (Shot_Place) Shot_Place->SetActive(true);
    } else {
        UpdatePlayerPlacement(false, false);
    }
}

bool DoorTemp::IsFinishDoor() const {
    return myStage && myStage->myLevel && myStage->myLevel->FinishDoor() == this;
}

void DoorTemp::UpdatePlayerPlacement(bool flip, bool flipArrow) {
    if (!myStage || !myStage->StageCenter || !_PlayerPlacement) return;
    glm::vec3 d = myStage->StageCenter->position() - transform().position();
    // Normalizing a vector of almost no length gives no usable direction, so the old placement is
    // kept.
    if (glm::length2(d) < 0.01f) return;
    d = glm::normalize(d);

    // The sign tells which local z side the stage centre lies on. A centre in front gives side 1
    // and c = 3; with flip, c becomes -3, the opposite side.
    float side = glm::dot(d, transform().forward()) >= 0.f ? 1.f : -1.f;
    if (flip) side = -side;
    const float c = 3.f * side;

    _PlayerPlacement->SetPosition(transform().TransformPoint({0.f, 0.f, c}));
    if (myWinVolume) {
        const glm::vec3 centre = myWinVolume->center();
        myWinVolume->SetCenter({centre.x, centre.y, c});
    }

    const glm::vec3 v = glm::normalize(transform().position() - _PlayerPlacement->position());
    // v has length 1, so this is its squared horizontal share. A nearly vertical v has no clear
    // heading, and the old rotation stays.
    if (v.x * v.x + v.z * v.z > 0.1f) {
        const glm::vec3 facing = flip ? glm::vec3(-v.x, 0.f, -v.z) : glm::vec3(v.x, 0.f, v.z);
        const glm::quat rotation = engine::LookRotation(facing, {0.f, 1.f, 0.f});
        _PlayerPlacement->SetRotation(rotation);
        if (Shot_Place) Shot_Place->transform().SetRotation(rotation);
    }
    // With c at 3 or -3 the arrow goes to local z = -6 either way, so its side does not depend on
    // the stage centre.
    if (flipArrow && Arrow_Anim)
        Arrow_Anim->transform().SetPosition(transform().TransformPoint({0.f, 0.f, -std::abs(2.f * c)}));
}

void DoorTemp::OpenDoor_wall(bool active_arrow) {
    if (_doorAnimation) _doorAnimation->Play("Door Start");
    if (active_arrow && Arrow_Anim) {
        Arrow_Anim->gameObject().SetActive(true);
        Arrow_Anim->Play();
        PlaySFX(openStageDoorSFX);
    }
    DoorOpend = true;
}

void DoorTemp::CloseDoor_wall() {
    if (_doorAnimation) _doorAnimation->Play("Door End");
    if (Arrow_Anim) Arrow_Anim->gameObject().SetActive(false);
    DoorOpend = false;
}

void DoorTemp::OpenDoor_pipe() {
    if (Pipe_Place_Anim) Pipe_Place_Anim->Play("DoorOpen");
    PlaySFX(openVentSFX);
}

void DoorTemp::CloseDoor_pipe() {
    if (Pipe_Place_Anim) Pipe_Place_Anim->Play("DoorClose");
    PlaySFX(closeVentSFX);
}

void DoorTemp::Hide_Shot_Respawner() {
    if (Shot_Place_Anim) Shot_Place_Anim->Play();
}

void DoorTemp::OnTriggerEnter(engine::Collider& other) {
    if (!DoorOpend || !IsFinishDoor() || !_PlayerPlacement) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    // A collider may sit on a child object, so the tag and ShotTemp are looked up on the object
    // that owns the rigidbody.
    engine::GameObject& entering = body ? body->gameObject() : other.gameObject();
    ShotTemp* shot = entering.GetComponent<ShotTemp>();
    if (entering.tag() != "Shot" || !shot) return;
    shot->StopShot();
    shot->SetShotPath({shot->transform().position(), _PlayerPlacement->position()}, true);
}

void DoorTemp::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && soundManager) soundManager->PlaySFX(clip);
}

}  // namespace game
