/*
 * Runs an enemy frame by frame: while it lives, Update first looks for a target and then acts on
 * its state, so an attack uses a target found in the same frame; once dead, only the body's
 * effects run. The detection step and the state handlers steer each other through
 * creatureCharacter.characterState, and the handlers reset the flags of the states they replace,
 * so an interrupted state begins afresh. Patrols and alarm runs share one path and index, so a
 * patrol after an alarm follows the last run's route. Start must come first, since it fetches the
 * managers and the shot's pool tag.
 */
#include "game/enemies/EnemyCreature.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "game/enemies/CharacterRagdollManager.h"
#include "game/enemies/E_ShotTemp.h"
#include "game/enemies/EnemySightCone.h"
#include "game/enemies/HostageTarget.h"
#include "game/enemies/InteractiveTemp.h"
#include "game/enemies/PathfinderAStar.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/ObjectsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/CoinTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/visuals/OutlineShell.h"

namespace game {

namespace {

constexpr float kReachDistance = 0.05f;
constexpr float kAlarmSeconds = 3.f;
constexpr float kDeadBodyReach = 2.f;
constexpr float kRagdollForce = 20.f;
constexpr float kShotHeight = 1.5f;
// The peak of the swing to either side, so a full look-around covers 60 degrees.
constexpr float kLookAroundDegrees = 30.f;
// The quaternion's w comes first, so this is the identity.
const glm::quat kNoRotation{1.f, 0.f, 0.f, 0.f};

using Marker = InteractiveTemp::InteractiveType;

// The look rotation of the horizontal direction from `from` to `to`; false
// when that direction is zero.
bool FlatLook(glm::vec3 from, glm::vec3 to, glm::quat& look) {
    // Dropping the height difference keeps the enemy upright when the other point is higher or
    // lower. The length test avoids normalising a zero vector, and look is left untouched then, so
    // callers must check the result.
    glm::vec3 d = to - from;
    d.y = 0.f;
    if (glm::length(d) <= 1e-5f) return false;
    look = engine::LookRotation(glm::normalize(d));
    return true;
}

// Mixes the present colour towards the goal, so repeated calls ease into it: with a fraction of
// 0.25 the colour has gone 0.25, then about 0.44, then about 0.58 of the way.
void Tint(engine::Renderer* renderer, glm::vec4 goal, float fraction) {
    if (!renderer) return;
    const auto& material = renderer->material();
    material->SetColor(glm::mix(material->color(), goal, fraction));
}

// Orders distances just as well as the true length does, without the square root.
float SquaredDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void EnemyCreature::Start() { Initialize(); }

void EnemyCreature::Initialize() {
    gameManager = GameManager::Instance;
    cameraManager = CameraManager::Instance;
    soundManager = SoundManager::Instance;
    shopManager = nullptr;
    levelsManager = LevelsManager::Instance;
    uIManager = UIManager::Instance;
    if (myOutLine) myOutLine->SetEnabled(false);
    IntiializeAnim();
    // Looked up once and kept for every shot; a template name changed later has no effect until
    // Initialize runs again.
    shotPoolTag_ = E_ShotTemp::PoolTag(creatureCharacter.shotTempTemplate);
    glm::quat look;
    // The first point is skipped because the path's second point gives the direction of the first
    // leg. With fewer than two points, or a second point straight above or below, the authored
    // facing stays.
    if (searchingPath.size() >= 2 && FlatLook(transform().position(), searchingPath[1], look))
        transform().SetRotation(look);
}

void EnemyCreature::IntiializeAnim() {
    if (!animController) return;
    const CreatureCharacter& c = creatureCharacter;
    animController->SetFloat("Idle_ID", static_cast<float>(c.IdleAnimID));
    animController->SetFloat("Walk_ID", static_cast<float>(c.WalkAnimID));
    animController->SetFloat("Run_ID", static_cast<float>(c.RunAnimID));
    animController->SetFloat("Attack_ID", static_cast<float>(c.AttackingAnimID));
    animController->SetFloat("Distracted_ID", static_cast<float>(c.DistractedAnimID));
}

// Switches the old state's flag off before switching the new one on. The order matters when
// forcePlay repeats the current state: the same flag goes false and then true, while the reverse
// order would leave it off. The new state is recorded even without an animator.
void EnemyCreature::ApplyAnimationState(CharacterAnimState targetState, bool forcePlay) {
    CreatureCharacter& c = creatureCharacter;
    if (targetState == c.characterAnimState && !forcePlay) return;
    if (animController) {
        switch (c.characterAnimState) {
            case CharacterAnimState::Idle:
                animController->SetBool("IsWalking", false);
                animController->SetBool("IsRunning", false);
                break;
            case CharacterAnimState::Walk: animController->SetBool("IsWalking", false); break;
            case CharacterAnimState::Run: animController->SetBool("IsRunning", false); break;
            case CharacterAnimState::Distracted: animController->SetBool("IsDistracting", false); break;
            case CharacterAnimState::Attacking: animController->SetBool("IsAttacking", false); break;
        }
        switch (targetState) {
            case CharacterAnimState::Idle:
                // The number is sent again on each entry, so an ID changed in the record since
                // Initialize takes effect the next time the state is entered.
                animController->SetFloat("Idle_ID", static_cast<float>(c.IdleAnimID));
                animController->SetBool("IsWalking", false);
                animController->SetBool("IsRunning", false);
                break;
            case CharacterAnimState::Walk:
                animController->SetFloat("Walk_ID", static_cast<float>(c.WalkAnimID));
                animController->SetBool("IsWalking", true);
                break;
            case CharacterAnimState::Run:
                animController->SetFloat("Run_ID", static_cast<float>(c.RunAnimID));
                animController->SetBool("IsRunning", true);
                break;
            case CharacterAnimState::Distracted:
                animController->SetFloat("Distracted_ID", static_cast<float>(c.DistractedAnimID));
                animController->SetBool("IsDistracting", true);
                break;
            case CharacterAnimState::Attacking:
                animController->SetFloat("Attack_ID", static_cast<float>(c.AttackingAnimID));
                animController->SetBool("IsAttacking", true);
                break;
        }
    }
    c.characterAnimState = targetState;
}

void EnemyCreature::Update() {
    if (isDead) {
        HandleAfterDead();
        return;
    }
    // Detection goes first because HandleAttackShot, reached through HandleMovement, reads the
    // attackTarget refreshed here.
    HandleAttacking();
    HandleMovement();
}

// The stage's own level wins over the manager's current one. The result can be null, so callers
// check it.
LevelTemp* EnemyCreature::Level() const {
    if (myStage && myStage->myLevel) return myStage->myLevel;
    return levelsManager ? levelsManager->currentLevel.get() : nullptr;
}

// Keeps the overlap queries, which can also return this enemy's own volumes, from making it react
// to itself.
bool EnemyCreature::IsOwn(const engine::Collider& volume) const {
    return volume.transform().IsChildOf(transform());
}

void EnemyCreature::TurnAlarmOn() {
    if (LevelTemp* level = Level()) level->TurnAlarmOn(kAlarmSeconds);
}

// Takes an int because the header only forward-declares InteractiveTemp and so cannot name its
// nested enum; callers cast a Marker and it is cast back here.
void EnemyCreature::SetMarker(int type) {
    if (interactiveTemp) interactiveTemp->SetInteractive(static_cast<Marker>(type));
}

bool EnemyCreature::CanPlay() const {
    return GameManager::Instance && GameManager::Instance->gameState() == GameManager::GameState::game;
}

void EnemyCreature::PlaySFX(const Clip& clip) {
    if (clip && soundManager) soundManager->PlaySFX(clip);
}

void EnemyCreature::PlayRandom(const std::vector<Clip>& clips, float volume) {
    if (clips.empty() || !soundManager) return;
    // Relies on Range leaving out its upper bound: with three clips the index is 0, 1 or 2. An
    // empty slot in the list is allowed and simply plays nothing.
    const Clip& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) soundManager->PlaySFX(clip, "", volume);
}

// ---- movement

void EnemyCreature::TurnTowards(glm::vec3 p, float fraction) {
    glm::quat look;
    if (FlatLook(transform().position(), p, look))
        transform().SetRotation(engine::Slerp(transform().rotation(), look, fraction));
}

// Covers at most moveSpeed * dt and lands exactly on p when that would reach or pass it, so the
// enemy cannot overshoot and swing back. With a speed of 3 and a dt of 0.02 the step is 0.06: from
// 1 away it ends 0.94 away, from 0.04 away it ends on p. The height moves along as well, so the
// path's y values place the enemy vertically.
bool EnemyCreature::MoveTowards(glm::vec3 p) {
    const float dt = engine::Time::deltaTime();
    const glm::vec3 position = transform().position();
    const glm::vec3 toPoint = p - position;
    const float distance = glm::length(toPoint);
    const float step = creatureCharacter.moveSpeed * dt;
    const glm::vec3 moved = distance <= step || distance == 0.f ? p : position + toPoint / distance * step;
    transform().SetPosition(moved);
    // Turns from the new position; once p itself is reached there is no direction left, and the
    // facing stays as it is.
    TurnTowards(p, dt * creatureCharacter.rotationSpeed);
    return glm::distance(moved, p) < kReachDistance;
}

void EnemyCreature::HandleMovement() {
    // This also stops the firing of an enemy that cannot move, because HandleAttackShot is called
    // from the switch below.
    if (isDead || !creatureCharacter.CanMove) return;
    CharacterState& state = creatureCharacter.characterState;
    const LevelTemp* level = Level();
    // An active alarm overrides idling, patrolling and distraction alike, but not an attack, so an
    // enemy that sees its target keeps firing instead of running.
    if (level && level->alarmActive && state != CharacterState::AttackShot && state != CharacterState::AttackPlayer) {
        state = CharacterState::Emergency;
        HandleEmergency();
        return;
    }
    switch (state) {
        case CharacterState::Idle: HandleIdle(); break;
        case CharacterState::Searching: HandleSearching(); break;
        case CharacterState::Distracted: HandleDistracted(); break;
        case CharacterState::AttackShot: HandleAttackShot(); break;
        case CharacterState::Emergency: HandleEmergency(); break;
        case CharacterState::AttackPlayer: break;
    }
}

// Swings the facing once to each side of where it started and then hands over to the patrol. With
// an idleDuration of 5 the sweep is +30 degrees at 1.25 s, 0 at 2.5 s, -30 at 3.75 s and back to 0
// at the end.
void EnemyCreature::HandleIdle() {
    if (!idleStarted) {
        // Taken once per look-around: the sweep is applied to this fixed facing, and taking it
        // every frame would add the sweeps up into a spin. The other states clear idleStarted so
        // that a later look-around takes a fresh facing.
        initialRotation = transform().rotation();
        idleTimer = 0.f;
        idleStarted = true;
    }
    ApplyAnimationState(CharacterAnimState::Idle);
    idleTimer += engine::Time::deltaTime();
    if (idleTimer < idleDuration) {
        const float sweep = kLookAroundDegrees * std::sin(2.f * glm::pi<float>() * idleTimer / idleDuration);
        transform().SetRotation(engine::AngleAxis(sweep, {0, 1, 0}) * initialRotation);
        // HandleAttackShot points the cone in world space, so it is put back in line with the body
        // here. HandleAttacking does the same for the other states but leaves Idle to this
        // handler.
        if (enemySightCone) enemySightCone->transform().SetLocalRotation(kNoRotation);
        return;
    }
    // Ends exactly on the starting facing, whatever the last frame's sweep was. An idleDuration of
    // zero comes straight here, so the division above never meets it.
    transform().SetRotation(initialRotation);
    if (enemySightCone) enemySightCone->transform().SetLocalRotation(kNoRotation);
    idleTimer = 0.f;
    idleStarted = false;
    creatureCharacter.characterState = CharacterState::Searching;
}

// Walks the path back and forth, looking around at both ends and pausing at the middle. With five
// points it goes 0, 1, 2 (pause), 3, 4 (look around), then 3, 2 (pause), 1, 0 (look around) and
// forward again.
void EnemyCreature::HandleSearching() {
    SetMarker(static_cast<int>(Marker::None));
    isDistracting = false;
    idleStarted = false;
    isEmergency = false;
    CharacterState& state = creatureCharacter.characterState;
    const int length = static_cast<int>(searchingPath.size());
    // An enemy without a path stays in place, going from one look-around to the next.
    if (length == 0 || currentSearchingPathIndex >= length) {
        state = CharacterState::Idle;
        return;
    }
    currentSearchingPathIndex = engine::Clamp(currentSearchingPathIndex, 0, length - 1);
    ApplyAnimationState(CharacterAnimState::Walk);
    if (!MoveTowards(searchingPath[currentSearchingPathIndex])) return;
    // Tested before the index moves on, so it refers to the point just reached. The end checks
    // below come later and win: with two points the middle is also the far end, and the enemy
    // looks around instead of pausing.
    if (currentSearchingPathIndex == length / 2) state = CharacterState::Distracted;
    currentSearchingPathIndex += searchingForward ? 1 : -1;
    if (currentSearchingPathIndex >= length) {
        searchingForward = false;
        // The end point has just been visited, so the way back starts at its neighbour. The clamp
        // above brings this into range when the path has a single point and the result is -1.
        currentSearchingPathIndex = length - 2;
        state = CharacterState::Idle;
    } else if (currentSearchingPathIndex < 0) {
        searchingForward = true;
        currentSearchingPathIndex = 1;
        state = CharacterState::Idle;
    }
}

void EnemyCreature::HandleDistracted() {
    ApplyAnimationState(CharacterAnimState::Distracted);
    // Runs every frame of the pause, while the sequence must start once; HandleSearching clears
    // the flag when the pause is over. While it is set, HandleAttacking leaves the cone alone, and
    // only the circle around the enemy still detects.
    if (isDistracting) return;
    // A pause left running by an interruption is replaced, so only one ends.
    distractingSequence.Stop();
    isDistracting = true;
    distractingSequence = StartSequence(Distracting(DistractedTime));
}

engine::Sequence EnemyCreature::Distracting(float time) {
    if (enemySightCone) enemySightCone->SetActivation(false);
    co_await engine::Wait{time};
    // The enemy may have died during the wait, and its cone must then stay off.
    if (isDead) co_return;
    if (enemySightCone) enemySightCone->isSightConeActive = true;
    creatureCharacter.characterState = CharacterState::Searching;
}

// Sends the enemy of the stage nearest to the player's shot towards that shot and the others to
// random walkable points, so that they spread out. Without a stage, or without walkable points,
// the goal is the shot as well; without a shot, that point is the enemy's own position.
void EnemyCreature::PlanEmergencyRun() {
    LevelTemp* level = Level();
    const glm::vec3 position = transform().position();
    glm::vec3 shotPoint = position;
    if (Player::Instance && Player::Instance->myShot) {
        const glm::vec3 shot = Player::Instance->myShot->transform().position();
        // The goal lies at height zero, below the flying shot.
        shotPoint = {shot.x, 0.f, shot.z};
    }

    const EnemyCreature* nearest = this;
    if (myStage) {
        float best = 0.f;
        nearest = nullptr;
        for (const EnemyCreature* enemy : myStage->enemiesCreatureInGame) {
            if (!enemy) continue;
            const float d = SquaredDistance(enemy->transform().position(), shotPoint);
            // The first enemy is taken whatever its distance, so best needs no large starting
            // value. On a tie the earlier one in the list stays.
            if (!nearest || d < best) {
                nearest = enemy;
                best = d;
            }
        }
    }
    const std::vector<glm::vec3>* walkable =
        myStage && myStage->myStageData ? &myStage->myStageData->walkableWaypoints : nullptr;
    const bool towardsShot = nearest == this || !walkable || walkable->empty();
    auto pick = [&] {
        return towardsShot ? shotPoint
                           : (*walkable)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(walkable->size())))];
    };
    glm::vec3 goal = pick();
    // A random goal almost underfoot would give no run, so it is drawn again, at most five times.
    // A goal at the shot comes out the same each time, and the limit ends the loop.
    for (int tries = 0; tries < 5 && glm::distance(goal, position) < 0.1f; ++tries) goal = pick();

    // The first, middle and last point of each other enemy's path go to the pathfinder as a short
    // summary of where the others are heading; a path of five points gives points 0, 2 and 4.
    std::vector<glm::vec3> otherPaths;
    if (myStage) {
        for (const EnemyCreature* enemy : myStage->enemiesCreatureInGame) {
            if (!enemy || enemy == this || enemy->searchingPath.empty()) continue;
            const auto& path = enemy->searchingPath;
            otherPaths.push_back(path.front());
            otherPaths.push_back(path[path.size() / 2]);
            otherPaths.push_back(path.back());
        }
    }
    const WaypointGraphIndex* graph = level && level->myLevelData ? &level->myLevelData->allWaypointIndex : nullptr;
    searchingPath = PathfinderAStar::GetFullPath(graph, position, goal, &otherPaths, nullptr);

    // Only enemies of the active stage are heard and seen reacting.
    if (myStage && myStage->IsActive) {
        PlayRandom(sfx_Huh, 0.3f);
        if (vfx_Huh) vfx_Huh->Play();
    }
    currentSearchingPathIndex = 0;
    // Set even when no path was found, so an unreachable goal is not planned again on every frame
    // of the alarm.
    isEmergency = true;
}

