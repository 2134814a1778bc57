/*
 * Drives the player's projectile once per physics step: visuals are refreshed first, then, while
 * it is alive, the magnet search, the strikes and the movement run in that order. The path points
 * and the pull target are shared state: SetShotPath and StopShot write them, UpdateMagnet starts a
 * pull through them, and FollowPath and MagnetStopCheck consume them. Damage enters through OnHit
 * and leads to Die, which shuts off control; the Revive coroutine gives it back. Initialize has to
 * run first, because it fetches the managers and copies the tuning values the other methods read.
 */
#include "game/player/ShotTemp.h"

#include <glm/gtx/norm.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "game/economy/ShotData.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/BarSystemTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/JoystickController.h"
#include "game/player/Player.h"
#include "game/player/WallCast.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/visuals/OutlineShell.h"

namespace game {
namespace {

constexpr float kEpsilon = 1e-5f;
constexpr float kBlockRadius = 0.3f;       // sphere that tells whether a wall stands in between
// Being a squared length, 0.1 means a real distance of about 0.32 units.
constexpr float kReachedSqr = 0.1f;        // a path point this close (squared, horizontally) is reached
constexpr float kMagnetOvershoot = 1.5f;   // a pull runs this far past the attractor
constexpr float kMagnetStopLength = 1.3f;  // a pulled shot halts this far short of a wall
constexpr float kDebrisImpulse = 10.f;
constexpr float kShieldSeconds = 3.f;
constexpr float kAroundRadius = 1.f;

// Whether a wall on `mask` stands within `distance` of `from` along the unit `direction`.
bool WallInTheWay(glm::vec3 from, glm::vec3 direction, float distance, int mask) {
    return WallCast(from, kBlockRadius, direction, distance, mask).has_value();
}

// Tests the root transform as well as the parent chain, so the shot's own volumes drop out of its
// overlap queries whether they sit on the root or on a child.
bool IsPartOf(const engine::Collider& c, const engine::Transform& self) {
    const engine::Transform& t = c.gameObject().transform();
    return &t == &self || t.IsChildOf(self);
}

// A free copy of one authored debris piece (its look, volumes and mass), at
// a world pose under `parent`.
engine::Rigidbody* CopyDebris(const engine::Rigidbody& piece, engine::Transform& parent, glm::vec3 position,
                              glm::quat rotation) {
    const engine::GameObject& source = piece.gameObject();
    engine::GameObject* copy = engine::GameObject::Create(source.name(), &parent);
    copy->SetLayer(source.layer());
    copy->SetTag(source.tag());
    // World scale divided by the parent's world scale gives the local scale that keeps the piece
    // at its size: a piece of scale 2 under a parent of scale 4 gets 0.5.
    copy->transform().SetLocalScale(source.transform().lossyScale() / parent.lossyScale());
    copy->transform().SetPositionAndRotation(position, rotation);
    // The body comes before the volumes, so they join it rather than the shot's body.
    auto* body = copy->AddComponent<engine::Rigidbody>();
    body->SetMass(piece.mass());
    body->SetDrag(piece.drag());
    body->SetAngularDrag(piece.angularDrag());
    // Set regardless of how the piece was authored, because a kinematic body would not react to
    // the impulse Die applies.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    if (auto* filter = source.GetComponent<engine::MeshFilter>()) copy->AddComponent<engine::MeshFilter>(filter->mesh());
    if (auto* renderer = source.GetComponent<engine::MeshRenderer>())
        copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(renderer->sharedMaterial());
    // Box and sphere volumes are the two kinds carried over, by size and centre; a piece with
    // another kind of collider needs its own loop here.
    for (auto* box : source.GetComponents<engine::BoxCollider>()) {
        auto* c = copy->AddComponent<engine::BoxCollider>();
        c->SetSize(box->size());
        c->SetCenter(box->center());
    }
    for (auto* sphere : source.GetComponents<engine::SphereCollider>()) {
        auto* c = copy->AddComponent<engine::SphereCollider>();
        c->SetRadius(sphere->radius());
        c->SetCenter(sphere->center());
    }
    return body;
}

}  // namespace

void ShotTemp::Initialize() {
    soundManager = SoundManager::Instance;
    levelsManager = LevelsManager::Instance;
    cameraManager = CameraManager::Instance;
    player = Player::Instance;
    aimJoystick = player ? player->joystickController : nullptr;
    // The manager pointers are already set at this point, but without a record the tuning fields
    // keep their defaults and the camera is not aimed at the shot.
    if (!myShotData) {
        engine::Log::Error("ShotData is not assigned.");
        return;
    }
    // Copies are taken because the record is shared: health falls during play, and that must not
    // change the skin's own numbers.
    moveSpeed = myShotData->moveSpeed;
    rotationSpeed = myShotData->rotationSpeed;
    damage = myShotData->damage;
    range = myShotData->range;
    health = myShotData->health;
    isAlive = true;
    isFinishPath = false;
    shotPathPoints.clear();
    currentPathIndex = 0;
    hitCache.Clear();
    recentlyHit.clear();
    if (vfx_ShotTrail) vfx_ShotTrail->Stop();
    if (cameraManager) cameraManager->target = &transform();
    // The materials that UnHideShot hands back are captured here, not when hiding starts.
    allShotMatStorage.clear();
    for (engine::Renderer* r : allShotRenderers)
        if (r) allShotMatStorage.push_back(r->material());
    if (shotAnim) shotAnim->Play("ShotStart");
}

void ShotTemp::SetShotPath(const std::vector<glm::vec3>* newPathPoints, bool finishPath) {
    // A rejected path changes nothing at all: the current path, its finish flag and any pull carry
    // on.
    if (!newPathPoints || newPathPoints->empty()) return;
    shotPathPoints = *newPathPoints;
    for (glm::vec3& p : shotPathPoints) p.y = fixedY;
    currentPathIndex = 0;
    isFinishPath = finishPath;
    // A new path ends any pull: a stale pull target would stop a later launch
    // that merely passes near a wall in the old target's direction. A magnet
    // pull sets its own target again right after.
    magnetTargetPosition = glm::vec3(0.f);
}

// Leaves isFinishPath as it is, which ShotReachedDestination depends on, since it stops the shot
// first and reads the flag afterwards.
void ShotTemp::StopShot() {
    if (rb) rb->SetVelocity(glm::vec3(0.f));
    shotPathPoints.clear();
    currentPathIndex = 0;
    magnetTargetPosition = glm::vec3(0.f);  // a stopped shot is pulled no more
}

void ShotTemp::FixedUpdate() {
    UpdateVisuals();
    // A dead shot still gets its visuals refreshed above, so the guide line is removed once the
    // lose flag is up.
    if (!isAlive) return;
    // The magnet comes before Move so that a new pull is followed in the same step. If a strike
    // gets the shot killed, Die has cleared CanControl and Move does nothing.
    UpdateMagnet();
    UpdateHits();
    Move();
}

// --- movement

void ShotTemp::Move() {
    if (!CanControl) return;
    // Has to precede the path test: when it ends a pull the path is gone, and the joystick takes
    // over within the same step.
    MagnetStopCheck();
    if (HasPath())
        FollowPath();
    else
        SteerByJoystick();
}

// Turns by a fraction of the remaining angle, so the turn slows as it nears the target. With a
// rotationSpeed of 20 and a 0.02 s step the fraction is 0.4. A direction with no horizontal part
// is dropped, as it can't be normalised.
void ShotTemp::TurnTowards(glm::vec3 direction) {
    direction.y = 0.f;
    if (glm::length2(direction) <= kEpsilon * kEpsilon) return;
    engine::Transform& t = transform();
    t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(glm::normalize(direction)),
                                rotationSpeed * engine::Time::fixedDeltaTime()));
}

