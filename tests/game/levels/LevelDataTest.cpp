#include <gtest/gtest.h>

#include "game/levels/LevelData.h"

using namespace game;

namespace {

WaypointGraph Graph(std::vector<std::vector<int32_t>> links) {
    WaypointGraph graph;
    for (size_t i = 0; i < links.size(); ++i) {
        auto node = std::make_shared<WaypointNode>();
        node->position = glm::vec3(static_cast<float>(i), 0, 0);
        node->connectedIndices = links[i];
        graph.push_back(node);
    }
    return graph;
}

std::vector<std::vector<size_t>> LinkedIndices(const WaypointGraph& graph) {
    std::vector<std::vector<size_t>> out;
    for (const auto& node : graph) {
        std::vector<size_t> row;
        for (WaypointNode* linked : node->connectedPoints) {
            for (size_t j = 0; j < graph.size(); ++j)
                if (graph[j].get() == linked) row.push_back(j);
        }
        out.push_back(row);
    }
    return out;
}

}  // namespace

TEST(WaypointGraphTest, RebuildSkipsIndicesOutsideTheListAndIsIdempotent) {
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> links;
        std::vector<std::vector<size_t>> expected;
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
    EXPECT_EQ(level.allWaypointGraph[0]->connectedPoints.at(0), level.allWaypointGraph[1].get());
    EXPECT_EQ(level.StagesData[0].waypointGraph[0]->connectedPoints.at(0), level.StagesData[0].waypointGraph[1].get());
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
