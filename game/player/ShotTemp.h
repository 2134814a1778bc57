#pragma once
// The player's shot: a physics body that moves at a fixed height, along a
// path of points when it has one (a launch, a magnet pull, the finish run),
// else by the joystick. Each fixed step it recolours its movement effect,
// draws the guide line to the exit, pulls itself towards attractors, strikes
// what is within reach and moves. Enemy shots damage it; at zero health it
// bursts into debris and the match is lost unless a revival brings it back.
//
// Created by Player::GenerateShot from a skin's template, which authors the
// record, masks, renderers, effects and clips (every one may be missing);
// Initialize runs once after creation.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/HitCache.h"
#include "game/enemies/IHittable.h"

namespace engine {
class Animation;
class AudioClip;
class Collider;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

struct ShotData;
class BarSystemTemp;
class CameraManager;
class JoystickController;
class LevelsManager;
class OutlineShell;
class Player;
class SoundManager;
class StageTemp;
class Text3DTemp;

class ShotTemp : public engine::Component, public IHittable {
public:
    static constexpr int MaxVolumes = 10;

    ShotData* myShotData = nullptr;  // authored: the skin's shared record
    SoundManager* soundManager = nullptr;
    LevelsManager* levelsManager = nullptr;
    CameraManager* cameraManager = nullptr;
    Player* player = nullptr;
    JoystickController* aimJoystick = nullptr;

    // Working copies of the record, taken by Initialize.
    float moveSpeed = 10.f;
    float rotationSpeed = 20.f;
    float damage = 90.f;
    float range = 5.f;
    float health = 210.f;

    bool CanControl = true;  // movement runs only while set
    float fixedY = 1.5f;
    std::vector<glm::vec3> shotPathPoints;
    int currentPathIndex = 0;
    glm::vec4 MoveEffectColorOn{0.5f, 0.5f, 0.5f, 1.f};
    glm::vec4 MoveEffectColorOff{0.5f, 0.5f, 0.5f, 1.f};

    Text3DTemp* text3DTemp = nullptr;
    BarSystemTemp* healthBar = nullptr;
    engine::Animation* shotAnim = nullptr;  // clips "ShotStart", "ShotFinish"
    engine::MeshRenderer* moveEffectRenderer = nullptr;
    std::vector<engine::Renderer*> allShotRenderers;  // recoloured while hiding
    std::vector<engine::Rigidbody*> destroyedParticles;  // debris pieces copied at death
    engine::Ref<engine::GameObject> destroyedParticles_Parent;
    std::vector<std::shared_ptr<engine::Material>> allShotMatStorage;
    engine::LineRenderer* lineToTarget = nullptr;
    engine::MeshRenderer* ShotMeshRenderer = nullptr;
    OutlineShell* ShotMesh_OutLine = nullptr;  // hidden while dead
    engine::Rigidbody* rb = nullptr;
    int magnetMask = 0;
    int hitMask = 0;
    int stopMask = 0;
    glm::vec3 magnetTargetPosition{0.f};  // end of the pull under way; zero when none
    bool isHiding = false;
    bool isAlive = true;
    bool CantDie = false;
    engine::ParticleSystem* vfx_ShotTrail = nullptr;
    engine::ParticleSystem* vfx_Revive = nullptr;
    engine::ParticleSystem* vfx_shield = nullptr;
    std::shared_ptr<engine::AudioClip> sfx_Revive;
    std::shared_ptr<engine::AudioClip> dieSFX;
    std::array<engine::Collider*, MaxVolumes> hitNearDistanceResults{};
    std::array<engine::Collider*, MaxVolumes> magnetResults{};
    HitCache hitCache;
    std::unordered_set<IHittable*> recentlyHit;
    bool isFinishPath = false;
    engine::Ref<engine::GameObject> lastHitter;

    // Set-up after creation: managers, working copies, camera target.
    // Logs "ShotData is not assigned." and stops when there is no record.
    void Initialize();

    // Replaces the path (every point at fixedY); null or empty is ignored.
    void SetShotPath(const std::vector<glm::vec3>* newPathPoints, bool finishPath);
    void SetShotPath(const std::vector<glm::vec3>& newPathPoints, bool finishPath) {
        SetShotPath(&newPathPoints, finishPath);
    }
    bool HasPath() const { return !shotPathPoints.empty(); }
    // On the run from the finish door's catch to its pad. A launch does not
    // replace this path: the shot, already inside the catch, would not be
    // caught again and could fly on out of the level.
    bool OnFinishRun() const { return isFinishPath && HasPath(); }
    // Zero velocity, no path, no pull.
    void StopShot();

    // Used by hiding spots: the first HideShot keeps the renderers' materials
    // and gives them hideMat; UnHideShot puts them back.
    void HideShot(const std::shared_ptr<engine::Material>& hideMat);
    void UnHideShot();

    // The first stage of the current level whose floor holds p, or null.
    StageTemp* GetContainingStage(glm::vec3 p) const;
    void ControlAllVisuals(bool active);
    void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip);

    // Hits from enemy shots ("E_Shot"), one per distinct hitter in a row,
    // none while shielded.
    void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) override;
    // Passes a hit on when the struck volume's tag is one the shot strikes.
    void HandleHit(IHittable& hittable, engine::Collider& volume);
    // The death, at once: no control, debris thrown along pushDir, the lose flag.
    void Die(glm::vec3 pushDir);
    // Starts the revival after resetTime seconds: half health, 3 s of shield.
    void _Reset(float resetTime);
    // End of the path: stops; at the end of the finish run wins the level.
    void ShotReachedDestination();
    // Strikes every hittable within 1 unit, with no wall check.
    void DestroyObjectsAround();

    void FixedUpdate() override;

private:
    void UpdateVisuals();
    void UpdateMagnet();
    void UpdateHits();
    void Move();
    void MagnetStopCheck();
    void FollowPath();
    void SteerByJoystick();
    void TurnTowards(glm::vec3 direction);
    engine::Sequence Revive(float resetTime);
};

}  // namespace game
