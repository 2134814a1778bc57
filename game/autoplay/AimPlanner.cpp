#include "game/autoplay/AimPlanner.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/EnemySightCone.h"
#include "game/enemies/HostageNPC.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/player/WallCast.h"

namespace game {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Radius of the sphere that stands for the shot in line checks: a little
// wider than the shot, so that a line that grazes a corner counts as blocked.
constexpr float kProbeRadius = 0.35f;
// Only nodes this near are tried as the first step of a route.
constexpr float kFirstStepReach = 14.f;
// Extra cost of a node that an enemy is looking at.
constexpr float kConePenalty = 12.f;
// How far past an exit door the shot is sent, into the next stage.
constexpr float kBeyondDoor = 3.f;

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool Alive(const engine::Component* c) { return c && c->alive() && c->gameObject().activeInHierarchy(); }

bool InCone(const EnemyCreature& enemy, glm::vec3 point) {
    const EnemySightCone* cone = enemy.enemySightCone;
    if (!cone || !cone->isSightConeActive) return false;
    const engine::Transform& t = cone->transform();
    glm::vec3 d = point - t.position();
    d.y = 0.f;
    const float distance = glm::length(d);
    if (distance > cone->viewRadius) return false;
    if (distance < 1e-3f) return true;
    glm::vec3 forward = t.forward();
    forward.y = 0.f;
    if (glm::length(forward) < 1e-5f) return false;
    const float cosine = glm::dot(glm::normalize(forward), d / distance);
    return cosine >= std::cos(glm::radians(cone->viewAngle * 0.5f));
}

// Whether `stage` comes after the player's current stage in the level.
bool Later(const Player& player, const StageTemp& stage) {
    const LevelTemp* level = stage.myLevel;
    const StageTemp* current = player.myCurrentStage.get();
    if (!level || !current) return false;
    const auto& stages = level->stagesInGame;
    return std::find(stages.begin(), stages.end(), &stage) > std::find(stages.begin(), stages.end(), current);
}

}  // namespace

bool AimPlanner::Clear(glm::vec3 from, glm::vec3 to) const {
    glm::vec3 d = to - from;
    d.y = 0.f;
    const float distance = glm::length(d);
    if (distance < 1e-4f) return true;
    return !WallCast(from, kProbeRadius, d / distance, distance, stopMask_, engine::QueryTriggers::Ignore);
}

void AimPlanner::Route(const StageTemp& stage, glm::vec3 from) {
    nodes_.clear();
    const WaypointGraph* graph = stage.myStageData ? &stage.myStageData->waypointGraph : nullptr;
    const size_t n = graph ? graph->size() : 0;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = (*graph)[i].position;
        nodes_.push_back({p.x, height_, p.z});
    }
    std::vector<float> penalty(n, 0.f);
    for (const EnemyCreature* enemy : stage.enemiesCreatureInGame)
        if (Alive(enemy) && !enemy->isDead)
            for (size_t i = 0; i < n; ++i)
                if (InCone(*enemy, nodes_[i])) penalty[i] += kConePenalty;

    cost_.assign(n, kInfinity);
    previous_.assign(n, -1);
    for (size_t i = 0; i < n; ++i)
        if (Flat(from, nodes_[i]) <= kFirstStepReach && Clear(from, nodes_[i]))
            cost_[i] = Flat(from, nodes_[i]) + penalty[i];
    std::vector<bool> done(n, false);
    for (;;) {
        int best = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && cost_[i] < kInfinity && (best < 0 || cost_[i] < cost_[best])) best = static_cast<int>(i);
        if (best < 0) break;
        done[best] = true;
        for (int32_t j : (*graph)[best].connectedIndices) {
            if (j < 0 || j >= static_cast<int>(n) || done[j]) continue;
            const float c = cost_[best] + Flat(nodes_[best], nodes_[j]) + penalty[j];
            if (c < cost_[j]) {
                cost_[j] = c;
                previous_[j] = best;
            }
        }
    }
}

float AimPlanner::CostTo(glm::vec3 from, glm::vec3 to, int& lastNode) const {
    lastNode = -1;
    if (Clear(from, to)) return Flat(from, to);
    std::vector<int> order;
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (cost_[i] < kInfinity) order.push_back(static_cast<int>(i));
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return Flat(nodes_[a], to) < Flat(nodes_[b], to); });
    if (order.size() > 6) order.resize(6);
    float best = kInfinity;
    for (int i : order) {
        const float c = cost_[i] + Flat(nodes_[i], to);
        if (c < best && Clear(nodes_[i], to)) {
            best = c;
            lastNode = i;
        }
    }
    return best;
}

