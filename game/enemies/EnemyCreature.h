#pragma once
// An enemy of a stage, created by the level builder with its own copy of the
// stage's patrol path. Every frame an alive enemy first looks for a target
// through its sight cone and in a small circle around itself (a found one
// raises the level's alarm and turns it to AttackShot, in which it turns to
// the target and fires pooled enemy shots), then moves by its state: looking
// around, patrolling, distracted, or running over the level's waypoint graph
// while the alarm sounds. It moves by setting its position, not through
// physics. At zero health it dies as a ragdoll and drops coins; its dead
// body keeps breaking glass, setting off exploding objects and raising the
// alarm when a living enemy comes near it.
//
// Every authored reference (renderers, effects, clips, marker, ragdoll,
// animator, cone) may be empty; each use is skipped then.
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/CreatureCharacter.h"
#include "game/enemies/HitCache.h"
#include "game/enemies/IHittable.h"

namespace engine {
class Animator;
class AudioClip;
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class CameraManager;
class CharacterRagdollManager;
class EnemySightCone;
class GameManager;
class InteractiveTemp;
class LevelTemp;
class LevelsManager;
class OutlineShell;
class ShopManager;
class SoundManager;
class StageTemp;
class UIManager;

class EnemyCreature : public engine::Component, public IHittable {
public:
    using CharacterState = game::CharacterState;
    using CharacterAnimState = game::CharacterAnimState;
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr int MaxVolumes = 10;

    GameManager* gameManager = nullptr;
    CameraManager* cameraManager = nullptr;
    SoundManager* soundManager = nullptr;
    ShopManager* shopManager = nullptr;
    LevelsManager* levelsManager = nullptr;
    UIManager* uIManager = nullptr;

    CreatureCharacter creatureCharacter;
    StageTemp* myStage = nullptr;  // set by the level builder
    int _effectedObjectLayers = 0;
    bool isDead = false;
    HitCache hitCache;
    bool IsSpotedBefore = false;  // the dead body has raised the alarm
    float idleDuration = 5.f;
    float rotationSpeed_Idle = 1.f;
    float idleTimer = 0.f;
    glm::quat initialRotation{1.f, 0.f, 0.f, 0.f};
    bool idleStarted = false;
    bool isEmergency = false;
    std::vector<glm::vec3> searchingPath;  // the patrol path; replaced by each alarm run's path
    int currentSearchingPathIndex = 0;
    bool searchingForward = true;
    bool isDistracting = false;
    float DistractedTime = 2.f;
    engine::Transform* attackTarget = nullptr;  // refreshed by every detection step
    engine::Transform* attackPoint = nullptr;   // muzzle
    engine::Renderer* radiusRenderer = nullptr;
    int hitInRadiusMask = 0;
    bool isAttacking = false;
    float radiusSphere = 1.5f;
    float lastAttackTime = 0.f;
    std::array<engine::Collider*, MaxVolumes> hitInRadiusResults{};
    EnemySightCone* enemySightCone = nullptr;
    engine::Collider* myVolume = nullptr;
    engine::GameObject* myShieldObj = nullptr;
    CharacterRagdollManager* characterRagdollManager = nullptr;
    OutlineShell* myOutLine = nullptr;  // off while alive, on once dead
    InteractiveTemp* interactiveTemp = nullptr;
    engine::Transform* DestroyObjectsAround_Obj = nullptr;
    engine::GameObject* ObjectsDisActiveOnDeath = nullptr;
    engine::Animator* animController = nullptr;
    engine::Renderer* _EnemyCharRender = nullptr;
    int32_t killReward = 10;
    int32_t coinsCount = 10;
    glm::vec4 enemyDeadColor{0.5f, 0.5f, 0.5f, 1.f};
    glm::vec4 notDetectedColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 DetectedColor{1.f, 0.f, 0.f, 1.f};
    engine::ParticleSystem* vfx_Huh = nullptr;
    engine::ParticleSystem* vfx_attack = nullptr;
    Clip sfx_die;
    std::vector<Clip> sfx_Huh;
    std::vector<Clip> shotSFX;
    engine::Ref<engine::GameObject> lastHitter;
    engine::SequenceHandle distractingSequence;

    // Set-up on the first frame: managers, outline off, animation numbers,
    // facing the second patrol point.
    void Initialize();
    void IntiializeAnim();
    void ApplyAnimationState(CharacterAnimState targetState, bool forcePlay = false);
    // The movement step by state; nothing when dead or unable to move.
    void HandleMovement();
    // The detection and attack step, before the movement step while alive.
    void HandleAttacking();
    // The target's placement when the volume is one this enemy attacks, else
    // null; state becomes AttackShot for a target and Idle otherwise. Spots a
    // dead enemy's body once.
    engine::Transform* ValidateTarget(engine::Collider* volume, CharacterState& state);
    void HandleAttackShot();
    void Attack() {}
    engine::Sequence Distracting(float time);
    bool CanPlay() const;
    void PlaySFX(const Clip& clip);

    // Loses health to any hitter but the last one; every hit shakes the camera.
    void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) override;
    // The death, at once: ragdoll pushed along bulletDir, outline, coins.
    void Die(glm::vec3 bulletDir);
    void HandleAfterDead();
    void DestroyObjectsAround();
    IHittable* GetHittable(engine::Collider& volume);
    void HandleHit(IHittable& hittable, engine::Collider& volume);

    void Start() override;
    void Update() override;

private:
    LevelTemp* Level() const;
    bool IsOwn(const engine::Collider& volume) const;
    void SetMarker(int type);
    // Moves straight to p, then turns towards it; true when p is reached.
    bool MoveTowards(glm::vec3 p);
    void TurnTowards(glm::vec3 p, float fraction);
    void HandleIdle();
    void HandleSearching();
    void HandleDistracted();
    void HandleEmergency();
    void PlanEmergencyRun();
    void TurnAlarmOn();
    void PlayRandom(const std::vector<Clip>& clips, float volume);
    std::string shotPoolTag_;  // _nameShot of the record's shot template
};

}  // namespace game