void EnemyCreature::HandleEmergency() {
    SetMarker(static_cast<int>(Marker::QuestionMark));
    isDistracting = false;
    idleStarted = false;
    // Plans once per run rather than every frame, which would keep changing the goal. Reaching the
    // end of the path clears the flag, so a lasting alarm sends the enemy on run after run.
    if (!isEmergency) PlanEmergencyRun();
    const LevelTemp* level = Level();
    const int length = static_cast<int>(searchingPath.size());
    if (creatureCharacter.CanMove && length > 0 && level && level->alarmActive) {
        if (enemySightCone) enemySightCone->isSightConeActive = true;
        ApplyAnimationState(CharacterAnimState::Run);
        currentSearchingPathIndex = engine::Clamp(currentSearchingPathIndex, 0, length - 1);
        if (MoveTowards(searchingPath[currentSearchingPathIndex]) && ++currentSearchingPathIndex >= length) {
            isEmergency = false;
            currentSearchingPathIndex = 0;
        }
        return;
    }
    // Reached when the alarm has ended or there is no path; the enemy looks around before it
    // patrols again.
    creatureCharacter.characterState = CharacterState::Idle;
}

// ---- detection and attack

engine::Transform* EnemyCreature::ValidateTarget(engine::Collider* volume, CharacterState& state) {
    // Set first, so each early return and each rejected volume reports Idle.
    state = CharacterState::Idle;
    if (!volume || IsOwn(*volume)) return nullptr;
    engine::GameObject& object = volume->gameObject();
    engine::Transform* target = nullptr;
    if (object.CompareTag("Shot")) {
        if (const ShotTemp* shot = object.GetComponentInParent<ShotTemp>(); shot && shot->isAlive && !shot->isHiding)
            target = &shot->transform();
    } else if (object.CompareTag("Hostage")) {
        if (const HostageNPC* hostage = object.GetComponentInParent<HostageNPC>(); hostage && IsHostageTarget(*hostage))
            target = &hostage->transform();
    } else if (object.CompareTag("EnemyCreature")) {
        if (EnemyCreature* other = object.GetComponentInParent<EnemyCreature>();
            other && other->isDead && !other->IsSpotedBefore) {
            // A body raises the alarm but is no target: the function still returns null, and the
            // caller goes on to the next volume. The flag sits on the body, so other enemies
            // finding it later do not raise the alarm again.
            TurnAlarmOn();
            other->IsSpotedBefore = true;
        }
    }
    if (target) state = CharacterState::AttackShot;
    return target;
}

