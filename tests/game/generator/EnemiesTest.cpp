// Patrol paths over the waypoint graph, enemy starts and fallbacks, and the
// spacing helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::FlagGrid;
using game::LevelGenerator;
using game::StageData;
using Path = LevelGenerator::Path;

namespace {

class EnemiesTest : public test::GeneratorTest {
protected:
    // A stage graph over superX by superY cells with every passage open.
    static StageData OpenStage(int superX, int superY) {
        StageData stage;
        // Walls lie between cells, so each grid is one smaller along the axis it divides: 5 by 8
        // cells give 4 by 8 and 5 by 7. False means no wall.
        const FlagGrid vWalls(superX - 1, superY, false), hWalls(superX, superY - 1, false);
        stage.walkableWaypoints = LevelGenerator::GenerateWaypoints(superX, superY, vWalls, hWalls);
        LevelGenerator::BuildWaypointGraph(stage, stage.walkableWaypoints, superX, superY, vWalls, hWalls);
        return stage;
    }
    static bool Neighbours(const LevelGenerator::NeighbourTable& table, glm::vec3 a, glm::vec3 b) {
        // A position the table does not hold gives a negative entry, which must not be passed on
        // to Neighbours.
        const int entry = table.EntryOf(a);
        if (entry < 0) return false;
        for (const auto& n : table.Neighbours(entry))
            if (n.position == b) return true;
        return false;
    }
    // Checks a path for two rules: no point comes twice, and each step follows a link of the
    // table. Repeats are found by rounded key and links by exact position, so path points must be
    // copies of the table's own positions. An empty or single-point path passes, so callers check
    // the length themselves.
    static ::testing::AssertionResult WalksTheGraph(const LevelGenerator::NeighbourTable& table, const Path& path) {
        LevelGenerator::KeySet keys;
        for (size_t i = 0; i < path.size(); ++i) {
            if (!keys.insert(LevelGenerator::PosKey(path[i], LevelGenerator::PosKeyGrid)).second)
                return ::testing::AssertionFailure() << "point " << i << " repeats";
            if (i > 0 && !Neighbours(table, path[i - 1], path[i]))
                return ::testing::AssertionFailure() << "points " << i - 1 << " and " << i << " are not linked";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(EnemiesTest, NeighbourTableHoldsEachNodesLinksUnderItsKey) {
    StageData stage = OpenStage(5, 8);
    const auto table = LevelGenerator::NeighbourTable(stage.waypointGraph);
    for (const game::WaypointNode& node : stage.waypointGraph) {
        const int entry = table.EntryOf(node.position);
        ASSERT_GE(entry, 0);
        const auto neighbours = table.Neighbours(entry);
        ASSERT_EQ(neighbours.size(), node.connectedIndices.size());
        // Neighbours keep the order of connectedIndices. That order matters, since ties between
        // directions go to the first one. Each neighbour also carries its own entry, so a walk can
        // go on without another lookup.
        for (size_t n = 0; n < neighbours.size(); ++n) {
            const glm::vec3 linked = stage.waypointGraph[static_cast<size_t>(node.connectedIndices[n])].position;
            EXPECT_EQ(neighbours[n].position, linked);
            EXPECT_EQ(neighbours[n].entry, table.EntryOf(linked));
        }
    }
    // This spot lies between the waypoints, so no key matches it.
    EXPECT_EQ(table.EntryOf({1, 0, 1}), -1);

    // A later entry with the same key replaces the earlier one.
    const LevelGenerator::NeighbourTable twice({{LevelGenerator::PosKey({0, 0, 0}, 0.01f), {{2, 0, 0}}},
                                                {LevelGenerator::PosKey({0, 0, 0.001f}, 0.01f), {{0, 0, 2}, {-2, 0, 0}}}});
    // At a grid of 0.01, z = 0.001 rounds to the same key as 0. The lookup therefore finds the
    // second list alone: two links, not three merged ones.
    const auto neighbours = twice.Neighbours(twice.EntryOf({0, 0, 0}));
    ASSERT_EQ(neighbours.size(), 2u);
    EXPECT_EQ(neighbours[0].position, glm::vec3(0, 0, 2));
    EXPECT_EQ(neighbours[1].position, glm::vec3(-2, 0, 0));
}

TEST_F(EnemiesTest, PatternPathsHaveTheirLengthsAndFollowTheGraph) {
    StageData stage = OpenStage(5, 8);
    const auto table = LevelGenerator::NeighbourTable(stage.waypointGraph);
    // The smallest and largest number of points for each pattern, with the start counted: a path
    // of 4 points has 3 steps.
    const std::map<std::string, std::pair<size_t, size_t>> lengths = {
        {"I", {4, 8}}, {"L", {5, 9}}, {"U", {6, 9}}, {"C", {7, 11}}, {"J", {6, 10}}};
    std::map<std::string, int> made;
    for (const glm::vec3& start : stage.walkableWaypoints)
        for (const auto& [pattern, range] : lengths)
            for (bool leftTurn : {true, false}) {
                const auto path = LevelGenerator::GeneratePatternPath_Try(start, pattern, table, leftTurn, 4);
                // Near the border a pattern may not fit, so a missing path is no failure here. The
                // counts below make sure that each pattern succeeded from somewhere.
                if (!path) continue;
                ++made[pattern];
                EXPECT_EQ(path->front(), start);
                EXPECT_GE(path->size(), range.first) << pattern;
                EXPECT_LE(path->size(), range.second) << pattern;
                EXPECT_TRUE(WalksTheGraph(table, *path)) << pattern;
            }
    for (const auto& [pattern, range] : lengths) EXPECT_GT(made[pattern], 0) << pattern;
    // An unknown pattern name yields no path, even from a start and table that serve the others.
    EXPECT_FALSE(LevelGenerator::GeneratePatternPath_Try(stage.walkableWaypoints[0], "Z", table, true, 1));
}

TEST_F(EnemiesTest, ASegmentThatRunsOutDiscardsTheWholePath) {
    // A corridor of four points along x: every turn follows it to its end.
    StageData stage;
    for (int i = 0; i < 4; ++i) {
        game::WaypointNode node;
        node.position = {2.f * static_cast<float>(i), 0.f, 0.f};
        if (i > 0) node.connectedIndices.push_back(i - 1);
        if (i < 3) node.connectedIndices.push_back(i + 1);
        stage.waypointGraph.push_back(node);
    }
    const auto table = LevelGenerator::NeighbourTable(stage.waypointGraph);
    int straight = 0;
    // The outcome depends on random draws, so many seeds are tried. "C" and "U" need at least 7
    // and 6 points and can never fit into four, while "I" fits only when it draws its shortest
    // length.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        EXPECT_FALSE(LevelGenerator::GeneratePatternPath_Try({0, 0, 0}, "C", table, true, 4));
        EXPECT_FALSE(LevelGenerator::GeneratePatternPath_Try({0, 0, 0}, "U", table, false, 4));
        if (const auto path = LevelGenerator::GeneratePatternPath_Try({0, 0, 0}, "I", table, true, 4)) {
            EXPECT_EQ(*path, (Path{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}})) << "only 3 steps fit";
            ++straight;
        }
    }
    // Without this, the path comparison above could be skipped for each seed and the test would
    // still pass.
    EXPECT_GT(straight, 0);
}

TEST_F(EnemiesTest, ASegmentFollowsItsCorridorWhateverTheDirection) {
    // An L-shaped corridor walked against the given direction: each step
    // leaves the point it came from behind, round the bend to the end.
    const Path corridor{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 2}, {4, 0, 4}};
    std::vector<std::pair<LevelGenerator::GridKey, std::vector<glm::vec3>>> entries;
    for (size_t i = 0; i < corridor.size(); ++i) {
        // The reference into the vector is used only within this pass, because the next
        // emplace_back may move the elements.
        auto& neighbours = entries.emplace_back(LevelGenerator::PosKey(corridor[i], LevelGenerator::PosKeyGrid),
                                                std::vector<glm::vec3>{}).second;
        // The way back is listed before the way on, so a walk that simply took the first link
        // would turn round at once.
        if (i > 0) neighbours.push_back(corridor[i - 1]);
        if (i + 1 < corridor.size()) neighbours.push_back(corridor[i + 1]);
    }
    const LevelGenerator::NeighbourTable table(entries);
    // A walk holds the points so far together with their table entries, and it must start with one
    // of each for the segment to have something to go on from.
    LevelGenerator::PathWalk walk{{corridor[0]}, {table.EntryOf(corridor[0])}};
    // The direction points away from the corridor, but the start has a single link. Four steps
    // then lead through the bend and give five points.
    EXPECT_TRUE(LevelGenerator::BuildSegment_Try(walk, {-1, 0, 0}, 4, table));
    EXPECT_EQ(walk.path, corridor);
    // One step more than the corridor holds fails, keeping what it walked.
    EXPECT_FALSE(LevelGenerator::BuildSegment_Try(walk, {1, 0, 0}, 1, table));
    EXPECT_EQ(walk.path.size(), corridor.size());
    // A segment of no steps succeeds even at a dead end and needs no neighbour.
    EXPECT_TRUE(LevelGenerator::BuildSegment_Try(walk, {1, 0, 0}, 0, table));
}

TEST_F(EnemiesTest, NextWaypointIsTheBestAlignedFirstOnTies) {
    const glm::vec3 here{0, 0, 0};
    const LevelGenerator::NeighbourTable table({
        {LevelGenerator::PosKey(here, 0.01f), {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}}},
        {LevelGenerator::PosKey({0, 0, 2}, 0.01f), {here}},
        {LevelGenerator::PosKey({9, 0, 9}, 0.01f), {{11, 0, 9}}},
    });
    const int at = table.EntryOf(here);
    struct Case {
        glm::vec3 dir;
        int cameFrom;
        glm::vec3 next;
    };
    // The place a walk came from is given as a table entry, with -1 for none. It must be a real
    // entry here, or the case that uses it would exclude nothing.
    const int fromPlusZ = table.EntryOf({0, 0, 2});
    ASSERT_GE(fromPlusZ, 0);
    // The origin's links run +x, +z, -x. Heading (1,0,1) is as close to +x as to +z, so +x wins by
    // coming first. Heading -z gives 0 for both x links and a negative value for +z, so +x wins
    // again. A zero heading makes all three equal, and the length 3 of the last one does not
    // change the choice.
    const Case cases[] = {
        {{0, 0, 1}, -1, {0, 0, 2}},
        {{1, 0, 1}, -1, {2, 0, 0}},   // equally aligned: the first
        {{0, 0, -1}, -1, {2, 0, 0}},  // nothing ahead: the best of the rest
        {{0, 0, 1}, fromPlusZ, {2, 0, 0}},  // never back where it came from
        {{0, 0, 0}, -1, {2, 0, 0}},
        {{-3, 0, 0}, -1, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        LevelGenerator::NeighbourTable::Neighbour next;
        ASSERT_TRUE(LevelGenerator::TryGetNextWaypointInDirection(here, at, c.dir, table, next, c.cameFrom));
        EXPECT_EQ(next.position, c.next) << c.dir.x << "," << c.dir.z;
        EXPECT_EQ(next.entry, table.EntryOf(c.next));
    }
    // Filled with values no answer has, so the checks below show that the call writes both fields.
    LevelGenerator::NeighbourTable::Neighbour next{{5.f, 5.f, 5.f}, 0};
    EXPECT_TRUE(LevelGenerator::TryGetNextWaypointInDirection({9, 0, 9}, table.EntryOf({9, 0, 9}), {-1, 0, 0}, table,
                                                              next, -1));
    EXPECT_EQ(next.position, glm::vec3(11, 0, 9)) << "taken however badly aligned";
    // Callers have to expect this: a link may lead to a point without an entry, and the walk
    // cannot be continued from there.
    EXPECT_EQ(next.entry, -1) << "a point the table does not hold";
    EXPECT_EQ(table.EntryOf({4, 0, 4}), -1);
    EXPECT_FALSE(LevelGenerator::TryGetNextWaypointInDirection({4, 0, 4}, -1, {1, 0, 0}, table, next, -1));
    // A failed call clears the position instead of leaving the earlier result in place.
    EXPECT_EQ(next.position, glm::vec3(0.f));
}

TEST_F(EnemiesTest, InitialDirectionNeverHeadsToTheFourthNeighbour) {
    StageData stage = OpenStage(3, 3);
    const auto table = LevelGenerator::NeighbourTable(stage.waypointGraph);
    std::set<std::pair<float, float>> seen;
    // With even draws among three directions, 200 rounds leave practically no chance of missing
    // one, so the exact set can be compared.
    for (int i = 0; i < 200; ++i) {
        glm::vec3 dir;
        ASSERT_TRUE(LevelGenerator::GetInitialDirection({0, 0, 0}, table.EntryOf({0, 0, 0}), table, dir));
        seen.insert({dir.x, dir.z});
    }
    // The set lacks +z, the one link of this node that is never chosen as a first heading.
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{{-1.f, 0.f}, {1.f, 0.f}, {0.f, -1.f}}));
    // Starts at ones so that the zero expected after the failed call must have been written by it.
    glm::vec3 dir{1.f};
    EXPECT_FALSE(LevelGenerator::GetInitialDirection({100, 0, 0}, table.EntryOf({100, 0, 0}), table, dir));
    EXPECT_EQ(dir, glm::vec3(0.f));
}