// Needs a non-empty path with currentPathIndex inside it. At most one point is passed per step. A
// pull's path begins at the shot's own position, so its first offset is 0, below 0.1; the index
// moves to 1 and the shot heads for the end point straight away.
void ShotTemp::FollowPath() {
    const glm::vec3 position = transform().position();
    auto offsetTo = [&](int index) {
        const glm::vec3 target = shotPathPoints[static_cast<size_t>(index)];
        return glm::vec2(target.x - position.x, target.z - position.z);
    };
    glm::vec2 d = offsetTo(currentPathIndex);
    if (glm::length2(d) < kReachedSqr) {
        ++currentPathIndex;
        if (currentPathIndex >= static_cast<int>(shotPathPoints.size())) {
            // This call empties the path, so the method must return before offsetTo indexes it
            // again.
            ShotReachedDestination();
            return;
        }
        d = offsetTo(currentPathIndex);
    }
    const float length = glm::length(d);
    const glm::vec3 heading(d.x, 0.f, d.y);
    // The next point can coincide with the shot's position; zero velocity then replaces a division
    // by zero.
    if (rb) rb->SetVelocity(length > kEpsilon ? heading / length * moveSpeed : glm::vec3(0.f));
    TurnTowards(heading);
}

void ShotTemp::SteerByJoystick() {
    if (!rb) return;
    const glm::vec2 j = aimJoystick ? aimJoystick->inputVector : glm::vec2(0.f);
    const float length = glm::length(j);
    if (length > 0.f) {
        // Only the stick's direction counts, not how far it is pushed: (0.3, 0.4) has length 0.5
        // and becomes the heading (0.6, 0, 0.8), driven at full moveSpeed.
        const glm::vec3 heading = glm::vec3(j.x, 0.f, j.y) / length;
        rb->SetVelocity(heading * moveSpeed);
        TurnTowards(heading);
        return;
    }
    // Coasting: keep only the part of the velocity along the shot's facing.
    glm::vec3 local = transform().InverseTransformDirection(rb->velocity());
    // The local x axis points sideways, so clearing it removes sideways drift while forward speed
    // survives.
    local.x = 0.f;
    const glm::vec3 velocity = transform().TransformDirection(local);
    rb->SetVelocity(velocity);
    if (glm::length2(velocity) > 0.f) TurnTowards(velocity);
}

