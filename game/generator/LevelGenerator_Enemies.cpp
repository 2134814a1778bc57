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

// The weight of a shape in pass 1 of AddEnemyCreatures, where each point of complexity is worth as
// much as five path points.
struct Pattern {
    std::string_view name;
    int complexity;
};
// With the step ranges in GeneratePatternPath_Try, complexity * 5 + points gives C 27 to 31, U 21
// to 24, J 16 to 20, L 15 to 19 and I 9 to 13. On a tie the shape tried first is kept, so the list
// order counts: L and J with 9 points both score 19, and L wins.
constexpr Pattern kPatterns[] = {{"I", 1}, {"L", 2}, {"U", 3}, {"C", 4}, {"J", 2}};

// Quarter turns about +y, exact. Seen from above, left turns +z to -x and
// right turns +z to +x.
glm::vec3 TurnLeft(glm::vec3 v) { return {-v.z, v.y, v.x}; }
glm::vec3 TurnRight(glm::vec3 v) { return {v.z, v.y, -v.x}; }

// True for an empty list, so the first path has nothing to clear. Handing minDist down as the stop
// value ends the measuring at the first pair of points that close.
bool FarFromAll(const LevelGenerator::Path& path, const std::vector<LevelGenerator::Path>& accepted, float minDist) {
    for (const LevelGenerator::Path& other : accepted)
        if (LevelGenerator::MinDistanceBetweenPaths(path, other, minDist) < minDist) return false;
    return true;
}

}  // namespace

// The count is a target, not a promise. Three passes go over the same starts, each less demanding
// than the one before, and stop as soon as the target is met. placedItems is read to keep clear of
// earlier objects and then extended with the new starts, so a later placement using the same list
// avoids them too.
void LevelGenerator::AddEnemyCreatures(StageData& stageData, const std::vector<std::string>& templates,
                                       std::vector<glm::vec3>& placedItems, int count, float minDist) {
    if (templates.empty() || count < 1 || stageData.walkableWaypoints.empty()) return;

    const int waypointCount = static_cast<int>(stageData.walkableWaypoints.size());
    // Asks for spare starts, because some will yield no path. For 5 enemies and 60 waypoints:
    // min(60, 5 + min(10, 15)) = 15 starts.
    const int n = std::min(waypointCount, count + std::min(2 * count, waypointCount / 4));
    const std::vector<glm::vec3> starts = SelectSpacedPositions(
        stageData.walkableWaypoints, n, 0.8f * minDist, [](const glm::vec3& p) { return p; }, &placedItems);

    const NeighbourTable table(stageData.waypointGraph);
    std::vector<GridKey> startKeys;
    startKeys.reserve(starts.size());
    // Runs parallel to starts: index s means the same place in both lists.
    for (const glm::vec3& start : starts) startKeys.push_back(PosKey(start, PosKeyGrid));

    const float pathMinDist = std::max(0.3f * minDist, 0.1f);
    std::vector<Path> accepted;
    KeySet usedStarts;
    int placed = 0;
    // The path is copied into stageData before it is moved into accepted; the other way round the
    // creature would get an emptied path. Every pass places through here, which keeps the four
    // records and the counter in step.
    auto place = [&](size_t s, Path path) {
        stageData.EnemyCreatures.push_back({RandomTemplate(templates), starts[s], path});
        placedItems.push_back(starts[s]);
        accepted.push_back(std::move(path));
        usedStarts.insert(startKeys[s]);
        ++placed;
    };
    // A start needs an entry in the table to have neighbours to walk to. Used starts are tracked
    // by grid key, so two starts that share a key count as one.
    auto usable = [&](size_t s) { return table.Find(startKeys[s]) >= 0 && usedStarts.count(startKeys[s]) == 0; };

    // Pass 1: shaped paths.
    struct Scored {
        Path path;
        int score;
    };
    std::vector<Scored> recorded;
    for (size_t s = 0; s < starts.size() && placed < count; ++s) {
        if (!usable(s)) continue;
        recorded.clear();
        for (const Pattern& pattern : kPatterns)
            for (bool leftTurn : {true, false}) {
                // Each try draws its own heading and leg lengths, so left and right versions of a
                // shape are not mirror images of each other.
                std::optional<Path> path = GeneratePatternPath_Try(starts[s], pattern.name, table, leftTurn, 4);
                if (path && path->size() >= 4) {
                    const int score = pattern.complexity * 5 + static_cast<int>(path->size());
                    recorded.push_back({std::move(*path), score});
                }
            }
        // Points into recorded, which must not change until place has copied the path. The score
        // is compared first, so the costlier distance test runs just for candidates that would
        // take the lead.
        const Scored* best = nullptr;
        for (const Scored& candidate : recorded)
            if ((!best || candidate.score > best->score) && FarFromAll(candidate.path, accepted, pathMinDist))
                best = &candidate;
        if (best) place(s, best->path);
    }

    // Pass 2: straight paths, allowed closer to the others.
    if (placed < count) {
        const float pathMinDist2 = std::max(pathMinDist * 0.5f, 0.f);
        for (size_t s = 0; s < starts.size() && placed < count; ++s) {
            if (!usable(s)) continue;
            // Six tries per start, since each draws a new heading and a new length of 3 to 7
            // steps; the first one that fits is taken.
            for (int a = 0; a < 6; ++a) {
                std::optional<Path> path = GeneratePatternPath_Try(starts[s], "I", table, a % 2 == 0, 2);
                if (path && path->size() >= 2 && FarFromAll(*path, accepted, pathMinDist2)) {
                    place(s, std::move(*path));
                    break;
                }
            }
        }
    }

    // Pass 3: enemies that stand still.
    for (size_t s = 0; s < starts.size() && placed < count; ++s)
        if (usedStarts.count(startKeys[s]) == 0) place(s, Path{starts[s]});

    if (placed < count)
        engine::Log::Warning(fmt::format(
            "Placed {0}/{1} enemies. Consider increasing waypoint density or relaxing minDist.", placed, count));
}

