// Waypoints from the maze (cell centres and open passages), the stage graphs
// and the level graph that bridges consecutive stages at their doors.
#include <fmt/format.h>
#include <tuple>
#include <utility>

#include "engine/math/Mathf.h"
#include "game/generator/LevelGenerator.h"

namespace game {

namespace {

// Midpoint between cell (i, j) and its neighbour at i + 1, so i must stay below superX - 1.
// GenerateWaypoints and BuildWaypointGraph both use this function, so the graph looks up a passage
// with the very values its waypoint was made from.
glm::vec3 PassageAlongX(int superX, int superY, int i, int j) {
    return {(LevelGenerator::CellCentre(superX, i) + LevelGenerator::CellCentre(superX, i + 1)) * 0.5f, 0.f,
            LevelGenerator::CellCentre(superY, j)};
}

// The same midpoint along z, between rows j and j + 1; j must stay below superY - 1.
glm::vec3 PassageAlongZ(int superX, int superY, int i, int j) {
    return {LevelGenerator::CellCentre(superX, i), 0.f,
            (LevelGenerator::CellCentre(superY, j) + LevelGenerator::CellCentre(superY, j + 1)) * 0.5f};
}

glm::vec3 Centre(int superX, int superY, int i, int j) {
    return {LevelGenerator::CellCentre(superX, i), 0.f, LevelGenerator::CellCentre(superY, j)};
}

// Index of the node of graph[begin, end) nearest to `point`; the first on ties, -1 when the range is empty.
int NearestNode(const WaypointGraph& graph, size_t begin, size_t end, glm::vec3 point) {
    int best = -1;
    float bestDistance = 0.f;
    for (size_t n = begin; n < end; ++n) {
        const float d = glm::distance(graph[n].position, point);
        // The test for best < 0 accepts the first node at any distance, so no large starting value
        // is needed.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(n);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// Lists all cell centres, then the open passages along x, then those along z, and drops near
// duplicates. An open maze of 2 by 2 cells gives 4 + 2 + 2 = 8 points. BuildWaypointGraph must get
// the same sizes and walls.
std::vector<glm::vec3> LevelGenerator::GenerateWaypoints(int superX, int superY, const FlagGrid& vWalls,
                                                         const FlagGrid& hWalls) {
    std::vector<glm::vec3> candidates;
    // An upper bound: there is one centre per cell, and each direction has fewer passages than
    // cells.
    candidates.reserve(static_cast<size_t>(3 * superX * superY));
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY; ++j) candidates.push_back(Centre(superX, superY, i, j));
    for (int i = 0; i < superX - 1; ++i)
        for (int j = 0; j < superY; ++j)
            if (!vWalls.Get(i, j)) candidates.push_back(PassageAlongX(superX, superY, i, j));
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY - 1; ++j)
            if (!hWalls.Get(i, j)) candidates.push_back(PassageAlongZ(superX, superY, i, j));

    // x and z to three decimals; of the points that share them only the first stays.
    struct Rounded {
        int x, z;
        size_t index;
    };
    std::vector<Rounded> rounded;
    rounded.reserve(candidates.size());
    for (size_t n = 0; n < candidates.size(); ++n)
        rounded.push_back(
            {engine::RoundToInt(candidates[n].x * 1000.f), engine::RoundToInt(candidates[n].z * 1000.f), n});
    // Sorting brings equal points together. The index comes last in the key, so the earliest
    // candidate leads each run and is the one that survives.
    std::sort(rounded.begin(), rounded.end(), [](const Rounded& a, const Rounded& b) {
        return std::tie(a.x, a.z, a.index) < std::tie(b.x, b.z, b.index);
    });
    std::vector<bool> keep(candidates.size(), true);
    // Comparing neighbours is enough after the sort: whatever follows the first entry of a run is
    // cleared.
    for (size_t r = 1; r < rounded.size(); ++r)
        if (rounded[r].x == rounded[r - 1].x && rounded[r].z == rounded[r - 1].z) keep[rounded[r].index] = false;

    std::vector<glm::vec3> points;
    points.reserve(candidates.size());
    // Walks the candidates in their first order, not the sorted one, so centres still come before
    // passages.
    for (size_t n = 0; n < candidates.size(); ++n)
        if (keep[n]) points.push_back(candidates[n]);
    return points;
}

// Builds a sorted list of positions with their indices, so that Find can use binary search instead
// of scanning all nodes.
LevelGenerator::PositionIndex::PositionIndex(const std::vector<glm::vec3>& positions) {
    sorted_.reserve(positions.size());
    for (size_t n = 0; n < positions.size(); ++n) sorted_.emplace_back(positions[n], static_cast<int32_t>(n));
    // Equal positions in index order, so that the last of each run is the node that wins.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const auto& a, const auto& b) { return Vec3Less{}(a.first, b.first); });
    size_t kept = 0;
    for (size_t n = 0; n < sorted_.size(); ++n) {
        // In a sorted list, not less than the next entry means equal to it. The later entry then
        // replaces the kept one: of equal positions with indices 2 and 5, only 5 remains.
        if (kept > 0 && !Vec3Less{}(sorted_[kept - 1].first, sorted_[n].first))
            sorted_[kept - 1] = sorted_[n];
        else
            sorted_[kept++] = sorted_[n];
    }
    sorted_.resize(kept);
}

int32_t LevelGenerator::PositionIndex::Find(glm::vec3 position) const {
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), position,
                                     [](const auto& entry, glm::vec3 p) { return Vec3Less{}(entry.first, p); });
    // lower_bound gives the first entry not less than the position, which may be a larger one, so
    // the reverse comparison confirms equality. An unknown position gives -1.
    return it != sorted_.end() && !Vec3Less{}(position, it->first) ? it->second : -1;
}

