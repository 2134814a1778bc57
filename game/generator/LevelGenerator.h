#pragma once
// Turns a level number and a level design into a finished level record: stage
// sizes and object counts from a difficulty ramp, floor, outer walls and
// chained doors, a maze of inner walls, waypoint graphs, enemies with patrol
// paths and the placed objects. Runs when levels are authored, never in the
// game. Every random draw comes from the engine's shared generator
// (engine::Random), in a fixed order, so a seed gives the same levels.
//
// The stage steps work in the stage's own frame (floor centred on the origin,
// y up); TranslateStageData moves a finished stage into the level's frame.
// Template names are resolved through engine::Templates::Prototype, so the
// templates must be registered before anything here reads a wall or an enemy.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/generator/FlagGrid.h"
#include "game/generator/LevelDesign.h"
#include "game/generator/StageConfig.h"
#include "game/levels/LevelData.h"

namespace game {

class LevelsManager;
class WallTemp;

class LevelGenerator : public engine::Component {
public:
    using PlacedObject = StageData::PlacedObject;

    // Sides of a stage: 0 at +z, 1 at -z, 2 at +x, 3 at -x. A level is entered
    // through side 1 of its first stage; no stage is left through side 1.
    static constexpr int kSideFar = 0;
    static constexpr int kSideNear = 1;
    static constexpr int kSideRight = 2;
    static constexpr int kSideLeft = 3;
    static int OppositeSide(int side) { return side ^ 1; }

    // One 4-unit segment of a stage's outer boundary.
    struct WallSlot {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        int side = 0;
    };
    // vWalls[i, j]: the wall between cells (i, j) and (i + 1, j) stands;
    // hWalls[i, j]: the wall between cells (i, j) and (i, j + 1) stands.
    struct MazeWalls {
        FlagGrid vWalls;
        FlagGrid hWalls;
    };
    // A wall record that can carry an alarm or a camera, with its template's WallTemp.
    struct MountableWall {
        PlacedObject wall;
        const WallTemp* wallTemp = nullptr;
    };
    // The side and the slot index (among that side's slots) a stage is left through.
    struct StageExit {
        int side = -1;
        int slotIndex = -1;
    };
    struct Vec3Less {
        bool operator()(const glm::vec3& a, const glm::vec3& b) const {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.z < b.z;
        }
    };
    // Exact position of a waypoint to its node index (the last node at a
    // position wins); positions equal under Vec3Less are the same.
    class PositionIndex {
    public:
        explicit PositionIndex(const std::vector<glm::vec3>& positions);
        // -1 when no node stands at `position`.
        int32_t Find(glm::vec3 position) const;

    private:
        std::vector<std::pair<glm::vec3, int32_t>> sorted_;
    };
    // A position rounded to a grid, for finding waypoints by where they lie.
    struct GridKey {
        int x = 0, y = 0, z = 0;
        bool operator==(const GridKey&) const = default;
    };
    struct GridKeyHash {
        size_t operator()(const GridKey& k) const {
            return (static_cast<size_t>(static_cast<uint32_t>(k.x)) * 73856093u) ^
                   (static_cast<size_t>(static_cast<uint32_t>(k.y)) * 19349663u) ^
                   (static_cast<size_t>(static_cast<uint32_t>(k.z)) * 83492791u);
        }
    };
    using KeySet = std::unordered_set<GridKey, GridKeyHash>;
    // The stage graph as patrol paths walk it: one entry per PosKey, holding
    // the neighbours' positions in link order, each with the entry of its own
    // key. Built once per stage, so that a walk steps from entry to entry and
    // compares entries where it would compare keys (one entry per key).
    class NeighbourTable {
    public:
        struct Neighbour {
            glm::vec3 position{0.f};
            int entry = -1;  // -1: no entry has this neighbour's key
        };
        // A key and its neighbours' positions per entry; a later entry with
        // the same key replaces the earlier one.
        explicit NeighbourTable(const std::vector<std::pair<GridKey, std::vector<glm::vec3>>>& entries);
        // Each node's PosKey and the positions of its ConnectedPoints (a later
        // node with the same key wins).
        explicit NeighbourTable(const WaypointGraph& graph);

        // The entry of `key`, -1 when there is none.
        int Find(const GridKey& key) const;
        // The entry of the PosKey of `position`, -1 when there is none.
        int EntryOf(glm::vec3 position) const;
        // `entry` must be one that Find returned.
        std::span<const Neighbour> Neighbours(int entry) const {
            const Range& range = ranges_[static_cast<size_t>(entry)];
            return {neighbours_.data() + range.first, range.count};
        }