TEST_F(EnemiesTest, MinDistanceBetweenPathsSamplesLongPathsAndStopsEarly) {
    Path longPath;
    for (int i = 0; i < 20; ++i) longPath.push_back({2.f * static_cast<float>(i), 0.f, 0.f});
    struct Case {
        Path a, b;
        float stopIfBelow, expected;
    };
    // An empty path gives the largest float, so it never counts as too close. The long path has
    // its points at x = 0, 2, 4 and so on; as first argument it skips the one at x = 2, leaving a
    // distance of 2 to its neighbours, but as second argument it is compared in full and gives 0.
    // With a limit of 5 the distance 4 ends the scan before 0.5 is seen, so the result is then not
    // the true minimum; with a limit of 3 the scan goes on.
    const Case cases[] = {
        {{}, {{1, 0, 0}}, 0.f, LevelGenerator::kLargestFloat},
        {{{1, 0, 0}}, {}, 0.f, LevelGenerator::kLargestFloat},
        {{{0, 0, 0}}, {{3, 0, 4}}, 0.f, 5.f},
        {longPath, {{2, 0, 0}}, 0.f, 2.f},           // every second point of 20 is compared
        {{{2, 0, 0}}, longPath, 0.f, 0.f},
        {{{0, 0, 0}}, {{4, 0, 0}, {0.5f, 0, 0}}, 5.f, 4.f},  // the first distance below 5 ends the scan
        {{{0, 0, 0}}, {{4, 0, 0}, {0.5f, 0, 0}}, 3.f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelGenerator::MinDistanceBetweenPaths(c.a, c.b, c.stopIfBelow), c.expected);
}

TEST_F(EnemiesTest, SpacedSelections) {
    std::vector<glm::vec3> line;
    for (int i = 0; i < 12; ++i) line.push_back({static_cast<float>(i), 0.f, 0.f});
    const std::vector<glm::vec3> avoid{{0, 0, 0}};
    // The selection takes items of any type plus a function that gives their position; here the
    // items are positions already.
    const auto same = [](const glm::vec3& p) { return p; };
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        // Twelve are asked for but cannot fit at a spacing of 3, so the result is shorter and no
        // error is raised. A distance of exactly 3 is allowed.
        const auto firstFit = LevelGenerator::SelectSpacedPositions(line, 12, 3.f, same, &avoid);
        ASSERT_FALSE(firstFit.empty());
        for (size_t a = 0; a < firstFit.size(); ++a) {
            EXPECT_GE(firstFit[a].x, 3.f);
            for (size_t b = a + 1; b < firstFit.size(); ++b) EXPECT_GE(std::abs(firstFit[a].x - firstFit[b].x), 3.f);
        }
        // Farthest first, whatever the shuffle: 11 is farthest from 0, then 5 or 6 from both.
        const auto farthest = LevelGenerator::SelectSpacedPositions(line, 5, 3.f, same, avoid);
        // After 11, both 5 and 6 are 5 away from their nearest taken point. Taking 5 leaves 8, and
        // taking 6 leaves 3, each exactly 3 from its neighbours. Three points therefore fit
        // whichever way the tie goes, though five were asked for.
        ASSERT_GE(farthest.size(), 3u);
        EXPECT_EQ(farthest[0].x, 11.f);
        EXPECT_TRUE(farthest[1].x == 5.f || farthest[1].x == 6.f) << farthest[1].x;
    }
    // Calls with nothing to choose must leave the generator's state alone, or they would shift all
    // later draws of a seeded level.
    const engine::RandomState before = engine::Random::GetState();
    EXPECT_TRUE(LevelGenerator::SelectSpacedPositions(line, 0, 1.f, same, nullptr).empty());
    EXPECT_TRUE(LevelGenerator::SelectSpacedPositions({}, 3, 1.f, same, nullptr).empty());
    std::vector<int> one{7};
    LevelGenerator::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(engine::Random::GetState(), before) << "nothing to choose from draws nothing";

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    LevelGenerator::ShuffleList(many);
    // Sorting undoes any order, so this checks that no element is lost or doubled; it does not
    // show that the order changed.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(EnemiesTest, EnemiesStartApartOnTheirOwnPaths) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Seed(seed);
        StageData stage = OpenStage(5, 8);
        const auto table = LevelGenerator::NeighbourTable(stage.waypointGraph);
        // One spot is taken beforehand. New enemies must keep away from it as well, and their
        // positions are appended to this same list.
        std::vector<glm::vec3> placed{{0, 0, 0}};
        LevelGenerator::AddEnemyCreatures(stage, {"Enemy_Guard", "Enemy_Scout"}, placed, 4, 6.f);
        ASSERT_EQ(stage.EnemyCreatures.size(), 4u);
        ASSERT_EQ(placed.size(), 5u);
        for (size_t a = 0; a < 4; ++a) {
            const auto& enemy = stage.EnemyCreatures[a];
            // Enemies are added to both lists in the same order. The spot placed beforehand holds
            // index 0, which is why the list is one ahead.
            EXPECT_EQ(placed[a + 1], enemy.position);
            // The bound is 0.8 times the requested 6, so the test accepts starts somewhat closer
            // than asked for.
            EXPECT_GE(glm::distance(enemy.position, placed[0]), 4.8f);
            ASSERT_FALSE(enemy.searchingPath.empty());
            // The patrol has to begin where the enemy stands, otherwise it would first have to
            // cross ground without a link.
            EXPECT_EQ(enemy.searchingPath.front(), enemy.position);
            EXPECT_TRUE(WalksTheGraph(table, enemy.searchingPath));
            for (size_t b = a + 1; b < 4; ++b)
                EXPECT_GE(glm::distance(enemy.position, stage.EnemyCreatures[b].position), 4.8f);
        }
    }
}

