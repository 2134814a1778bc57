#pragma once
// An exploding object (barrel) of a stage, tagged "ExploadObject". Any hit
// sets it off: it strikes every glass wall, enemy, hostage and exploding
// object within its radius for 70 (so barrels in reach go off in a chain),
// drops its coins, shakes the camera, and switches itself off 2 s later.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/enemies/HitCache.h"
#include "game/enemies/IHittable.h"

namespace engine {
class Animation;
class AudioClip;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class StageTemp;

class ExploadingTemp : public engine::Component, public IHittable {
public:
    static constexpr float kBlastDamage = 70.f;

    StageTemp* myStage = nullptr;
    // Authored parts; each may be empty.
    engine::Animation* _animation = nullptr;        // default clip played at the blast
    engine::Animation* _animationRadius = nullptr;  // default clip played at the blast
    engine::GameObject* _explodingObject = nullptr;  // the intact object, hidden at the blast
    engine::GameObject* _radiusObject = nullptr;     // ring of the blast radius, shown at the blast
    engine::Collider* _Volume = nullptr;            // disabled at the blast
    HitCache hitCache;
    float _exploadRadius = 1.f;
    int _effectedObjectLayers = 0;
    bool isExploaded = false;
    int32_t killReward = 2;
    int32_t coinsCount = 2;
    engine::ParticleSystem* vfx_expload = nullptr;
    std::shared_ptr<engine::AudioClip> sfx_expload;

    void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) override;
    void Expload();
    // Does nothing once the object has gone off.
    engine::Sequence Exploading();
    IHittable* GetHittable(engine::Collider& volume);
    // Passes the blast on to volumes tagged "Glass", "EnemyCreature", "Hostage" or "ExploadObject".
    void HandleHit(engine::Collider& volume, IHittable& hittable);
    void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};

}  // namespace game