    private:
        struct Range {
            size_t first = 0;
            size_t count = 0;
        };
        // Room for `count` keys; BeginEntry takes no more.
        void ReserveEntries(size_t count);
        // Opens the entry of `key` (replacing its neighbours); AddNeighbour fills it.
        void BeginEntry(const GridKey& key);
        void AddNeighbour(glm::vec3 position) {
            neighbours_.push_back({position, -1});
            ++ranges_[filling_].count;
        }
        // Gives every neighbour the entry of its key, once all entries are in.
        void LinkNeighbours();
        size_t Slot(const GridKey& key) const;

        std::vector<GridKey> keys_;
        std::vector<Range> ranges_;
        std::vector<Neighbour> neighbours_;
        std::vector<int> slots_;  // open addressing over keys_: entry or -1
        size_t filling_ = 0;      // the entry AddNeighbour appends to
    };
    // A path under construction: its points and the table entry of each point's key.
    struct PathWalk {
        std::vector<glm::vec3> path;
        std::vector<int> entries;
    };
    using Path = std::vector<glm::vec3>;

    static constexpr float kLargestFloat = std::numeric_limits<float>::max();
    static constexpr float PosKeyGrid = 0.01f;

    // Authored. levelsManager and Ad_Level_Design are read by no operation here.
    LevelsManager* levelsManager = nullptr;
    LevelDesign Ad_Level_Design;
    std::vector<LevelDesign> levelDesigns;  // ten levels per design, cycling
    std::string Life_sprite;
    std::string Coin_sprite;

    // ---- Driver and stage configuration

    // The record of level `currentLevel` (from 1); the progress ratio reaches 1
    // at `maxGeneratingLevel`. Uses `custom_level_Design` when given, else
    // cycles through levelDesigns. A stage that gets no enemy ends the level
    // there (error logged): the record then has fewer stages, or none. Level
    // numbers below 1, or no design at all, log an error and return a record
    // with only Level_ID set.
    LevelData GenerateLevel(int32_t currentLevel, int32_t maxGeneratingLevel,
                            const LevelDesign* custom_level_Design = nullptr);
    static StageConfig GetStageConfig(float progressRatio, int stageIndex, int prevExitSide, glm::ivec2 prevSize);
    static int GetScaledCount(float progressRatio, float sizeFactor, float variation, float baseMultiplier, int min,
                              int max, bool randomizeAtEnd);
    static glm::ivec2 ForceToCorrectValue(glm::ivec2 size);
    static glm::vec3 CalculateStageOffset(int prevExitSide, glm::ivec2 prevSize, glm::ivec2 stageSize,
                                          glm::vec3 prevOffset);
    void AddGiftItems(LevelData& levelData) const;
    // The first n kinds of the design's enemy list (n grows over each run of
    // ten levels) among those whose EnemyCreature allows `currentLevel`.
    static std::vector<std::string> EnemyTemplatesForLevel(const LevelDesign& design, int32_t currentLevel);

    // ---- Stage shell

    static void GenerateDownGround(StageData& stageData, const std::string& groundTemplate, glm::ivec2 stageSize);
    static void GenerateBackgrounds(StageData& stageData, const std::vector<std::string>& templates,
                                    glm::ivec2 stageSize, int s);
    static void GenerateFloorTiles(StageData& stageData, const std::string& tileTemplate, glm::ivec2 stageSize,
                                   float offsetTileX, float offsetTileZ);
    // The boundary slots: side 0, side 1 (from -x), side 2, side 3 (from -z).
    static std::vector<WallSlot> GenerateOuterWalls(glm::ivec2 stageSize, float wallLength);
    // Outer walls and doors of stage `stageIndex` of `stageCount`, entered
    // through `entrySide`; later stages enter at `carriedExitSlot` of the
    // previous stage's exit side. Returns the exit for the next stage.
    static StageExit GenerateWallsAndDoors(StageData& stageData, const LevelDesign& design, glm::ivec2 stageSize,
                                           int stageIndex, int stageCount, int entrySide, int carriedExitSlot);
    static void PlaceOutsideWall(StageData& stageData, const std::vector<std::string>& wallList, glm::vec3 pos,
                                 glm::quat rot, bool noGlass);
    static void PlaceDoor(StageData& stageData, const std::vector<std::string>& doorList, glm::vec3 pos,
                          glm::quat rot);
    static glm::ivec2 WorldToGrid(glm::vec3 pos, glm::ivec2 gridOffset);
    // offsetTileX (of the tiles along x) or offsetTileZ: how far the first tile
    // centre lies from the stage origin.
    static float TileOffset(int tiles) { return static_cast<float>(tiles - 1) * 2.f * 0.5f; }
    static glm::vec3 TileCentre(int i, int j, float offsetTileX, float offsetTileZ) {
        return {2.f * static_cast<float>(i) - offsetTileX, 0.f, 2.f * static_cast<float>(j) - offsetTileZ};
    }