TEST_F(EnemiesTest, WithoutLinksEnemiesStandStillAndShortfallsAreReported) {
    StageData stage;
    for (int i = 0; i < 6; ++i) {
        game::WaypointNode node;
        // Points 10 apart satisfy the spacing of 6 whichever three are picked, so the missing
        // links are the one obstacle in this stage.
        node.position = {10.f * static_cast<float>(i), 0.f, 0.f};
        stage.waypointGraph.push_back(node);
        stage.walkableWaypoints.push_back(node.position);
    }
    std::vector<glm::vec3> placed;
    engine::LogCapture capture;
    LevelGenerator::AddEnemyCreatures(stage, {"Enemy_Guard"}, placed, 3, 6.f);
    ASSERT_EQ(stage.EnemyCreatures.size(), 3u);
    // Where no pattern can be walked, the path is the start alone and not empty, and this fallback
    // gives no warning.
    for (const auto& enemy : stage.EnemyCreatures) EXPECT_EQ(enemy.searchingPath, Path{enemy.position});
    EXPECT_TRUE(capture.Entries().empty());

    StageData crowded;
    // The two points are 1 apart, far below the spacing of 6, so after the first enemy no place is
    // left for the second.
    crowded.walkableWaypoints = {{0, 0, 0}, {1, 0, 0}};
    crowded.waypointGraph.resize(2);
    crowded.waypointGraph[1].position = {1, 0, 0};
    std::vector<glm::vec3> crowdedPlaced;
    LevelGenerator::AddEnemyCreatures(crowded, {"Enemy_Guard"}, crowdedPlaced, 2, 6.f);
    // A shortfall keeps the enemies that did fit; it is reported by a warning and does not undo
    // the placement.
    EXPECT_EQ(crowded.EnemyCreatures.size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning,
                            "Placed 1/2 enemies. Consider increasing waypoint density or relaxing minDist."),
              1);

    StageData untouched = OpenStage(3, 3);
    // With no enemy names or a count of zero the call returns without adding anything, although
    // the stage has plenty of free points.
    LevelGenerator::AddEnemyCreatures(untouched, {}, placed, 2, 6.f);
    LevelGenerator::AddEnemyCreatures(untouched, {"Enemy_Guard"}, placed, 0, 6.f);
    EXPECT_TRUE(untouched.EnemyCreatures.empty());
}

}  // namespace