// Creates one node per waypoint in the same order, then links the two cells of an open passage
// through the node at its middle. Cell centres are not linked directly. An earlier graph of the
// stage is replaced.
void LevelGenerator::BuildWaypointGraph(StageData& stageData, const std::vector<glm::vec3>& waypoints, int superX,
                                        int superY, const FlagGrid& vWalls, const FlagGrid& hWalls) {
    stageData.waypointGraph.clear();
    stageData.waypointGraph.reserve(waypoints.size());
    // The nodes are added in waypoint order, so an index found here is also the node's index in
    // waypointGraph.
    const PositionIndex posToIndex(waypoints);
    for (const glm::vec3& p : waypoints) {
        WaypointNode& node = stageData.waypointGraph.emplace_back();
        node.position = p;
        node.connectedIndices.reserve(4);  // a cell centre links at most four passages
    }
    for (int i = 0; i < superX - 1; ++i)
        for (int j = 0; j < superY; ++j)
            if (!vWalls.Get(i, j)) {
                const glm::vec3 mid = PassageAlongX(superX, superY, i, j);
                ConnectNodes(stageData, posToIndex, Centre(superX, superY, i, j), mid);
                ConnectNodes(stageData, posToIndex, mid, Centre(superX, superY, i + 1, j));
            }
    for (int i = 0; i < superX; ++i)
        for (int j = 0; j < superY - 1; ++j)
            if (!hWalls.Get(i, j)) {
                const glm::vec3 mid = PassageAlongZ(superX, superY, i, j);
                ConnectNodes(stageData, posToIndex, Centre(superX, superY, i, j), mid);
                ConnectNodes(stageData, posToIndex, mid, Centre(superX, superY, i, j + 1));
            }
}

// Links both nodes to each other. If either position has no node, nothing is added, and repeating
// a call does not create a second link.
void LevelGenerator::ConnectNodes(StageData& stageData, const PositionIndex& posToIndex, glm::vec3 a, glm::vec3 b) {
    const int32_t ia = posToIndex.Find(a);
    const int32_t ib = posToIndex.Find(b);
    if (ia < 0 || ib < 0) return;
    auto link = [](WaypointNode& from, int32_t to) {
        if (std::find(from.connectedIndices.begin(), from.connectedIndices.end(), to) == from.connectedIndices.end())
            from.connectedIndices.push_back(to);
    };
    link(stageData.waypointGraph[static_cast<size_t>(ia)], ib);
    link(stageData.waypointGraph[static_cast<size_t>(ib)], ia);
}

