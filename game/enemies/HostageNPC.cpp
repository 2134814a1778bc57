/*
 * Runs a hostage from cage to escape or death. Start plans the path once, OnHit either frees or
 * hurts, and from then on Update moves a living, freed hostage along the path or fades the body of
 * a dead one. The phases are told apart by isFree, isAlive and isEscaped together with
 * PathToEscape, which both endings clear. myStage must be set before Start, because the path is
 * not planned again later.
 */
#include "game/enemies/HostageNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Animator.h"
#include "game/enemies/CharacterRagdollManager.h"
#include "game/enemies/DestroyedParticles.h"
#include "game/enemies/PathfinderAStar.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "game/player/CoinTemp.h"
#include "game/player/DoorTemp.h"
#include "game/services/SoundManager.h"
#include "game/visuals/OutlineShell.h"

namespace game {

void HostageNPC::Start() {
    if (myOutLine) myOutLine->SetEnabled(false);
    PathToEscape = PlanEscape();
}

std::vector<glm::vec3> HostageNPC::PlanEscape() const {
    const LevelTemp* level = myStage ? myStage->myLevel : nullptr;
    // Any missing link gives an empty path, which Move takes as nothing to follow.
    if (!level || !level->myLevelData || level->stagesInGame.empty()) return {};
    const StageTemp* first = level->stagesInGame.front();
    if (!first || first->doorsInGame.empty() || !first->doorsInGame.front()) return {};
    const DoorTemp& entry = *first->doorsInGame.front();
    const glm::vec3 goal = entry._PlayerPlacement ? entry._PlayerPlacement->position() : entry.transform().position();
    return PathfinderAStar::GetFullPath(&level->myLevelData->allWaypointIndex, transform().position(), goal, nullptr,
                                        first->myStageData);
}

void HostageNPC::OnHit(engine::Collider&, engine::GameObject* hitter, float damage) {
    if (!hitter) return;
    if (hitter->CompareTag("Shot") || hitter->CompareTag("ExploadObject")) {
        SetFree();
        return;
    }
    // A shot that touches the hostage in several calls running counts once. With 70 health, three
    // different shots of 30 leave 40, 10 and -20, and the third kills.
    if (!hitter->CompareTag("E_Shot") || lastHitter.get() == hitter) return;
    health -= damage;
    if (health <= 0.f) Die(hitter->transform().forward());
    lastHitter = hitter;
}

void HostageNPC::SetFree() {
    if (isFree) return;
    ApplyAnimationState("Run");
    if (CageObj) CageObj->SetActive(false);
    for (DestroyedParticles* piece : destroyedParticles) {
        if (!piece) continue;
        // Detached before being shown, so a piece no longer depends on the object it hung under,
        // such as a cage that has just been switched off.
        piece->transform().SetParent(nullptr, true);
        piece->gameObject().SetActive(true);
    }
    CoinTemp::SpawnCoins(transform().position(), killReward, coinsCount);
    if (unlockSFX)
        if (SoundManager* sound = SoundManager::Instance) sound->PlaySFX(unlockSFX, "", 0.4f);
    isFree = true;
}

void HostageNPC::OnReachPlayer() {
    PathToEscape.clear();
    isEscaped = true;
    // Gone down the hole: nothing of it may stand on the entry pad where the
    // shot is placed, nor be a target any more.
    if (_volume) _volume->SetEnabled(false);
}

void HostageNPC::Die(glm::vec3 myKillerDir) {
    if (!isAlive) return;
    if (_volume) _volume->SetEnabled(false);
    // A hostage killed in its cage can be freed no more: the cage stays, but
    // draws the shot no longer, or the pull would hold it there for good.
    if (cageAttractor) cageAttractor->SetEnabled(false);
    isAlive = false;
    PathToEscape.clear();
    if (myOutLine) myOutLine->SetEnabled(true);
    if (characterRagdollManager) characterRagdollManager->TurnOn(myKillerDir, 20.f);
}

void HostageNPC::ApplyAnimationState(const std::string& targetState) {
    if (animController) {
        // Both flags drop first, so at most one is up afterwards; "Idle" simply leaves both down.
        animController->SetBool("Run", false);
        animController->SetBool("JumpHole", false);
        if (targetState == "Run") animController->SetBool("Run", true);
        if (targetState == "JumpHole") animController->SetBool("JumpHole", true);
    }
    currentAnimState = targetState;
}

void HostageNPC::Update() {
    if (isAlive) {
        Move();
        return;
    }
    if (!_HostageCharRender) return;
    const std::shared_ptr<engine::Material>& body = _HostageCharRender->material();
    // Each frame covers a share of the colour difference still left: at speed 5 and a frame of
    // 0.02 s that is 0.1. The clamp keeps a long frame from overshooting. moveSpeed sets this rate
    // as well as the running speed.
    body->SetColor(glm::mix(body->color(), HostageDeadColor, engine::Clamp01(moveSpeed * engine::Time::deltaTime())));
}

void HostageNPC::Move() {
    if (PathToEscape.empty() || !isFree) return;
    if (currentPathToPlayerIndex < 0 || currentPathToPlayerIndex >= static_cast<int32_t>(PathToEscape.size())) return;
    const float dt = engine::Time::deltaTime();
    const glm::vec3 p = PathToEscape[static_cast<size_t>(currentPathToPlayerIndex)];
    engine::Transform& self = transform();
    self.SetPosition(engine::MoveTowards(self.position(), p, moveSpeed * dt));
    // Measured after the step, so it is zero when the step lands exactly on the point; there is
    // then no direction to look in and the rotation is left alone.
    const glm::vec3 toPoint = p - self.position();
    if (engine::Magnitude(toPoint) > 1e-5f)
        self.SetRotation(engine::Slerp(self.rotation(), engine::LookRotation(engine::Normalized(toPoint)), dt * rotationSpeed));
    // The path begins at the hostage's own position, so the first frame after release normally
    // just moves the index from 0 to 1.
    if (engine::Distance(self.position(), p) >= 0.1f) return;
    ++currentPathToPlayerIndex;
    if (currentPathToPlayerIndex >= static_cast<int32_t>(PathToEscape.size())) OnReachPlayer();
    // True from the moment the last point becomes the target. On a path of 3 points the jump
    // starts when the index turns 2, and the escape comes when it turns 3. OnReachPlayer has then
    // emptied the path, and the signed size gives 0 - 1 = -1, so the state stays "JumpHole".
    if (currentPathToPlayerIndex >= static_cast<int32_t>(PathToEscape.size()) - 1) ApplyAnimationState("JumpHole");
}

}  // namespace game
