/*
 * Flies an enemy shot straight ahead and ends it on a hit or when its time runs out. Each physics
 * step first looks for things to hit at the current position and then moves the shot. Die plays
 * the end clip and switches the object off instead of destroying it; OnEnable restores the state
 * when the object is used again, so SetDirection is all that aims it.
 */
#include "game/enemies/E_ShotTemp.h"

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animation.h"
#include "game/services/SoundManager.h"

namespace game {

namespace {
constexpr const char* kEndClip = "E_Shot_End";
}

// Reads the name from the template's prototype, so no shot has to be created; an unknown template
// or one without this component gives an empty string.
std::string E_ShotTemp::PoolTag(std::string_view shotTemplate) {
    const engine::GameObject* prototype = engine::Templates::Prototype(shotTemplate);
    const E_ShotTemp* shot = prototype ? prototype->GetComponent<E_ShotTemp>() : nullptr;
    return shot ? shot->_nameShot : std::string();
}

void E_ShotTemp::OnEnable() { _Reset(); }

void E_ShotTemp::_Reset() {
    alive = true;
    if (trailRenderer) {
        trailRenderer->Clear();  // no ribbon from where the pool kept it
        trailRenderer->emitting = true;
    }
    if (rb) rb->SetUseGravity(false);
    destroyTime_timer = destroyTime;
    if (hitVFX) hitVFX->Stop();
}

void E_ShotTemp::SetDirection(const engine::Transform* startPoint, const engine::Transform* targetPoint, float h) {
    // Only the height is aimed: the shot keeps the start point's level heading, and a target off
    // to the side does not turn it.
    if (!startPoint || !targetPoint) return;
    glm::vec3 f = startPoint->forward();
    f.y = 0.f;
    f = glm::length(f) > 1e-5f ? glm::normalize(f) : glm::vec3(0.f);
    const glm::vec3 start = startPoint->position();
    const glm::vec3 target = targetPoint->position();
    const float dy = h - start.y;
    // Distance to the target along the heading. With the start at height 1, h at 2 and the target
    // 1 ahead, dy and dx are both 1 and the shot climbs at 45 degrees. A target beside or behind
    // gives 0 or less, and the shot flies level.
    const float dx = glm::dot(glm::vec3(target.x - start.x, dy, target.z - start.z), f);
    glm::vec3 direction = f;
    if (dx > 0.f) {
        const float pitch = std::atan2(dy, dx);
        direction = f * std::cos(pitch) + glm::vec3(0, 1, 0) * std::sin(pitch);
    }
    // A start point facing straight up or down has no level heading, so the rotation is left as it
    // was.
    if (glm::length(direction) > 1e-5f) transform().SetRotation(engine::LookRotation(direction));
}

void E_ShotTemp::FixedUpdate() {
    if (!alive) return;
    HandleAttack();
    HandleMovements();
}

void E_ShotTemp::HandleAttack() {
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), radius, hitResults, hitMask,
                                                             engine::QueryTriggers::Collide);
    for (int i = 0; i < count && alive; ++i) {
        engine::Collider* volume = hitResults[i];
        // The search can return the shot's own collider, which must not count as a hit.
        if (!volume || &volume->gameObject() == &gameObject()) continue;
        if (IHittable* hittable = GetHittable(*volume)) HandleHit(*hittable, *volume);
    }
    // Die starts on the step where the timer crosses zero; a destroyTime of 0 or less therefore
    // sets no time limit.
    if (destroyTime_timer > 0.f) {
        destroyTime_timer -= engine::Time::deltaTime();
        if (destroyTime_timer <= 0.f) StartSequence(Die(0.f));
    }
}

void E_ShotTemp::HandleMovements() {
    transform().SetPosition(transform().position() + transform().forward() * moveSpeed * engine::Time::deltaTime());
}

IHittable* E_ShotTemp::GetHittable(engine::Collider& volume) { return hitCache.Find(volume); }

void E_ShotTemp::HandleHit(IHittable& hittable, engine::Collider& volume) {
    if (hitVFX) hitVFX->Play();
    if (hitSFX && SoundManager::Instance) SoundManager::Instance->PlaySFX(hitSFX);
    const engine::GameObject& struck = volume.gameObject();
    // A wall ends the shot without being told of the hit, while the tags below also receive the
    // damage. Anything else hittable gets the effect and sound, and the shot flies on.
    if (struck.CompareTag("BlockWall")) {
        StartSequence(Die(0.f));
    } else if (struck.CompareTag("Glass") || struck.CompareTag("Shot") || struck.CompareTag("Hostage") ||
               struck.CompareTag("ExploadObject")) {
        hittable.OnHit(volume, &gameObject(), damage);
        StartSequence(Die(0.f));
    }
}

engine::Sequence E_ShotTemp::Die(float dieTime) {
    if (!alive) co_return;
    if (trailRenderer) trailRenderer->emitting = false;
    float endLength = 0.f;
    if (_animation && _animation->HasClip(kEndClip)) {
        _animation->Play(kEndClip);
        endLength = _animation->ClipLength(kEndClip);
    }
    // Leaves the end clip time to finish: a 0.4 s clip with dieTime 0 switches the object off
    // after 0.4 s, and without the clip only dieTime counts.
    co_await engine::WaitRealtime{endLength + dieTime};
    alive = false;
    gameObject().SetActive(false);
}

}  // namespace game