// --- magnet

void ShotTemp::UpdateMagnet() {
    if (!myShotData) return;
    const glm::vec3 position = transform().position();
    const int found = engine::Physics::OverlapSphereNonAlloc(position, myShotData->magnetDistanceRadius, magnetResults,
                                                             magnetMask);
    if (found <= 0) return;
    // One candidate is judged per step, the collider the query lists first. Colliders of the shot
    // itself are turned down, or it would be drawn to its own centre.
    engine::Collider* c = magnetResults[0];
    if (!c || !c->enabled() || IsPartOf(*c, transform()) || !c->gameObject().activeInHierarchy()) return;
    const glm::vec3 attractor = c->transform().position();
    const float distance = glm::distance(position, attractor);
    if (distance <= kEpsilon) return;
    engine::RaycastHit hit;
    // The ray has to strike this very collider first; another volume on magnetMask standing in
    // front of it cancels the pull. Walls are on stopMask and get their own check below.
    if (!engine::Physics::Raycast(position, (attractor - position) / distance, distance, hit, magnetMask) ||
        hit.collider != c)
        return;
    // The attractor is projected onto the flight height, so the pull doesn't lift or sink the
    // shot.
    const glm::vec3 target(attractor.x, fixedY, attractor.z);
    const glm::vec3 toTarget = target - position;
    if (glm::length2(toTarget) <= kEpsilon * kEpsilon) return;
    const glm::vec3 n = glm::normalize(toTarget);
    if (WallInTheWay(position, n, distance, stopMask)) return;
    // With the shot at x = 0 and the attractor at x = 4, both at flight height, the end lies at x
    // = 5.5.
    const glm::vec3 end = target + kMagnetOvershoot * n;
    // Passing false means that arriving at the end of a pull just stops the shot and doesn't win
    // the level.
    SetShotPath({position, end}, false);
    magnetTargetPosition = end;
}

