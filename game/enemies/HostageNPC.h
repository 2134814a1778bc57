#pragma once
// A hostage in its cage in a stage. The player's shot or a blast frees it:
// the cage breaks, coins drop and it runs the path planned on its first frame
// to the level's entry door, where it jumps into the hole and has escaped.
// Enemy shots hurt it; at no health it falls as a ragdoll and fades.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/IHittable.h"

namespace engine {
class Animator;
class AudioClip;
class Collider;
class Renderer;
}  // namespace engine

namespace game {

class StageTemp;
class CharacterRagdollManager;
class DestroyedParticles;
class OutlineShell;

class HostageNPC : public engine::Component, public IHittable {
public:
    StageTemp* myStage = nullptr;  // set by the level builder
    // Authored parts; each may be empty.
    CharacterRagdollManager* characterRagdollManager = nullptr;
    OutlineShell* myOutLine = nullptr;         // off while alive, on once dead
    engine::Animator* animController = nullptr;  // flags "Run" and "JumpHole"
    engine::GameObject* CageObj = nullptr;     // switched off when freed
    engine::Collider* cageAttractor = nullptr;  // what draws the shot's magnet to the cage; off at death
    engine::Collider* _volume = nullptr;       // disabled at death
    std::vector<DestroyedParticles*> destroyedParticles;  // cage pieces, inactive until freed
    engine::Renderer* _HostageCharRender = nullptr;  // body; faded at death, tested on screen by cameras
    std::string currentAnimState = "Idle";
    float moveSpeed = 5.f;
    float rotationSpeed = 10.f;
    float health = 70.f;
    bool isAlive = true;
    bool isFree = false;
    bool isEscaped = false;
    glm::vec4 HostageDeadColor{0.35f, 0.35f, 0.38f, 1.f};
    std::vector<glm::vec3> PathToEscape;
    int32_t currentPathToPlayerIndex = 0;
    engine::Ref<engine::GameObject> lastHitter;  // last enemy shot that hurt it
    int32_t killReward = 5;
    int32_t coinsCount = 5;
    std::shared_ptr<engine::AudioClip> unlockSFX;

    // "Shot" and "ExploadObject" hitters free it; "E_Shot" hitters hurt it,
    // never twice in a row the same one.
    void OnHit(engine::Collider& hitVolume, engine::GameObject* hitter, float damage) override;
    // Breaks the cage, drops the coins and starts the run; once.
    void SetFree();
    void OnReachPlayer();
    void Die(glm::vec3 myKillerDir);
    // "Idle", "Run" or "JumpHole".
    void ApplyAnimationState(const std::string& targetState);
    // The path from here to the placement point of the level's entry door over
    // the level's waypoint graph, ending among the first stage's nodes; empty
    // when there is no level, door or node.
    std::vector<glm::vec3> PlanEscape() const;

    void Start() override;
    void Update() override;

private:
    void Move();
};

}  // namespace game