// Looks through the cone first and, only if that finds nothing, in the circle around the enemy,
// which also notices targets behind it. The first valid volume wins, in the order the queries
// return them, not by distance.
void EnemyCreature::HandleAttacking() {
    // A local takes the result of each check, so volumes that are rejected do not overwrite the
    // enemy's own state.
    CharacterState validated = CharacterState::Idle;
    engine::Transform* found = nullptr;
    if (!isDistracting && enemySightCone) {
        enemySightCone->isSightConeActive = true;
        if (creatureCharacter.characterState != CharacterState::Idle)
            enemySightCone->transform().SetLocalRotation(kNoRotation);
        if (const auto* seen = enemySightCone->DetectTargets())
            for (engine::Collider* volume : *seen)
                if ((found = ValidateTarget(volume, validated))) break;
    }
    if (!found) {
        // At most MaxVolumes volumes are looked at. DestroyObjectsAround fills the same array,
        // which works because Update runs either the living or the dead branch.
        const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), radiusSphere,
                                                                 hitInRadiusResults, hitInRadiusMask,
                                                                 engine::QueryTriggers::Collide);
        for (int i = 0; i < count && !found; ++i) found = ValidateTarget(hitInRadiusResults[i], validated);
    }

    glm::vec4 goalColor = notDetectedColor;
    float goalRadius = creatureCharacter.MinPovCone;
    if (found) {
        attackTarget = found;
        creatureCharacter.characterState = CharacterState::AttackShot;
        TurnAlarmOn();
        goalColor = DetectedColor;
        goalRadius = creatureCharacter.MaxPovCone;
    } else {
        // Applies only on the frame in which the target is lost; without the test, every frame
        // without a target would throw a patrolling enemy back to Idle. If the alarm is still on,
        // HandleMovement turns this Idle into Emergency in the same frame.
        if (attackTarget) creatureCharacter.characterState = CharacterState::Idle;
        attackTarget = nullptr;
    }

    if (enemySightCone) {
        Tint(enemySightCone->enemyConeRenderer, goalColor, 0.25f);
        // Moves a quarter of the remaining way per call: from 4 towards 8 the radius goes to 5,
        // then 5.75. The wider cone applies from the next scan on and makes a seen target harder
        // to lose.
        enemySightCone->viewRadius = engine::Lerp(enemySightCone->viewRadius, goalRadius, 0.25f);
    }
    Tint(radiusRenderer, goalColor, 0.25f);
}