void ShotTemp::MagnetStopCheck() {
    // The zero vector stands for no pull. A real end point lies near fixedY, 1.5 by default, so
    // even a pull ending above the world origin is told apart from it.
    if (glm::length2(magnetTargetPosition) <= kEpsilon * kEpsilon) return;
    const glm::vec3 position = transform().position();
    const glm::vec3 toTarget = magnetTargetPosition - position;
    // The pull goes on only while its end is still ahead and no wall is within 1.3 units in that
    // direction; either condition failing stops the shot.
    if (glm::length2(toTarget) > kEpsilon * kEpsilon &&
        !WallInTheWay(position, glm::normalize(toTarget), kMagnetStopLength, stopMask))
        return;
    StopShot();
}

// --- visuals

void ShotTemp::UpdateVisuals() {
    if (moveEffectRenderer && rb) {
        // Blends by the share of full speed: 5 units/s at a moveSpeed of 10 gives 0.5. The clamp
        // covers a body pushed beyond moveSpeed, and a moveSpeed of zero counts as standing still.
        const float t = moveSpeed > 0.f ? glm::clamp(glm::length(rb->velocity()) / moveSpeed, 0.f, 1.f) : 0.f;
        moveEffectRenderer->material()->SetColor(glm::mix(MoveEffectColorOff, MoveEffectColorOn, t));
    }
    if (!lineToTarget) return;
    const glm::vec3 position = transform().position();
    StageTemp* stage = GetContainingStage(position);
    // The last door in the stage's list is the one the line leads to.
    DoorTemp* door = stage && !stage->doorsInGame.empty() ? stage->doorsInGame.back() : nullptr;
    // The line appears only in an active stage whose playerPassStage is set, while the match is
    // undecided and the door is outside the camera's view.
    const bool show = stage && stage->IsActive && stage->gameObject().activeInHierarchy() && stage->playerPassStage &&
                      player && !player->IsPlayerWin() && !player->IsPlayerLose() && door && cameraManager &&
                      !cameraManager->IsVisible(door->DoorRenderer);
    if (!show) {
        // Zero points erase the line drawn in an earlier step.
        lineToTarget->SetPositionCount(0);
        return;
    }
    const glm::vec3 doorPosition = door->transform().position();
    // The far end takes the shot's height, which keeps the line level whatever the door's pivot
    // height.
    const glm::vec3 points[] = {position, {doorPosition.x, position.y, doorPosition.z}};
    lineToTarget->SetPositions(points);
}

void ShotTemp::ControlAllVisuals(bool active) {
    if (moveEffectRenderer) moveEffectRenderer->SetEnabled(active);
}

StageTemp* ShotTemp::GetContainingStage(glm::vec3 p) const {
    LevelTemp* level = levelsManager ? levelsManager->currentLevel.get() : nullptr;
    if (!level) return nullptr;
    for (StageTemp* stage : level->stagesInGame) {
        if (!stage || !stage->StageCenter) continue;
        // Working in the centre's local space makes the test hold for rotated stages. StageSize
        // acts as a half extent: an x of 5 accepts local x from -5 to 5. Height is ignored.
        const glm::vec3 local = stage->StageCenter->InverseTransformPoint(p);
        if (std::abs(local.x) <= stage->StageSize.x && std::abs(local.z) <= stage->StageSize.z) return stage;
    }
    return nullptr;
}

// --- hiding

void ShotTemp::HideShot(const std::shared_ptr<engine::Material>& hideMat) {
    // The flag makes repeated calls harmless: the clip plays once per hiding, and UnHideShot acts
    // only after a HideShot.
    if (isHiding) return;
    isHiding = true;
    if (hideMat)
        for (engine::Renderer* r : allShotRenderers)
            // Each renderer gets its own copy, so recolouring one touches no other.
            if (r) r->SetMaterial(std::make_shared<engine::Material>(*hideMat));
    if (UIManager::Instance && UIManager::Instance->HideEffect) UIManager::Instance->HideEffect->Play("HideEffectStart");
}

