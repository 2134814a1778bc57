// Invariants of whole generated levels over several seeds, levels 1 to 200
// of a ramp that ends at level 100.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/generator/LevelGenerator.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelRecordJson.h"
#include "tests/game/generator/GeneratorFixture.h"

using game::LevelData;
using game::LevelGenerator;
using game::StageData;

namespace {

// The base class constructor runs first, so the templates are registered and the random state is
// seeded before this class sets its one design.
class GeneratedLevelsTest : public test::GeneratorTest {
protected:
    GeneratedLevelsTest() { generator.levelDesigns = {test::FixtureDesign()}; }
    LevelGenerator generator;
};

// The side of the stage's boundary a record stands on, or -1.
int SideOf(const StageData& stage, glm::vec3 p) {
    // The comparisons are exact, so a record must stand precisely on the boundary. StageSize
    // counts tiles, and tiles are 2 units wide, so the boundary lies StageSize units from the
    // centre: a stage 6 tiles wide reaches from -6 to 6. Side 0 is +z, 1 is -z, 2 is +x and 3 is
    // -x.
    const glm::vec3 d = p - stage.StageCenter;
    if (d.z == stage.StageSize.z) return 0;
    if (d.z == -stage.StageSize.z) return 1;
    if (d.x == stage.StageSize.x) return 2;
    if (d.x == -stage.StageSize.x) return 3;
    return -1;
}

// Looks up both ends by exact position and follows links from a to b only. That is enough for the
// path check, because GraphIsSound tests separately that links go both ways.
bool Linked(const StageData& stage, glm::vec3 a, glm::vec3 b) {
    for (const game::WaypointNode& node : stage.waypointGraph)
        if (node.position == a)
            for (int32_t n : game::ConnectedPoints(stage.waypointGraph, node))
                if (stage.waypointGraph[static_cast<size_t>(n)].position == b) return true;
    return false;
}

// Searches the half-open range [begin, end) and returns an index into the whole graph, not into
// the range. The strict comparison keeps the lowest index on a tie; an empty range gives -1.
int Nearest(const game::WaypointGraph& graph, size_t begin, size_t end, glm::vec3 p) {
    int best = -1;
    for (size_t n = begin; n < end; ++n)
        if (best < 0 || glm::distance(graph[n].position, p) < glm::distance(graph[static_cast<size_t>(best)].position, p))
            best = static_cast<int>(n);
    return best;
}

// Checks stage k alone and against the exit door of stage k - 1. A failing ASSERT leaves only this
// function, so the calling test has to look at HasFailure itself.
void CheckStage(const LevelData& level, size_t k) {
    const StageData& stage = level.StagesData[k];
    SCOPED_TRACE(stage.name);
    EXPECT_EQ(stage.name, "Stage_" + std::to_string(k));
    // The tile counts are stored as floats in x and z; z becomes size.y here.
    const glm::ivec2 size{static_cast<int>(stage.StageSize.x), static_cast<int>(stage.StageSize.z)};
    EXPECT_EQ(stage.floorTiles.size(), static_cast<size_t>(size.x * size.y));
    EXPECT_EQ(stage.StageCenter, LevelGenerator::CalculateStageCenterFromFloor(stage));

    // The stage graph.
    EXPECT_TRUE(test::GraphIsSound(stage.waypointGraph));
    EXPECT_TRUE(test::GraphIsConnected(stage.waypointGraph)) << "the maze is connected";
    // Must stop on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(stage.walkableWaypoints.size(), stage.waypointGraph.size());
    for (size_t i = 0; i < stage.waypointGraph.size(); ++i)
        EXPECT_EQ(stage.walkableWaypoints[i], stage.waypointGraph[i].position);

    // Counts.
    EXPECT_TRUE(stage.EnemyCreatures.size() >= 1 && stage.EnemyCreatures.size() <= 4);
    EXPECT_LE(stage.explodingObjects.size(), 2u);
    EXPECT_LE(stage.securityCameras.size(), 3u);
    EXPECT_LE(stage.hidingSpot.size(), 1u);
    EXPECT_LE(stage.hostages.size(), 3u);
    EXPECT_LE(stage.alarms.size(), 1u);
    EXPECT_TRUE(stage.otherObjects.empty() && stage.EnemyBosses.empty());

    // Enemies walk their own paths over the graph, well apart.
    for (size_t e = 0; e < stage.EnemyCreatures.size(); ++e) {
        const auto& enemy = stage.EnemyCreatures[e];
        // front() below needs at least one point. A path of a single point passes, as it has no
        // steps to check.
        ASSERT_FALSE(enemy.searchingPath.empty());
        EXPECT_EQ(enemy.searchingPath.front(), enemy.position);
        for (size_t p = 1; p < enemy.searchingPath.size(); ++p)
            EXPECT_TRUE(Linked(stage, enemy.searchingPath[p - 1], enemy.searchingPath[p])) << "enemy " << e << " step " << p;
        // Starting at e + 1 compares each pair once and never an enemy with itself.
        for (size_t f = e + 1; f < stage.EnemyCreatures.size(); ++f)
            EXPECT_GE(glm::distance(enemy.position, stage.EnemyCreatures[f].position), 4.8f);
        for (const auto& alarm : stage.alarms) EXPECT_GE(glm::distance(enemy.position, alarm.position), 4.8f);
    }
    for (const auto& hostage : stage.hostages) {
        for (const auto& enemy : stage.EnemyCreatures) EXPECT_GE(glm::distance(hostage.position, enemy.position), 8.f);
        // A corner stays in availableCorners after a hostage has taken it, so the position must be
        // found there exactly once.
        EXPECT_EQ(std::count(stage.availableCorners.begin(), stage.availableCorners.end(), hostage.position), 1);
    }
    for (const auto* list : {&stage.hostages, &stage.explodingObjects, &stage.hidingSpot, &stage.alarms,
                             &stage.securityCameras, &stage.insideWalls, &stage.outsideWalls, &stage.doors})
        for (const auto& record : *list) EXPECT_TRUE(stage.Contains(record.position));

    // Doors: entry and exit on the first stage, the exit alone later; never
    // left through side 1 or the entry side.
    const int entrySide = k == 0 ? 1 : SideOf(stage, level.StagesData[k - 1].doors.back().position);
    // The exit is the last door in either case, which is why back() is used for it throughout. The
    // first stage has its entry door in front of it.
    ASSERT_EQ(stage.doors.size(), k == 0 ? 2u : 1u);
    if (k == 0) {
        EXPECT_EQ(SideOf(stage, stage.doors.front().position), 1);
    }
    const int exitSide = SideOf(stage, stage.doors.back().position);
    EXPECT_NE(exitSide, -1);
    EXPECT_NE(exitSide, 1);
    EXPECT_NE(exitSide, entrySide);
    if (k > 0) {
        // The previous exit door stands on a slot of this stage's entry side,
        // where this stage puts no wall.
        const glm::vec3 door = level.StagesData[k - 1].doors.back().position - stage.StageCenter;
        bool onSlot = false;
        for (const auto& slot : LevelGenerator::GenerateOuterWalls(size, 4.f))
            onSlot = onSlot || (slot.side == entrySide && slot.position == door);
        EXPECT_TRUE(onSlot);
        for (const auto& wall : stage.outsideWalls) EXPECT_NE(SideOf(stage, wall.position), entrySide);
    }
}

// Checks the layout of the joined graph: the nodes of each stage in stage order, then one bridge
// node per pair of neighbouring stages. With stages of 30 and 40 nodes, first becomes {0, 30, 70},
// the only bridge is node 70 and the graph has 71 nodes.
void CheckLevelGraph(const LevelData& level) {
    const auto& all = level.allWaypointGraph;
    std::vector<size_t> first;
    size_t offset = 0;
    std::vector<glm::vec3> points;
    for (const StageData& stage : level.StagesData) {
        first.push_back(offset);
        for (size_t n = 0; n < stage.waypointGraph.size(); ++n) {
            ASSERT_LT(offset + n, all.size());
            EXPECT_EQ(all[offset + n].position, stage.waypointGraph[n].position);
            // A copy, because the indices are shifted from the stage's numbering to the level's:
            // link 3 of a stage that starts at 30 becomes 33.
            auto expected = stage.waypointGraph[n].connectedIndices;
            for (int32_t& i : expected) i += static_cast<int32_t>(offset);
            const auto& actual = all[offset + n].connectedIndices;
            // A node next to a door has extra links to bridges after its own, so the size may be
            // larger and only the leading part is compared.
            ASSERT_GE(actual.size(), expected.size());
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), actual.begin())) << "stage links come first";
        }
        offset += stage.waypointGraph.size();
        points.insert(points.end(), stage.walkableWaypoints.begin(), stage.walkableWaypoints.end());
    }
    // The end of the last stage closes the list, so that first[k + 2] exists for the last bridge
    // too.
    first.push_back(offset);
    EXPECT_EQ(level.allWakeAblePoints, points);
    // The subtraction is unsigned and needs at least one stage; the calling test asserts that
    // before it gets here.
    ASSERT_EQ(all.size(), offset + level.StagesData.size() - 1) << "one bridge per pair of stages";
    for (size_t k = 0; k + 1 < level.StagesData.size(); ++k) {
        const auto& bridge = all[offset + k];
        const glm::vec3 door = level.StagesData[k].doors.back().position;
        EXPECT_EQ(bridge.position, door);
        // Each search is confined to the nodes of one stage, so a bridge joins the two stages even
        // if the two nodes nearest to the door belong to the same one.
        const int a = Nearest(all, first[k], first[k + 1], door);
        const int b = Nearest(all, first[k + 1], first[k + 2], door);
        EXPECT_EQ(bridge.connectedIndices, (std::vector<int32_t>{a, b}));
    }
    // Being sound also requires the two linked nodes to list the bridge in return, which the loop
    // above doesn't compare.
    EXPECT_TRUE(test::GraphIsSound(all));
    EXPECT_TRUE(test::GraphIsConnected(all));
}

