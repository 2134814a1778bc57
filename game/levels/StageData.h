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
    // The edges, as stored: indices into the list that holds this node.
    std::vector<int32_t> connectedIndices;
};

// A graph holds its nodes by value and they refer to each other only by
// index, so a graph is copied and moved as a whole and needs no links rebuilt.
using WaypointGraph = std::vector<WaypointNode>;

// The neighbours of a node as indices into its graph, to walk over: those of
// its connectedIndices that name a node of the list, in order. A view: it
// holds while the node's list and the graph's size are left unchanged.
class ConnectedPoints {
public:
    class iterator {
    public:
        iterator(const int32_t* at, const int32_t* end, int32_t count) : at_(at), end_(end), count_(count) { Skip(); }
        int32_t operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ != end_ && (*at_ < 0 || *at_ >= count_)) ++at_;
        }
        const int32_t* at_;
        const int32_t* end_;
        int32_t count_;
    };

    ConnectedPoints(const WaypointGraph& graph, const WaypointNode& node)
        : indices_(node.connectedIndices), count_(static_cast<int32_t>(graph.size())) {}
    iterator begin() const { return {indices_.data(), indices_.data() + indices_.size(), count_}; }
    iterator end() const { return {indices_.data() + indices_.size(), indices_.data() + indices_.size(), count_}; }

private:
    const std::vector<int32_t>& indices_;
    int32_t count_;
};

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

    // True when `point` lies on the stage's floor, bounds included.
    bool Contains(glm::vec3 point) const;
};

}  // namespace game