void EnemyCreature::HandleAttackShot() {
    SetMarker(static_cast<int>(Marker::ExclamationMark));
    idleStarted = false;
    isEmergency = false;
    isDistracting = false;
    const CreatureCharacter& c = creatureCharacter;
    if (!attackTarget || !c.CanAttack) {
        isAttacking = false;
        return;
    }
    glm::quat look;
    if (FlatLook(transform().position(), attackTarget->position(), look)) {
        transform().SetRotation(engine::Slerp(transform().rotation(), look, engine::Time::deltaTime() * c.rotationSpeed));
        // The cone points at the target at once while the body is still turning, so the next scan
        // looks straight at it.
        if (enemySightCone) enemySightCone->transform().SetRotation(look);
    }
    const float now = engine::Time::time();
    // With a cooldown of 1 and a shot at 10.0, a frame at 10.98 waits and one at 11.01 fires.
    if (now - lastAttackTime >= c.attackCooldown) {
        // Forced, because the enemy is usually still in the Attacking state from the previous shot
        // and the call would otherwise return early.
        ApplyAnimationState(CharacterAnimState::Attacking, true);
        if (vfx_attack) vfx_attack->Play();
        PlayRandom(shotSFX, 0.4f);
        const engine::Transform& muzzle = attackPoint ? *attackPoint : transform();
        // The shot is handed out unturned; SetDirection gives it its facing.
        engine::GameObject* shot =
            ObjectsManager::Instance ? ObjectsManager::Instance->Create(shotPoolTag_, muzzle.position(), kNoRotation)
                                     : nullptr;
        if (E_ShotTemp* enemyShot = shot ? shot->GetComponent<E_ShotTemp>() : nullptr) {
            enemyShot->damage = c.damage;
            // The shot follows the muzzle's facing and takes only distance and height from the
            // target, so a shot fired in mid-turn can pass beside it.
            enemyShot->SetDirection(&muzzle, attackTarget, kShotHeight);
        }
        // Counts as an attack even when the pool gave no shot, so the effects keep to the cooldown
        // too.
        lastAttackTime = now;
    }
    isAttacking = true;
}