    // ---- Maze

    // Carves a maze with loops over superX by superY cells, places a wall on
    // every standing cell edge (blocking one tile each) and returns the grids.
    static MazeWalls GenerateMazeWalls(StageData& myStageData, int superX, int superY, FlagGrid& blockedTiles,
                                       glm::ivec2 gridOffset, const std::vector<std::string>& insideWallsTemplates);
    // Centre along one axis of cell `index` of `cells` (cx with superX, cz with superY).
    static float CellCentre(int cells, int index) {
        return -static_cast<float>(cells - 1) * 2.f + 4.f * static_cast<float>(index);
    }
    // Order: -x, +x, -z, +z.
    static std::vector<glm::ivec2> GetUnvisitedNeighbors(glm::ivec2 cell, const FlagGrid& visited, int superX,
                                                         int superY);
    static void PlaceInsideWall(StageData& stageData, const std::vector<std::string>& wallList, glm::vec3 pos,
                                glm::quat rot, FlagGrid& blockedTiles, glm::ivec2 gridOffset);

    // ---- Waypoints and graphs

    // Cell centres, then the midpoints of open passages along x, then along z.
    static std::vector<glm::vec3> GenerateWaypoints(int superX, int superY, const FlagGrid& vWalls,
                                                    const FlagGrid& hWalls);
    static void BuildWaypointGraph(StageData& stageData, const std::vector<glm::vec3>& waypoints, int superX,
                                   int superY, const FlagGrid& vWalls, const FlagGrid& hWalls);
    static void ConnectNodes(StageData& stageData, const PositionIndex& posToIndex, glm::vec3 a, glm::vec3 b);
    static GridKey PosKey(glm::vec3 v, float grid);
    // Joins the finished stages' graphs into allWaypointGraph, bridging each
    // pair of stages at the earlier one's exit door (no bridge when a stage
    // has no door or no node), and fills allWakeAblePoints.
    static void BuildGlobalWaypointGraph(LevelData& levelData);

    // ---- Enemies and patrol paths

    static void AddEnemyCreatures(StageData& stageData, const std::vector<std::string>& templates,
                                  std::vector<glm::vec3>& placedItems, int count, float minDist);
    // Patterns "I", "L", "U", "C", "J"; any other gives none.
    static std::optional<Path> GeneratePatternPath_Try(glm::vec3 start, std::string_view pattern,
                                                       const NeighbourTable& graphDict, bool leftTurn,
                                                       int minPathLength);
    // Extends the walk from its last point; its points' entries are the visited keys.
    static bool BuildSegment_Try(PathWalk& walk, glm::vec3 dir, int length, const NeighbourTable& graphDict);
    // `entry` is the table entry of `current` (-1: none).
    static bool GetInitialDirection(glm::vec3 current, int entry, const NeighbourTable& graphDict, glm::vec3& dir);
    // From `current` (table entry `entry`), never back to entry `cameFromEntry` (-1: none).
    static bool TryGetNextWaypointInDirection(glm::vec3 current, int entry, glm::vec3 dir,
                                              const NeighbourTable& graphDict, NeighbourTable::Neighbour& next,
                                              int cameFromEntry);
    // Compares every step-th point of path1 (step = count / 10, at least 1)
    // with all of path2; returns early once below stopIfBelow (when above 0).
    static float MinDistanceBetweenPaths(const Path& path1, const Path& path2, float stopIfBelow);

    // First fit over a shuffled copy: a candidate is taken when it lies at
    // least minDist from every taken one and from every avoidItems position
    // (avoidItems may be null). Empty input or numToSelect <= 0 draws nothing.
    static std::vector<glm::vec3> SelectSpacedPositions(const std::vector<glm::vec3>& candidates, int numToSelect,
                                                        float minDist,
                                                        const std::function<glm::vec3(const glm::vec3&)>& selector,
                                                        const std::vector<glm::vec3>* avoidItems);
    // Farthest first over a shuffled copy: each round takes the element with
    // the largest clearance from existingPlaced and the taken ones, when that
    // clearance is at least minDist; the first one on ties.
    template <class T, class GetPosition>
    static std::vector<T> SelectSpacedPositions(const std::vector<T>& candidates, int count, float minDist,
                                                GetPosition getPosition, const std::vector<glm::vec3>& existingPlaced);
    template <class T>
    static void ShuffleList(std::vector<T>& list);

    // ---- Object placement