glm::vec3 AimPlanner::AimAlong(glm::vec3 from, glm::vec3 to, int lastNode) const {
    if (lastNode < 0) return to;
    std::vector<glm::vec3> path{to};
    for (int i = lastNode; i >= 0; i = previous_[i]) path.push_back(nodes_[i]);
    // path runs from the goal back to the first node; the first node is in reach.
    for (const glm::vec3& p : path)
        if (Clear(from, p)) return p;
    return path.back();
}

std::vector<AimPlanner::Candidate> AimPlanner::Goals(const Player& player, const StageTemp& stage) const {
    std::vector<Candidate> goals;
    for (const EnemyCreature* enemy : stage.enemiesCreatureInGame)
        if (Alive(enemy) && !enemy->isDead && !skipped_.count(enemy))
            goals.push_back({enemy->transform().position(), enemy});
    for (const HostageNPC* hostage : stage.hostagesInGame)
        if (Alive(hostage) && hostage->isAlive && !hostage->isFree && !skipped_.count(hostage))
            goals.push_back({hostage->transform().position(), hostage});
    if (!goals.empty() || !stage.IsPlayerFinishedTheStage() || stage.doorsInGame.empty()) return goals;

    const DoorTemp* door = stage.doorsInGame.back();
    if (!Alive(door) || !door->DoorOpend) return goals;
    if (door == player.myFinishDoor.get()) {
        // The door's catch volume sits on its placement point.
        const glm::vec3 p = door->_PlayerPlacement ? door->_PlayerPlacement->position() : door->transform().position();
        goals.push_back({p, door});
        return goals;
    }
    // Out through the door: along the outward normal of the wall it stands in.
    const glm::vec3 doorPosition = door->transform().position();
    glm::vec3 outward(0.f, 0.f, 1.f);
    if (stage.StageCenter) {
        const glm::vec3 local = stage.StageCenter->InverseTransformPoint(doorPosition);
        const glm::vec3 size = glm::max(stage.StageSize, glm::vec3(1e-3f));
        const glm::vec3 axis = std::abs(local.x) / size.x > std::abs(local.z) / size.z
                                   ? glm::vec3(local.x < 0.f ? -1.f : 1.f, 0.f, 0.f)
                                   : glm::vec3(0.f, 0.f, local.z < 0.f ? -1.f : 1.f);
        outward = stage.StageCenter->TransformDirection(axis);
        outward.y = 0.f;
        outward = glm::length(outward) > 1e-5f ? glm::normalize(outward) : glm::vec3(0.f, 0.f, 1.f);
    }
    goals.push_back({doorPosition + outward * kBeyondDoor, door});
    return goals;
}

std::optional<AimPlanner::Plan> AimPlanner::Decide(const Player& player, const ShotTemp& shot) {
    stopMask_ = shot.stopMask;
    height_ = shot.fixedY;
    glm::vec3 from = shot.transform().position();
    from.y = height_;
    StageTemp* stage = shot.GetContainingStage(from);
    // Through broken windows the shot may reach a room before the game does:
    // the player's own room is the one to clear.
    if (!stage || Later(player, *stage)) stage = player.myCurrentStage.get();
    if (!stage) return std::nullopt;

    std::vector<Candidate> goals = Goals(player, *stage);
    if (goals.empty()) return std::nullopt;
    Route(*stage, from);
    float best = kInfinity;
    Plan plan;
    for (Candidate& goal : goals) {
        goal.position.y = height_;
        int lastNode = -1;
        const float cost = CostTo(from, goal.position, lastNode);
        if (cost < best) {
            best = cost;
            plan.aim = AimAlong(from, goal.position, lastNode);
            plan.goal = goal.identity;
        }
    }
    if (best == kInfinity) {
        // No known route: head straight for the nearest goal and let the walls slide the shot.
        const auto nearest = std::min_element(goals.begin(), goals.end(), [&](const Candidate& a, const Candidate& b) {
            return Flat(from, a.position) < Flat(from, b.position);
        });
        plan.aim = nearest->position;
        plan.goal = nearest->identity;
    }
    plan.aim.y = height_;
    return plan;
}

}  // namespace game