// ---- hits and death

void EnemyCreature::OnHit(engine::Collider&, engine::GameObject* hitter, float damage) {
    if (isDead) return;
    // One hitter touching several times in a row costs health once; a different hitter in between
    // makes it count again. With 100 health and 70 damage, the first hitter leaves 30 and a second
    // one kills. On an enemy not hit before, a null hitter equals the empty lastHitter and takes
    // no health.
    if (hitter != lastHitter.get()) {
        creatureCharacter.health -= damage;
        // Without a hitter the ragdoll is pushed backwards, against the enemy's own facing.
        if (creatureCharacter.health <= 0.f) Die(hitter ? hitter->transform().forward() : transform().forward() * -1.f);
        lastHitter = hitter;
    }
    if (cameraManager) {
        cameraManager->ShakeCamera(0.5f, 0.5f);
        cameraManager->TargetFov += 0.8f;
    }
    if (uIManager && uIManager->Flash) uIManager->Flash->Play();
}

void EnemyCreature::Die(glm::vec3 bulletDir) {
    // Makes the death happen once, so coins are not dropped twice.
    if (isDead) return;
    SetMarker(static_cast<int>(Marker::None));
    // Moves Update over to the dead branch and makes a Distracting sequence that is still waiting
    // end without switching the cone back on.
    isDead = true;
    if (myVolume) myVolume->SetEnabled(false);
    if (myShieldObj) myShieldObj->SetActive(false);
    if (enemySightCone) enemySightCone->SetActivation(false);
    if (characterRagdollManager) characterRagdollManager->TurnOn(bulletDir, kRagdollForce);
    if (myOutLine) myOutLine->SetEnabled(true);
    PlaySFX(sfx_die);
    CoinTemp::SpawnCoins(transform().position(), killReward, coinsCount);
    if (ObjectsDisActiveOnDeath) ObjectsDisActiveOnDeath->SetActive(false);
}