// The order is fixed: ReserveEntries first, because Slot needs a table to probe, and
// LinkNeighbours last, because a neighbour's own key may be entered after the list that names it.
LevelGenerator::NeighbourTable::NeighbourTable(
    const std::vector<std::pair<GridKey, std::vector<glm::vec3>>>& entries) {
    ReserveEntries(entries.size());
    for (const auto& [key, neighbours] : entries) {
        BeginEntry(key);
        for (const glm::vec3& position : neighbours) AddNeighbour(position);
    }
    LinkNeighbours();
}

LevelGenerator::NeighbourTable::NeighbourTable(const WaypointGraph& graph) {
    ReserveEntries(graph.size());
    size_t links = 0;
    for (const WaypointNode& node : graph) links += node.connectedIndices.size();
    neighbours_.reserve(links);
    for (const WaypointNode& node : graph) {
        // Nodes are keyed by rounded position, not by graph index, so paths can be looked up from
        // a bare point. Nodes sharing a key share one entry.
        BeginEntry(PosKey(node.position, PosKeyGrid));
        for (int32_t linked : ConnectedPoints(graph, node)) AddNeighbour(graph[static_cast<size_t>(linked)].position);
    }
    LinkNeighbours();
}

void LevelGenerator::NeighbourTable::ReserveEntries(size_t count) {
    keys_.reserve(count);
    ranges_.reserve(count);
    // Doubling from 8 keeps the size a power of two, which the mask in Slot relies on: 5 entries
    // need 10 slots and get 16. The free half also guarantees that probing meets an empty slot and
    // ends, as long as no more than count keys are entered.
    size_t slots = 8;  // at most half full
    while (slots < 2 * count) slots *= 2;
    slots_.assign(slots, -1);
}

// Returns the slot holding the key or, if it is absent, the empty slot where it belongs.
// BeginEntry and Find both depend on this double meaning.
size_t LevelGenerator::NeighbourTable::Slot(const GridKey& key) const {
    // Waypoint keys are multiples of 100 or more: mix every bit into the slot.
    uint64_t h = static_cast<uint32_t>(key.x);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.y);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.z);
    h *= 0x9E3779B97F4A7C15ull;
    const size_t mask = slots_.size() - 1;
    // Takes the upper half of the product, since the low bits of a multiplication depend on the
    // low bits of its input alone. Collisions move on to the next slot and wrap at the end.
    for (size_t slot = static_cast<size_t>(h >> 32) & mask;; slot = (slot + 1) & mask) {
        const int entry = slots_[slot];
        if (entry < 0 || keys_[static_cast<size_t>(entry)] == key) return slot;
    }
}