// Gives the key of the nearest grid point on all three axes, so nearby positions can share a key:
// with grid 0.5, 1.3 becomes 3. grid must not be zero.
LevelGenerator::GridKey LevelGenerator::PosKey(glm::vec3 v, float grid) {
    return {engine::RoundToInt(v.x / grid), engine::RoundToInt(v.y / grid), engine::RoundToInt(v.z / grid)};
}

// Joins the stage graphs into one list and then adds a node at the door between consecutive
// stages. The stages must already stand in the level's frame, because the door of one is compared
// with the nodes of the next. Earlier results are cleared first.
void LevelGenerator::BuildGlobalWaypointGraph(LevelData& levelData) {
    WaypointGraph& all = levelData.allWaypointGraph;
    all.clear();
    levelData.allWakeAblePoints.clear();
    size_t nodes = levelData.StagesData.size();  // room for the bridges
    for (const StageData& stage : levelData.StagesData) nodes += stage.waypointGraph.size();
    all.reserve(nodes);
    std::vector<size_t> firstIndex;
    size_t offset = 0;
    for (const StageData& stage : levelData.StagesData) {
        // firstIndex[k] is where the nodes of stage k begin, which later marks out the range to
        // search for a bridge.
        firstIndex.push_back(offset);
        for (const WaypointNode& node : stage.waypointGraph) {
            WaypointNode& copy = all.emplace_back();
            copy.position = node.position;
            copy.connectedIndices.reserve(node.connectedIndices.size());
            // Links count from the start of their own stage, so they are shifted by the nodes
            // before it: with offset 8, link 3 becomes 11.
            for (int32_t index : node.connectedIndices)
                copy.connectedIndices.push_back(index + static_cast<int32_t>(offset));
        }
        offset += stage.waypointGraph.size();
        levelData.allWakeAblePoints.insert(levelData.allWakeAblePoints.end(), stage.walkableWaypoints.begin(),
                                           stage.walkableWaypoints.end());
    }
    // Bridges are appended behind this point, so the end of the last stage must be noted now, or
    // its search could also find bridge nodes.
    const size_t stageNodesEnd = all.size();

    // Written as k + 1 < size because size - 1 would wrap around to a huge number for a level
    // without stages.
    for (size_t k = 0; k + 1 < levelData.StagesData.size(); ++k) {
        const StageData& stage = levelData.StagesData[k];
        // Without a door there is no place to bridge the two stages.
        if (stage.doors.empty()) continue;
        // The last door is the exit, as GenerateWallsAndDoors adds it after any entry door.
        const glm::vec3 door = stage.doors.back().position;
        // The next stage ends where the one after it begins. With three stages of 8 nodes, k = 0
        // searches 8 to 15, and k = 1 searches from 16 up to stageNodesEnd, 24.
        const size_t laterEnd = k + 2 < firstIndex.size() ? firstIndex[k + 2] : stageNodesEnd;
        const int a = NearestNode(all, firstIndex[k], firstIndex[k + 1], door);
        const int b = NearestNode(all, firstIndex[k + 1], laterEnd, door);
        // A stage without nodes gives -1, and the pair stays unbridged.
        if (a < 0 || b < 0) continue;
        // The index is read before the node is added, so it is the place the bridge will take.
        // Both neighbours get it and the bridge points back at them, so the way is open in both
        // directions.
        const auto bridgeIndex = static_cast<int32_t>(all.size());
        all[static_cast<size_t>(a)].connectedIndices.push_back(bridgeIndex);
        all[static_cast<size_t>(b)].connectedIndices.push_back(bridgeIndex);
        WaypointNode& bridge = all.emplace_back();
        bridge.position = door;
        bridge.connectedIndices = {a, b};
    }
}

}  // namespace game