void EnemyCreature::HandleAfterDead() {
    DestroyObjectsAround();
    if (_EnemyCharRender) {
        const auto& material = _EnemyCharRender->material();
        // The enemy's moveSpeed doubles as the fade rate: at 3 with a dt of 0.02, each frame
        // covers 6% of the remaining difference. The clamp keeps a long frame from going past the
        // dead colour.
        const float t = engine::Clamp01(creatureCharacter.moveSpeed * engine::Time::deltaTime());
        material->SetColor(glm::mix(material->color(), enemyDeadColor, t));
    }
}

// Runs on every frame after death, so things that come near the body later are affected too.
void EnemyCreature::DestroyObjectsAround() {
    const glm::vec3 centre = (DestroyObjectsAround_Obj ? *DestroyObjectsAround_Obj : transform()).position();
    const int count = engine::Physics::OverlapSphereNonAlloc(centre, kDeadBodyReach, hitInRadiusResults,
                                                             _effectedObjectLayers, engine::QueryTriggers::Collide);
    for (int i = 0; i < count; ++i) {
        engine::Collider* volume = hitInRadiusResults[i];
        if (!volume || IsOwn(*volume)) continue;
        if (IHittable* hittable = GetHittable(*volume)) HandleHit(*hittable, *volume);
    }
}

IHittable* EnemyCreature::GetHittable(engine::Collider& volume) { return hitCache.Find(volume); }

// Glass and exploding objects are told of a hit without hitter or damage, so only the contact
// counts. For a living enemy the roles are those of ValidateTarget reversed: here the body notices
// the enemy. Both set the body's IsSpotedBefore, so whichever comes first raises the alarm and the
// other stays silent.
void EnemyCreature::HandleHit(IHittable& hittable, engine::Collider& volume) {
    const engine::GameObject& object = volume.gameObject();
    if (object.CompareTag("Glass") || object.CompareTag("ExploadObject")) {
        hittable.OnHit(volume, nullptr, 0.f);
    } else if (object.CompareTag("EnemyCreature") && !IsSpotedBefore) {
        if (const auto* other = dynamic_cast<const EnemyCreature*>(&hittable); other && !other->isDead) {
            TurnAlarmOn();
            IsSpotedBefore = true;
        }
    }
}

}  // namespace game