// The seed is set once per run of 200 levels, so each level depends on the random numbers drawn by
// those before it. To repeat level 37 of seed 11, generate levels 1 to 36 first.
TEST_F(GeneratedLevelsTest, LevelsKeepTheirInvariants) {
    for (uint64_t seed : {11u, 12u, 13u}) {
        Seed(seed);
        for (int number = 1; number <= 200; ++number) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << number);
            const LevelData level = generator.GenerateLevel(number, 100);
            ASSERT_TRUE(level.StagesData.size() >= 1 && level.StagesData.size() <= 4);
            for (size_t k = 0; k < level.StagesData.size(); ++k) CheckStage(level, k);
            CheckLevelGraph(level);
            EXPECT_TRUE(test::DoubledWallSlots(level).empty());
            EXPECT_TRUE(test::SharedDevicePoints(level).empty());
            // Stops at the first bad level; otherwise one broken rule could be reported for
            // hundreds of levels.
            if (HasFailure()) return;
        }
    }
}

// Builds the expected text from the value tree and compares it with the direct writer twice: per
// record, which names the failing level, and then for the whole file with its header and
// separators.
TEST_F(GeneratedLevelsTest, StreamedFileIsTheTreePrintersTextByteForByte) {
    for (uint64_t seed : {21u, 22u, 23u}) {
        Seed(seed);
        // Slot 0 is empty so that the index equals the level number; the file shows it as null.
        std::vector<std::optional<LevelData>> levels{std::nullopt};
        std::string tree = "{\"format\":1,\"levels\":[\nnull";
        for (int number = 1; number <= 100; ++number) {
            levels.push_back(generator.GenerateLevel(number, 100));
            const std::string record = engine::json::detail::Dump(engine::json::ToValue(*levels.back()));
            ASSERT_EQ(engine::ToJson(*levels.back()), record) << "seed " << seed << " level " << number;
            tree += ",\n" + record;
        }
        tree += "\n]}\n";
        EXPECT_EQ(game::LevelFile::Write(levels), tree) << "seed " << seed;
    }
}

// Seeding again before the second call is essential, as the first one has advanced the shared
// random state. Level 120 covers numbers past the end of the ramp.
TEST_F(GeneratedLevelsTest, TheSameSeedGivesTheSameRecord) {
    for (int number : {1, 37, 120}) {
        Seed(5);
        const std::string once = engine::ToJson(generator.GenerateLevel(number, 100));
        Seed(5);
        EXPECT_EQ(engine::ToJson(generator.GenerateLevel(number, 100)), once) << number;
    }
}

}  // namespace