    // Outer then inner wall records whose template's WallTemp has a camera mount.
    static std::vector<MountableWall> GetWallsForObjects(const StageData& stageData);
    static void AddPlacedObjectsOnWalls(std::vector<PlacedObject>& target, const std::vector<std::string>& templates,
                                        std::vector<MountableWall>& availableWalls, int count,
                                        std::vector<glm::vec3>& placedItems, float minDist);
    static void AddPlacedObjects(std::vector<PlacedObject>& target, const std::vector<std::string>& templates,
                                 std::vector<glm::vec3>& availablePositions, int count, glm::quat rotation,
                                 std::vector<glm::vec3>& placedItems, float minDist);
    static std::vector<glm::vec3> GetAvailableTiles(glm::ivec2 stageSize, const FlagGrid& blockedTiles,
                                                    float offsetTileX, float offsetTileZ);
    // Repeatedly the free candidate nearest to any target (avoidItems may be null).
    static std::vector<glm::vec3> SelectPositionsNearTargets(const std::vector<glm::vec3>& candidates,
                                                             const std::vector<glm::vec3>& targets, int numToSelect,
                                                             float minDist, const std::vector<glm::vec3>* avoidItems);
    // Centres of the floor tiles walled on exactly two meeting sides.
    static std::vector<glm::vec3> GetCornerTiles(const StageData& stageData, glm::ivec2 gridOffset,
                                                 glm::ivec2 houseSize, const FlagGrid& vWalls,
                                                 const FlagGrid& hWalls, int superX, int superY, int s,
                                                 int entrySide);

    // ---- Placing a finished stage

    static void TranslateStageData(StageData& stageData, glm::vec3 offset);
    static glm::vec3 CalculateStageCenterFromFloor(const StageData& stageData);
    // Where the chain of stages turns back, a stage can lie edge to edge with
    // an earlier one that is not its neighbour, and both wall the shared edge.
    // Called once the stage is in the level's frame: drops its outer walls on
    // slots that an earlier stage already walls (or doors), with the alarms
    // and cameras mounted on them. It runs after the stage's own steps and
    // draws nothing, so the random stream, and every later level, stays as
    // it was.
    static void DropWallsOnWalledSlots(StageData& stageData, const std::vector<StageData>& earlierStages);

    // Rotations of placed objects: none, a quarter turn and a half turn about +y.
    static const glm::quat kNoTurn;
    static const glm::quat kQuarterTurn;
    static const glm::quat kHalfTurn;

private:
    struct ChainState {
        int prevExitSide = -1;
        glm::ivec2 prevSize{0};
        glm::vec3 prevOffset{0.f};
        int carriedExitSlot = -1;
    };
    // Runs the steps of stage k and appends it; false (nothing appended) when
    // the stage got no enemy.
    static bool GenerateStage(LevelData& level, const LevelDesign& design, const std::vector<std::string>& enemies,
                              float progressRatio, int k, int stageCount, ChainState& chain);
    // The exploding objects, hostages, cameras and hiding spot of a stage whose enemies exist.
    static void PlaceStageObjects(StageData& stage, const LevelDesign& design, const StageConfig& config,
                                  const FlagGrid& blockedTiles, const MazeWalls& maze, glm::ivec2 gridOffset, int k,
                                  int entrySide, std::vector<MountableWall>& mountableWalls,
                                  std::vector<glm::vec3>& placedItems);
    // One element drawn uniformly; the list must not be empty.
    template <class T>
    static const T& RandomTemplate(const std::vector<T>& templates) {
        return templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
    }
    static PlacedObject Placed(const std::string& objectTemplate, glm::vec3 position, glm::quat rotation);
};

template <class T>
void LevelGenerator::ShuffleList(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        int j = engine::Random::Range(0, i + 1);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

template <class T, class GetPosition>
std::vector<T> LevelGenerator::SelectSpacedPositions(const std::vector<T>& candidates, int count, float minDist,
                                                     GetPosition getPosition,
                                                     const std::vector<glm::vec3>& existingPlaced) {
    std::vector<T> pool = candidates;
    ShuffleList(pool);
    std::vector<T> result;
    for (int round = 0; round < count && !pool.empty(); ++round) {
        int best = -1;
        float bestClearance = 0.f;
        for (size_t e = 0; e < pool.size(); ++e) {
            const glm::vec3 p = getPosition(pool[e]);
            float clearance = kLargestFloat;
            for (const glm::vec3& q : existingPlaced) clearance = std::min(clearance, glm::distance(p, q));
            for (const T& s : result) clearance = std::min(clearance, glm::distance(p, getPosition(s)));
            if (clearance >= minDist && (best < 0 || clearance > bestClearance)) {
                best = static_cast<int>(e);
                bestClearance = clearance;
            }
        }
        if (best < 0) break;
        result.push_back(std::move(pool[static_cast<size_t>(best)]));
        pool.erase(pool.begin() + best);
    }
    return result;
}

}  // namespace game
