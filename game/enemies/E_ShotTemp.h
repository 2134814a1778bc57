#pragma once
// A pooled enemy shot (tag "E_Shot"): handed out by the level's pool under
// `_nameShot`, aimed by the firing enemy with SetDirection, it flies straight
// along its facing, strikes by the enemy shot's hit rules and ends after its
// lifetime or at its first effective hit, playing "E_Shot_End" in real time
// before it switches itself off, which hands it back to its pool.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/enemies/HitCache.h"

namespace engine {
class Animation;
class AudioClip;
class Collider;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game {

class E_ShotTemp : public engine::Component {
public:
    static constexpr int MaxVolumes = 10;

    std::string _nameShot = "normal_E_Shot";
    bool alive = false;
    float radius = 0.2f;
    float damage = 70.f;  // set by the firing enemy before each flight
    float moveSpeed = 12.f;
    float targetShotHeight = 1.5f;
    float destroyTime = 3.f;
    float destroyTime_timer = 0.f;
    int hitMask = 0;
    engine::Animation* _animation = nullptr;  // authored: clip "E_Shot_End"
    engine::Rigidbody* rb = nullptr;
    engine::TrailRenderer* trailRenderer = nullptr;
    std::array<engine::Collider*, MaxVolumes> hitResults{};
    HitCache hitCache;
    std::shared_ptr<engine::AudioClip> hitSFX;
    engine::ParticleSystem* hitVFX = nullptr;

    // The pool tag of a shot template: its E_ShotTemp's _nameShot; empty when
    // the template does not exist or carries no E_ShotTemp.
    static std::string PoolTag(std::string_view shotTemplate);

    void _Reset();
    // Faces the shot along startPoint's horizontal facing, pitched so that it
    // passes at height h at the target's distance along that facing. Nothing
    // when either placement is missing.
    void SetDirection(const engine::Transform* startPoint, const engine::Transform* targetPoint, float h);
    IHittable* GetHittable(engine::Collider& volume);
    void HandleHit(IHittable& hittable, engine::Collider& volume);
    // The end sequence: nothing when no longer alive.
    engine::Sequence Die(float dieTime);

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void HandleAttack();
    void HandleMovements();
};

}  // namespace game
