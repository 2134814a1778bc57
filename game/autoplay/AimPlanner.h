#pragma once
// Where the autoplay sends the shot next, read from the scene as a player
// reads the screen: the stage the shot is in, its live enemies and waiting
// hostages, its waypoint graph, the enemies' cones and the doors.
//
// The goal is the nearest enemy or hostage of the shot's stage by way of the
// graph; once the stage is cleared it is the open exit door (the finish door
// in the last stage). The aim point is the farthest point of the route to the
// goal that the shot can reach in a straight line (a sphere cast on the
// shot's wall mask). Nodes inside a cone of a live enemy cost more, so
// routes go round the enemies' sight where the maze allows.
#include <glm/glm.hpp>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class Player;
class ShotTemp;
class StageTemp;

class AimPlanner {
public:
    struct Plan {
        glm::vec3 aim{0.f};         // the point to launch towards, at the shot's height
        const void* goal = nullptr;  // the enemy, hostage or door aimed for (identity only)
    };

    // The plan for this frame, or nullopt when there is nothing to go for
    // (the exit door is not open yet, no stage holds the shot).
    std::optional<Plan> Decide(const Player& player, const ShotTemp& shot);

    // Goals the player has given up on for now: skipped by Decide until Forgive.
    void Skip(const void* goal) { skipped_.insert(goal); }
    void Forgive() { skipped_.clear(); }

private:
    struct Candidate {
        glm::vec3 position;
        const void* identity;
    };
    bool Clear(glm::vec3 from, glm::vec3 to) const;
    // Dijkstra over the stage's graph from the shot: cost_[i] and previous_[i].
    void Route(const StageTemp& stage, glm::vec3 from);
    // The cost of reaching `to` by way of the graph, and the last node used (-1 for a straight line).
    float CostTo(glm::vec3 from, glm::vec3 to, int& lastNode) const;
    glm::vec3 AimAlong(glm::vec3 from, glm::vec3 to, int lastNode) const;
    std::vector<Candidate> Goals(const Player& player, const StageTemp& stage) const;

    int stopMask_ = 0;
    float height_ = 1.5f;
    std::vector<glm::vec3> nodes_;
    std::vector<float> cost_;
    std::vector<int> previous_;
    std::unordered_set<const void*> skipped_;
};

}  // namespace game