void ShotTemp::UnHideShot() {
    if (!isHiding) return;
    isHiding = false;
    for (size_t i = 0; i < allShotRenderers.size(); ++i)
        if (allShotRenderers[i] && i < allShotMatStorage.size()) allShotRenderers[i]->SetMaterial(allShotMatStorage[i]);
    if (UIManager::Instance && UIManager::Instance->HideEffect) UIManager::Instance->HideEffect->Play("HideEffectEnd");
}

void ShotTemp::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && soundManager) soundManager->PlaySFX(clip);
}

// --- hits

void ShotTemp::UpdateHits() {
    if (!myShotData) return;
    const glm::vec3 position = transform().position();
    // The result array limits a step to MaxVolumes colliders, 10 in all.
    const int found = engine::Physics::OverlapSphereNonAlloc(position, myShotData->attackNearDistanceRadius,
                                                             hitNearDistanceResults, hitMask);
    for (int i = 0; i < found; ++i) {
        engine::Collider* c = hitNearDistanceResults[static_cast<size_t>(i)];
        if (!c || IsPartOf(*c, transform())) continue;
        const glm::vec3 other = c->transform().position();
        // Measured to the target's position at flight height, so a tall or low pivot doesn't tilt
        // the wall check.
        const glm::vec3 delta(other.x - position.x, fixedY - position.y, other.z - position.z);
        const float distance = glm::length(delta);
        // A target practically on top of the shot gives no usable direction, so it skips the wall
        // check and counts as reachable.
        if (distance > kEpsilon && WallInTheWay(position, delta / distance, distance, stopMask)) continue;
        IHittable* hittable = hitCache.Find(*c);
        if (!hittable) continue;
        // A target made of several colliders resolves to the same hittable; the second insert
        // fails, so it takes one hit per step.
        if (recentlyHit.insert(hittable).second) HandleHit(*hittable, *c);
    }
    // Emptied every step, so a target that stays in reach is struck again in the next one.
    recentlyHit.clear();
}

// Shares the result array and recentlyHit with UpdateHits but doesn't clear the set. Targets
// struck here are therefore passed over by the next UpdateHits, which then empties it.
void ShotTemp::DestroyObjectsAround() {
    const int found = engine::Physics::OverlapSphereNonAlloc(transform().position(), kAroundRadius,
                                                             hitNearDistanceResults, hitMask);
    for (int i = 0; i < found; ++i) {
        engine::Collider* c = hitNearDistanceResults[static_cast<size_t>(i)];
        if (!c || IsPartOf(*c, transform())) continue;
        IHittable* hittable = hitCache.Find(*c);
        if (hittable && recentlyHit.insert(hittable).second) HandleHit(*hittable, *c);
    }
}

// Hittables with any other tag get no damage, although the callers have already marked them as
// struck.
void ShotTemp::HandleHit(IHittable& hittable, engine::Collider& volume) {
    const engine::GameObject& target = volume.gameObject();
    if (target.CompareTag("Glass") || target.CompareTag("Hostage") || target.CompareTag("EnemyCreature") ||
        target.CompareTag("ExploadObject"))
        hittable.OnHit(volume, &gameObject(), damage);
}

// Remembering the last hitter makes one enemy shot count once even if it reports contact
// repeatedly. With 210 health, hits of 90 from three different shots leave 120, 30 and -60, and
// the third one kills.
void ShotTemp::OnHit(engine::Collider&, engine::GameObject* hitter, float hitDamage) {
    if (!hitter || !hitter->CompareTag("E_Shot") || hitter == lastHitter.get() || CantDie) return;
    lastHitter = hitter;
    health -= hitDamage;
    // The hitter's forward direction is passed on, so the debris flies the way the enemy shot was
    // travelling.
    if (health <= 0.f) Die(hitter->transform().forward());
    if (healthBar && myShotData) healthBar->SetValue(health, myShotData->health);
}

// --- death, revival, finish

