// Enemy starts and patrol paths: letter-shaped paths over the stage graph,
// scored and kept apart from each other, with straight and standing
// fallbacks; and the spacing helpers the object placement shares.
#include <cmath>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Vector.h"
#include "game/generator/LevelGenerator.h"

namespace game {

using engine::Random;

namespace {

struct Pattern {
    std::string_view name;
    int complexity;
};
constexpr Pattern kPatterns[] = {{"I", 1}, {"L", 2}, {"U", 3}, {"C", 4}, {"J", 2}};

// Quarter turns about +y, exact. Seen from above, left turns +z to -x and
// right turns +z to +x.
glm::vec3 TurnLeft(glm::vec3 v) { return {-v.z, v.y, v.x}; }
glm::vec3 TurnRight(glm::vec3 v) { return {v.z, v.y, -v.x}; }

bool FarFromAll(const LevelGenerator::Path& path, const std::vector<LevelGenerator::Path>& accepted, float minDist) {
    for (const LevelGenerator::Path& other : accepted)
        if (LevelGenerator::MinDistanceBetweenPaths(path, other, minDist) < minDist) return false;
    return true;
}

}  // namespace

void LevelGenerator::AddEnemyCreatures(StageData& stageData, const std::vector<std::string>& templates,
                                       std::vector<glm::vec3>& placedItems, int count, float minDist) {
    if (templates.empty() || count < 1 || stageData.walkableWaypoints.empty()) return;

    const int waypointCount = static_cast<int>(stageData.walkableWaypoints.size());
    const int n = std::min(waypointCount, count + std::min(2 * count, waypointCount / 4));
    const std::vector<glm::vec3> starts = SelectSpacedPositions(
        stageData.walkableWaypoints, n, 0.8f * minDist, [](const glm::vec3& p) { return p; }, &placedItems);

    const NeighbourTable table = BuildNeighbourTable(stageData);

    const float pathMinDist = std::max(0.3f * minDist, 0.1f);
    std::vector<Path> accepted;
    KeySet usedStarts;
    int placed = 0;
    auto place = [&](glm::vec3 start, const GridKey& key, Path path) {
        stageData.EnemyCreatures.push_back({RandomTemplate(templates), start, path});
        placedItems.push_back(start);
        accepted.push_back(std::move(path));
        usedStarts.insert(key);
        ++placed;
    };
    auto usable = [&](const GridKey& key) { return table.count(key) != 0 && usedStarts.count(key) == 0; };

    // Pass 1: shaped paths.
    for (size_t s = 0; s < starts.size() && placed < count; ++s) {
        const GridKey key = PosKey(starts[s], PosKeyGrid);
        if (!usable(key)) continue;
        struct Scored {
            Path path;
            int score;
        };
        std::vector<Scored> recorded;
        for (const Pattern& pattern : kPatterns)
            for (bool leftTurn : {true, false}) {
                std::optional<Path> path = GeneratePatternPath_Try(starts[s], pattern.name, table, leftTurn, 4);
                if (path && path->size() >= 4) {
                    const int score = pattern.complexity * 5 + static_cast<int>(path->size());
                    recorded.push_back({std::move(*path), score});
                }
            }
        const Scored* best = nullptr;
        for (const Scored& candidate : recorded)
            if (FarFromAll(candidate.path, accepted, pathMinDist) && (!best || candidate.score > best->score))
                best = &candidate;
        if (best) place(starts[s], key, best->path);
    }

    // Pass 2: straight paths, allowed closer to the others.
    if (placed < count) {
        const float pathMinDist2 = std::max(pathMinDist * 0.5f, 0.f);
        for (size_t s = 0; s < starts.size() && placed < count; ++s) {
            const GridKey key = PosKey(starts[s], PosKeyGrid);
            if (!usable(key)) continue;
            for (int a = 0; a < 6; ++a) {
                std::optional<Path> path = GeneratePatternPath_Try(starts[s], "I", table, a % 2 == 0, 2);
                if (path && path->size() >= 2 && FarFromAll(*path, accepted, pathMinDist2)) {
                    place(starts[s], key, std::move(*path));
                    break;
                }
            }
        }
    }

    // Pass 3: enemies that stand still.
    for (size_t s = 0; s < starts.size() && placed < count; ++s) {
        const GridKey key = PosKey(starts[s], PosKeyGrid);
        if (usedStarts.count(key) == 0) place(starts[s], key, Path{starts[s]});
    }

    if (placed < count)
        engine::Log::Warning(fmt::format(
            "Placed {0}/{1} enemies. Consider increasing waypoint density or relaxing minDist.", placed, count));
}

LevelGenerator::NeighbourTable LevelGenerator::BuildNeighbourTable(StageData& stageData) {
    bool linksMissing = false;
    for (const auto& node : stageData.waypointGraph)
        if (node->connectedPoints.empty() && !node->connectedIndices.empty()) linksMissing = true;
    if (linksMissing) stageData.RebuildGraph();
    NeighbourTable table;
    for (const auto& node : stageData.waypointGraph) {
        std::vector<glm::vec3>& neighbours = table[PosKey(node->position, PosKeyGrid)];
        neighbours.clear();
        for (const WaypointNode* linked : node->connectedPoints) neighbours.push_back(linked->position);
    }
    return table;
}

std::optional<LevelGenerator::Path> LevelGenerator::GeneratePatternPath_Try(glm::vec3 start, std::string_view pattern,
                                                                            const NeighbourTable& graphDict,
                                                                            bool leftTurn, int minPathLength) {
    Path path{start};
    KeySet visitedKeys{PosKey(start, PosKeyGrid)};
    glm::vec3 current = start;
    glm::vec3 dir;
    if (!GetInitialDirection(start, graphDict, dir)) return std::nullopt;
    auto turn = [leftTurn](glm::vec3 v) { return leftTurn ? TurnLeft(v) : TurnRight(v); };
    auto counter = [leftTurn](glm::vec3 v) { return leftTurn ? TurnRight(v) : TurnLeft(v); };

    struct Segment {
        glm::vec3 direction;
        int minSteps;
        int maxStepsExcluded;
    };
    std::vector<Segment> segments;
    if (pattern == "I") {
        segments = {{dir, 3, 8}};
    } else if (pattern == "L") {
        segments = {{dir, 2, 5}, {turn(dir), 2, 5}};
    } else if (pattern == "U") {
        segments = {{dir, 2, 4}, {turn(dir), 1, 3}, {turn(turn(dir)), 2, 4}};
    } else if (pattern == "C") {
        segments = {{dir, 1, 3}, {turn(dir), 2, 4}, {turn(turn(dir)), 2, 4}, {turn(turn(turn(dir))), 1, 3}};
    } else if (pattern == "J") {
        segments = {{dir, 1, 3}, {turn(dir), 3, 6}, {counter(turn(dir)), 1, 3}};
    } else {
        return std::nullopt;
    }
    for (const Segment& segment : segments) {
        const int steps = Random::Range(segment.minSteps, segment.maxStepsExcluded);
        if (!BuildSegment_Try(path, current, segment.direction, steps, graphDict, visitedKeys)) return std::nullopt;
    }
    if (static_cast<int>(path.size()) < minPathLength) return std::nullopt;
    return path;
}

bool LevelGenerator::BuildSegment_Try(Path& path, glm::vec3& current, glm::vec3 dir, int length,
                                      const NeighbourTable& graphDict, KeySet& visitedKeys) {
    std::optional<GridKey> cameFromKey;
    if (path.size() >= 2) cameFromKey = PosKey(path[path.size() - 2], PosKeyGrid);
    if (length <= 0) return true;
    int steps = 0;
    for (; steps < length; ++steps) {
        glm::vec3 next;
        if (!TryGetNextWaypointInDirection(current, dir, graphDict, next, cameFromKey)) break;
        const GridKey nextKey = PosKey(next, PosKeyGrid);
        if (visitedKeys.count(nextKey) != 0) break;
        path.push_back(next);
        visitedKeys.insert(nextKey);
        cameFromKey = PosKey(current, PosKeyGrid);
        current = next;
    }
    return steps == length;
}

bool LevelGenerator::TryGetNextWaypointInDirection(glm::vec3 current, glm::vec3 dir, const NeighbourTable& graphDict,
                                                   glm::vec3& next, const std::optional<GridKey>& cameFromKey) {
    next = glm::vec3(0.f);
    const auto it = graphDict.find(PosKey(current, PosKeyGrid));
    if (it == graphDict.end()) return false;
    const glm::vec3 d = engine::Normalized(dir);
    bool found = false;
    float bestDot = 0.f;
    for (const glm::vec3& n : it->second) {
        if (cameFromKey && PosKey(n, PosKeyGrid) == *cameFromKey) continue;
        const float dot = glm::dot(d, engine::Normalized(n - current));
        if (!found || dot > bestDot) {
            found = true;
            bestDot = dot;
            next = n;
        }
    }
    return found;
}

bool LevelGenerator::GetInitialDirection(glm::vec3 current, const NeighbourTable& graphDict, glm::vec3& dir) {
    dir = glm::vec3(0.f);
    const auto it = graphDict.find(PosKey(current, PosKeyGrid));
    if (it == graphDict.end() || it->second.empty()) return false;
    std::vector<glm::vec3> ordered = it->second;
    std::stable_sort(ordered.begin(), ordered.end(), [current](const glm::vec3& a, const glm::vec3& b) {
        return engine::SqrMagnitude(a - current) > engine::SqrMagnitude(b - current);
    });
    const int choices = std::min(3, static_cast<int>(ordered.size()));
    dir = engine::Normalized(ordered[static_cast<size_t>(Random::Range(0, choices))] - current);
    return true;
}

float LevelGenerator::MinDistanceBetweenPaths(const Path& path1, const Path& path2, float stopIfBelow) {
    if (path1.empty() || path2.empty()) return kLargestFloat;
    const size_t step = std::max<size_t>(path1.size() / 10, 1);
    const float stopSqr = stopIfBelow * stopIfBelow;
    float best = kLargestFloat;
    for (size_t i = 0; i < path1.size(); i += step)
        for (const glm::vec3& q : path2) {
            best = std::min(best, engine::SqrMagnitude(path1[i] - q));
            if (stopIfBelow > 0.f && stopSqr >= best) return std::sqrt(best);
        }
    return std::sqrt(best);
}

std::vector<glm::vec3> LevelGenerator::SelectSpacedPositions(const std::vector<glm::vec3>& candidates,
                                                             int numToSelect, float minDist,
                                                             const std::function<glm::vec3(const glm::vec3&)>& selector,
                                                             const std::vector<glm::vec3>* avoidItems) {
    std::vector<glm::vec3> selected;
    if (candidates.empty() || numToSelect <= 0) return selected;
    std::vector<glm::vec3> shuffled = candidates;
    ShuffleList(shuffled);
    for (const glm::vec3& c : shuffled) {
        if (static_cast<int>(selected.size()) >= numToSelect) break;
        const glm::vec3 p = selector(c);
        bool fits = true;
        for (const glm::vec3& s : selected)
            if (glm::distance(p, selector(s)) < minDist) fits = false;
        if (fits && avoidItems)
            for (const glm::vec3& a : *avoidItems)
                if (glm::distance(p, a) < minDist) fits = false;
        if (fits) selected.push_back(c);
    }
    return selected;
}

}  // namespace game
