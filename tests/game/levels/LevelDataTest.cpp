/*
 * Checks how level data answers two questions at its limits: which links of a waypoint can be
 * followed, and whether a point lies in a stage. Small graphs are built from bare lists of
 * indices, some pointing outside the graph, and the links are read back as rows to compare with
 * the expected ones.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelData.h"

using namespace game;

namespace {

WaypointGraph Graph(std::vector<std::vector<int32_t>> links) {
    WaypointGraph graph;
    for (size_t i = 0; i < links.size(); ++i) {
        // The reference holds only until the next node is added, since the list may then move.
        WaypointNode& node = graph.emplace_back();
        node.position = glm::vec3(static_cast<float>(i), 0, 0);
        node.connectedIndices = links[i];
    }
    return graph;
}

std::vector<std::vector<int32_t>> LinkedIndices(const WaypointGraph& graph) {
    std::vector<std::vector<int32_t>> out;
    for (const WaypointNode& node : graph) {
        std::vector<int32_t>& row = out.emplace_back();
        for (int32_t index : ConnectedPoints(graph, node)) row.push_back(index);
    }
    return out;
}

}  // namespace

TEST(WaypointGraphTest, ConnectedPointsSkipIndicesOutsideTheList) {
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
        const WaypointGraph graph = Graph(c.links);
        EXPECT_EQ(LinkedIndices(graph), c.expected);
    }
}

TEST(StageDataTest, ContainsIncludesTheBounds) {
    StageData stage;
    // The size is a half extent: x runs from 6 to 14 and z from 14 to 26. Height does not count,
    // as y 1.5 is inside although the size has y 0.
    stage.StageCenter = {10, 0, 20};
    stage.StageSize = {4, 0, 6};
    EXPECT_TRUE(stage.Contains({14, 1.5f, 26}));
    EXPECT_TRUE(stage.Contains({6, 0, 14}));
    EXPECT_FALSE(stage.Contains({14.01f, 0, 20}));
    EXPECT_FALSE(stage.Contains({10, 0, 13.9f}));
}
