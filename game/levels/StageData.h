#pragma once
// One stage of a level: its floor and everything placed in it, with its own
// waypoint graph. Pure data, filled by the generator and read by the builder.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <cstdint>
#include <vector>


namespace game {

struct WaypointNode {
    glm::vec3 position{0.f};
    // The stored edges: indices into the list that holds this node.
    std::vector<int32_t> connectedIndices;
    // The neighbours as indices into the same list: those of connectedIndices
    // that name a node of it, in order. Derived on load (RebuildLinks); never stored.
    std::vector<int32_t> connectedPoints;
};

// A graph holds its nodes by value; nodes refer to each other only by index,
// so a graph can be copied and moved as a whole.
using WaypointGraph = std::vector<WaypointNode>;

// Rebuilds connectedPoints of every node from its indices; indices outside the
// list are skipped. Idempotent.
void RebuildLinks(WaypointGraph& graph);

struct StageData {
    struct PlacedObject {
        std::string objectTemplate;  // template name; empty for none
        glm::vec3 position{0.f};
        glm::vec3 scale{1.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };
    struct EnemyCreatureData {
        std::string objectTemplate;
        glm::vec3 position{0.f};
        std::vector<glm::vec3> searchingPath;
    };
    using EnemyBossData = EnemyCreatureData;

    std::string name;
    glm::vec3 StageCenter{0.f};
    glm::vec3 StageSize{0.f};
    std::vector<EnemyCreatureData> EnemyCreatures;
    std::vector<PlacedObject> hostages;
    PlacedObject DownGround;
    std::vector<PlacedObject> floorTiles;
    std::vector<PlacedObject> outsideWalls;
    std::vector<PlacedObject> doors;
    std::vector<PlacedObject> insideWalls;
    std::vector<PlacedObject> otherObjects;
    std::vector<PlacedObject> securityCameras;
    std::vector<PlacedObject> alarms;
    std::vector<PlacedObject> hidingSpot;
    std::vector<PlacedObject> explodingObjects;
    std::vector<PlacedObject> backgroundObjects;
    std::vector<glm::vec3> walkableWaypoints;
    WaypointGraph waypointGraph;
    std::vector<glm::vec3> availableTiles;
    std::vector<glm::vec3> availableCorners;
    std::vector<EnemyBossData> EnemyBosses;

    void RebuildGraph() { RebuildLinks(waypointGraph); }
    // True when `point` lies on the stage's floor, bounds included.
    bool Contains(glm::vec3 point) const;
};

}  // namespace game