void ShotTemp::Die(glm::vec3 pushDir) {
    // A second lethal hit on a dead shot ends here, so debris, shake and sound happen once per
    // death.
    if (!isAlive || CantDie) return;
    isAlive = false;
    // With control off, Move no longer sets the velocity, so the body would keep gliding if it
    // weren't stopped here.
    StopShot();
    if (healthBar) healthBar->gameObject().SetActive(false);
    ControlAllVisuals(false);
    if (cameraManager) {
        cameraManager->shakeFadeTime = 0.5f;
        cameraManager->shakeDuration = 0.5f;
        cameraManager->shakeMagnitude = 0.5f;
    }
    CanControl = false;
    pushDir.y = 0.f;
    if (!destroyedParticles.empty()) {
        if (ShotMeshRenderer) ShotMeshRenderer->SetEnabled(false);
        if (ShotMesh_OutLine) ShotMesh_OutLine->SetEnabled(false);
        // All pieces hang under one holder, which lets Revive remove them with a single Destroy.
        engine::GameObject* holder = engine::GameObject::Create("DestroyedParticles", &transform());
        destroyedParticles_Parent = holder;
        // A purely vertical or zero push gives no impulse, and the pieces simply drop. Otherwise
        // the impulse is 10, so a piece of mass 2 gains 5 units/s.
        const glm::vec3 impulse =
            glm::length2(pushDir) > kEpsilon * kEpsilon ? glm::normalize(pushDir) * kDebrisImpulse : glm::vec3(0.f);
        for (engine::Rigidbody* piece : destroyedParticles) {
            if (!piece) continue;
            // Each piece starts at the shot's own pose, not at the pose the piece was authored
            // with.
            engine::Rigidbody* body =
                CopyDebris(*piece, holder->transform(), transform().position(), transform().rotation());
            body->AddForce(impulse, engine::ForceMode::Impulse);
        }
    }
    PlaySFX(dieSFX);
    if (player) player->SetIsPlayerLose(true);
}

void ShotTemp::_Reset(float resetTime) { StartSequence(Revive(resetTime)); }

// A coroutine with two waits: the shot stays dead through the first and is shielded through the
// second. No wait lies between setting isAlive and setting CantDie, so no physics step runs with
// the shot revived but unshielded.
engine::Sequence ShotTemp::Revive(float resetTime) {
    co_await engine::Wait(resetTime);
    isAlive = true;
    if (vfx_Revive) vfx_Revive->Play();
    PlaySFX(sfx_Revive);
    if (engine::GameObject* holder = destroyedParticles_Parent.get()) engine::GameObject::Destroy(holder);
    destroyedParticles_Parent.reset();
    // A revived shot always gets half its full health back: keeping a health
    // at or below zero would let the next hit after the shield kill it.
    if (myShotData) health = static_cast<float>(engine::RoundToInt(myShotData->health / 2.f));
    if (healthBar && myShotData) {
        healthBar->gameObject().SetActive(true);
        healthBar->SetValue(health, myShotData->health);
    }
    if (ShotMeshRenderer) ShotMeshRenderer->SetEnabled(true);
    if (ShotMesh_OutLine) ShotMesh_OutLine->SetEnabled(true);
    CanControl = true;
    if (player) player->SetIsPlayerLose(false);
    // SetShotPath also accepts paths while the shot is dead; this drops such a path, so the
    // revived shot starts at rest.
    StopShot();
    if (soundManager && levelsManager && levelsManager->currentLevelData)
        soundManager->PlayMusic(engine::AudioClips::Get(levelsManager->currentLevelData->levelMusic), true);
    CantDie = true;
    if (vfx_shield) vfx_shield->Play();
    co_await engine::Wait(kShieldSeconds);
    if (vfx_shield) vfx_shield->Stop();
    CantDie = false;
}

// At the end of an ordinary path the shot only stops, and the joystick steers from the next step
// on. On the finish run it also opens the door and wins, and control stays off so that input can't
// move it away.
void ShotTemp::ShotReachedDestination() {
    StopShot();
    if (!isFinishPath) return;
    if (player && player->myFinishDoor) player->myFinishDoor->OpenDoor_pipe();
    if (shotAnim) shotAnim->Play("ShotFinish");
    if (player && !player->IsPlayerWin()) player->SetIsPlayerWin(true);
    CanControl = false;
}

}  // namespace game