void LevelGenerator::NeighbourTable::BeginEntry(const GridKey& key) {
    const size_t slot = Slot(key);
    if (slots_[slot] < 0) {
        slots_[slot] = static_cast<int>(keys_.size());
        keys_.push_back(key);
        ranges_.push_back({neighbours_.size(), 0});
    } else {
        // A repeated key keeps its index but starts a new, empty range, so the last list given
        // replaces the earlier one.
        ranges_[static_cast<size_t>(slots_[slot])] = {neighbours_.size(), 0};
    }
    filling_ = static_cast<size_t>(slots_[slot]);
}
// Gives the entry index, or -1 for an unknown key, as empty slots hold -1.
int LevelGenerator::NeighbourTable::Find(const GridKey& key) const { return slots_[Slot(key)]; }

int LevelGenerator::NeighbourTable::EntryOf(glm::vec3 position) const { return Find(PosKey(position, PosKeyGrid)); }

void LevelGenerator::NeighbourTable::LinkNeighbours() {
    // Looking up each neighbour once here spares the path walk a hash per step. A neighbour with
    // no entry of its own gets -1, and a walk can reach it but not leave it.
    for (Neighbour& neighbour : neighbours_) neighbour.entry = EntryOf(neighbour.position);
}

// Turns the letter into legs relative to a random heading and walks them in turn. It is all or
// nothing: a leg that cannot be finished, an unknown pattern or a start without neighbours gives
// nullopt.
std::optional<LevelGenerator::Path> LevelGenerator::GeneratePatternPath_Try(glm::vec3 start, std::string_view pattern,
                                                                            const NeighbourTable& graphDict,
                                                                            bool leftTurn, int minPathLength) {
    const int startEntry = graphDict.EntryOf(start);
    glm::vec3 dir;
    if (!GetInitialDirection(start, startEntry, graphDict, dir)) return std::nullopt;
    auto turn = [leftTurn](glm::vec3 v) { return leftTurn ? TurnLeft(v) : TurnRight(v); };
    auto counter = [leftTurn](glm::vec3 v) { return leftTurn ? TurnRight(v) : TurnLeft(v); };

    struct Segment {
        glm::vec3 direction;
        int minSteps;
        int maxStepsExcluded;
    };
    // Four is the most a pattern uses (C); add does not check the bound, so a longer shape needs a
    // larger array.
    Segment segments[4];
    int segmentCount = 0;
    auto add = [&](glm::vec3 direction, int minSteps, int maxStepsExcluded) {
        segments[segmentCount++] = {direction, minSteps, maxStepsExcluded};
    };
    if (pattern == "I") {
        add(dir, 3, 8);
    } else if (pattern == "L") {
        add(dir, 2, 5);
        add(turn(dir), 2, 5);
    } else if (pattern == "U") {
        add(dir, 2, 4);
        add(turn(dir), 1, 3);
        add(turn(turn(dir)), 2, 4);
    } else if (pattern == "C") {
        add(dir, 1, 3);
        add(turn(dir), 2, 4);
        add(turn(turn(dir)), 2, 4);
        add(turn(turn(turn(dir))), 1, 3);
    } else if (pattern == "J") {
        add(dir, 1, 3);
        add(turn(dir), 3, 6);
        // The counter turn cancels the turn, so the last leg runs parallel to the first.
        add(counter(turn(dir)), 1, 3);
    } else {
        return std::nullopt;
    }
    // Most tries fail: they walk in a buffer kept from one call to the next,
    // and only a path that is returned gets its own list.
    thread_local PathWalk walk;
    // Resets what the previous call left behind. path and entries stay the same length, with
    // entries[i] belonging to path[i].
    walk.path.assign(1, start);
    walk.entries.assign(1, startEntry);
    for (int s = 0; s < segmentCount; ++s) {
        const int steps = Random::Range(segments[s].minSteps, segments[s].maxStepsExcluded);
        if (!BuildSegment_Try(walk, segments[s].direction, steps, graphDict)) return std::nullopt;
    }
    if (static_cast<int>(walk.path.size()) < minPathLength) return std::nullopt;
    // walk outlives the call, so this copies and the buffer keeps its capacity.
    return walk.path;
}

