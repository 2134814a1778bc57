#pragma once
// One stage of a level: its floor and everything placed in it, with its own
// waypoint graph. Pure data, filled by the generator and read by the builder.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>


namespace game {

struct WaypointNode {
    glm::vec3 position{0.f};
    // The stored edges: indices into the list that holds this node.
    std::vector<int32_t> connectedIndices;
    // Derived from connectedIndices on load (RebuildLinks); never stored.
    std::vector<WaypointNode*> connectedPoints;
};

using WaypointGraph = std::vector<std::shared_ptr<WaypointNode>>;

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
