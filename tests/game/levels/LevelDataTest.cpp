#include <gtest/gtest.h>

#include "game/levels/LevelData.h"

using namespace game;

namespace {

WaypointGraph Graph(std::vector<std::vector<int32_t>> links) {
    WaypointGraph graph;
    for (size_t i = 0; i < links.size(); ++i) {
        WaypointNode& node = graph.emplace_back();
        node.position = glm::vec3(static_cast<float>(i), 0, 0);
        node.connectedIndices = links[i];
    }
    return graph;
}

std::vector<std::vector<int32_t>> LinkedIndices(const WaypointGraph& graph) {
    std::vector<std::vector<int32_t>> out;
    for (const WaypointNode& node : graph) out.push_back(node.connectedPoints);
    return out;
}

}  // namespace

TEST(WaypointGraphTest, RebuildSkipsIndicesOutsideTheListAndIsIdempotent) {
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> links;
        std::vector<std::vector<int32_t>> expected;
    };
    const Case cases[] = {
        {"symmetric pair", {{1}, {0}}, {{1}, {0}}},
        {"index equal to the length", {{1, 2}, {0}}, {{1}, {0}}},
        {"negative index", {{-1, 1}, {0}}, {{1}, {0}}},
        {"order kept", {{2, 1}, {0}, {0}}, {{2, 1}, {0}, {0}}},
        {"empty graph", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaypointGraph graph = Graph(c.links);
        RebuildLinks(graph);
        EXPECT_EQ(LinkedIndices(graph), c.expected);
        RebuildLinks(graph);
        EXPECT_EQ(LinkedIndices(graph), c.expected) << "rebuilding twice gives the same links";
    }
}

TEST(WaypointGraphTest, LoadingRebuildsTheLevelGraphAndEachStageGraphSeparately) {
    LevelData level;
    level.allWaypointGraph = Graph({{1}, {0}});
    StageData stage;
    stage.waypointGraph = Graph({{1}, {0}});
    level.StagesData.push_back(stage);
    level.OnLoaded();
    EXPECT_EQ(LinkedIndices(level.allWaypointGraph), (std::vector<std::vector<int32_t>>{{1}, {0}}));
    EXPECT_EQ(LinkedIndices(level.StagesData[0].waypointGraph), (std::vector<std::vector<int32_t>>{{1}, {0}}));
}

TEST(StageDataTest, ContainsIncludesTheBounds) {
    StageData stage;
    stage.StageCenter = {10, 0, 20};
    stage.StageSize = {4, 0, 6};
    EXPECT_TRUE(stage.Contains({14, 1.5f, 26}));
    EXPECT_TRUE(stage.Contains({6, 0, 14}));
    EXPECT_FALSE(stage.Contains({14.01f, 0, 20}));
    EXPECT_FALSE(stage.Contains({10, 0, 13.9f}));
}