// True only if all steps were made. On failure the steps already taken stay in walk, so the caller
// has to discard it.
bool LevelGenerator::BuildSegment_Try(PathWalk& walk, glm::vec3 dir, int length, const NeighbourTable& graphDict) {
    if (length <= 0) return true;
    int steps = 0;
    for (; steps < length; ++steps) {
        const size_t last = walk.path.size() - 1;
        // The very first point has no predecessor, and -1 switches the exclusion off.
        const int cameFrom = last >= 1 ? walk.entries[last - 1] : -1;
        NeighbourTable::Neighbour next;
        if (!TryGetNextWaypointInDirection(walk.path[last], walk.entries[last], dir, graphDict, next, cameFrom))
            break;
        // Every point stepped from has an entry; one without an entry is new.
        if (next.entry >= 0 && std::find(walk.entries.begin(), walk.entries.end(), next.entry) != walk.entries.end())
            break;
        walk.path.push_back(next.position);
        walk.entries.push_back(next.entry);
    }
    return steps == length;
}

// Picks the neighbour whose direction has the largest cosine with dir. There is no lower limit: if
// the only way on lies at a right angle (dot 0) or behind, it is still taken, so shapes follow the
// graph loosely.
bool LevelGenerator::TryGetNextWaypointInDirection(glm::vec3 current, int entry, glm::vec3 dir,
                                                   const NeighbourTable& graphDict, NeighbourTable::Neighbour& next,
                                                   int cameFromEntry) {
    next = {};
    if (entry < 0) return false;
    const glm::vec3 d = engine::Normalized(dir);
    bool found = false;
    float bestDot = 0.f;
    for (const NeighbourTable::Neighbour& n : graphDict.Neighbours(entry)) {
        if (cameFromEntry >= 0 && n.entry == cameFromEntry) continue;
        const float dot = glm::dot(d, engine::Normalized(n.position - current));
        // found, not bestDot, marks the first candidate, so negative dots can win as well. The
        // strict comparison keeps the earlier link on a tie.
        if (!found || dot > bestDot) {
            found = true;
            bestDot = dot;
            next = n;
        }
    }
    return found;
}

// Chooses at random among the three farthest neighbours, or fewer if there are not three. dir is
// zero whenever this returns false.
bool LevelGenerator::GetInitialDirection(glm::vec3 current, int entry, const NeighbourTable& graphDict,
                                         glm::vec3& dir) {
    dir = glm::vec3(0.f);
    if (entry < 0) return false;
    const std::span<const NeighbourTable::Neighbour> neighbours = graphDict.Neighbours(entry);
    if (neighbours.empty()) return false;
    // The neighbour at place `pick` when they are ordered by squared distance,
    // farthest first and in link order among equals.
    const int pick = Random::Range(0, std::min(3, static_cast<int>(neighbours.size())));
    for (size_t i = 0; i < neighbours.size(); ++i) {
        const float di = engine::SqrMagnitude(neighbours[i].position - current);
        int place = 0;
        for (size_t j = 0; j < neighbours.size(); ++j) {
            const float dj = engine::SqrMagnitude(neighbours[j].position - current);
            // Counts the neighbours that come before this one. Squared distances 4, 9, 4 get
            // places 1, 0, 2, so a pick of 1 takes the first neighbour without sorting or
            // allocating.
            if (dj > di || (j < i && !(di > dj))) ++place;
        }
        if (place == pick) {
            dir = engine::Normalized(neighbours[i].position - current);
            return true;
        }
    }
    return true;
}

// Measures point to point, not along the lines between. An empty path counts as infinitely far.
// With a positive stopIfBelow the result may be cut short, and is then just an upper bound at or
// below that limit.
float LevelGenerator::MinDistanceBetweenPaths(const Path& path1, const Path& path2, float stopIfBelow) {
    if (path1.empty() || path2.empty()) return kLargestFloat;
    // Thins out path1 only: 25 points are sampled every 2nd, while fewer than 20 are all used. The
    // pattern paths have at most 11.
    const size_t step = std::max<size_t>(path1.size() / 10, 1);
    const float stopSqr = stopIfBelow * stopIfBelow;
    float best = kLargestFloat;
    for (size_t i = 0; i < path1.size(); i += step)
        for (const glm::vec3& q : path2) {
            const glm::vec3 d = path1[i] - q;
            best = std::min(best, glm::dot(d, d));
            if (stopIfBelow > 0.f && stopSqr >= best) return std::sqrt(best);
        }
    return std::sqrt(best);
}

// Greedy choice in random order, so it may return fewer than numToSelect even where a better
// packing exists. Distances use the point selector gives, but the original candidates are
// returned; avoidItems may be null and is compared as it stands. A gap of exactly minDist is
// accepted.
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
