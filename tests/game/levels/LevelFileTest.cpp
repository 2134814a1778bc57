#include <gtest/gtest.h>

#include "game/levels/LevelFile.h"
#include "game/levels/LevelRecordJson.h"

using namespace game;

namespace {

LevelData SampleLevel() {
    LevelData level;
    level.Level_ID = 3;
    level.Sky_And_Fog_Color = {0.2f, 0.4f, 0.6f, 1.f};
    level.levelDesignMat = "Design_Blue";
    level.levelMusic = "Music_1";
    level.GiftItems.push_back({GiftItem::GiftType::Life, 2, "life"});
    StageData stage;
    stage.name = "Stage_0";
    stage.StageSize = {6, 0, 8};
    stage.doors.push_back({"Door_Wall", {0, 0, 8}, {1, 1, 1}, {0.f, 0.f, 0.7071f, 0.7071f}});
    stage.EnemyCreatures.push_back({"Enemy_Guard", {1, 0, 1}, {{1, 0, 1}, {3, 0, 1}}});
    auto a = std::make_shared<WaypointNode>();
    a->position = {1, 0, 1};
    a->connectedIndices = {1};
    auto b = std::make_shared<WaypointNode>();
    b->position = {3, 0, 1};
    b->connectedIndices = {0};
    stage.waypointGraph = {a, b};
    stage.walkableWaypoints = {a->position, b->position};
    level.StagesData.push_back(stage);
    return level;
}

}  // namespace

TEST(LevelFileTest, RecordsRoundTripWithNullEntriesAndRebuiltLinks) {
    std::vector<std::optional<LevelData>> levels{std::nullopt, SampleLevel()};
    std::string text = LevelFile::Write(levels);
    EXPECT_EQ(text.find("connectedPoints"), std::string::npos) << "derived links are not stored";

    LevelFile file;
    std::string error;
    ASSERT_TRUE(file.OpenText(text, error)) << error;
    ASSERT_EQ(file.count(), 2);
    EXPECT_TRUE(file.IsNull(0));
    EXPECT_FALSE(file.Load(0).has_value());

    auto level = file.Load(1, &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(engine::ToJson(*level), engine::ToJson(*levels[1]));
    const auto& graph = level->StagesData[0].waypointGraph;
    ASSERT_EQ(graph[0]->connectedPoints.size(), 1u);
    EXPECT_EQ(graph[0]->connectedPoints[0], graph[1].get());
}

TEST(LevelFileTest, MemberOrderIsDeclarationOrder) {
    std::string text = engine::ToJson(LevelData{});
    EXPECT_EQ(text,
              "{\"Level_ID\":0,\"StagesData\":[],\"allWakeAblePoints\":[],\"allWaypointGraph\":[],"
              "\"Sky_And_Fog_Color\":[0.0,0.0,0.0,0.0],\"Dark_Fog_Color\":[0.0,0.0,0.0,0.0],"
              "\"bottom_fog_Template\":\"\",\"levelDesignMat\":\"\",\"levelMusic\":\"\",\"GiftItems\":[]}");
}

TEST(LevelFileTest, BrokenFilesAndRecordsGetClearMessages) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;  // part of the error of OpenText
    };
    const Case cases[] = {
        {"not an object", "[1,2]", "not a JSON object"},
        {"no format", "{\"levels\":[]}", "no \"format\""},
        {"wrong format", "{\"format\":7,\"levels\":[]}", "unsupported format 7"},
        {"levels not an array", "{\"format\":1,\"levels\":{}}", "not an array"},
        {"truncated", "{\"format\":1,\"levels\":[{\"Level_ID\":1", "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFile file;
        std::string error;
        EXPECT_FALSE(file.OpenText(c.text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    LevelFile file;
    std::string error;
    ASSERT_TRUE(file.OpenText("{\"format\":1,\"levels\":[null,{\"Level_ID\":1,\"StagesData\":[{\"StageSize\":\"big\"}]}]}", error));
    EXPECT_FALSE(file.Load(1, &error));
    EXPECT_NE(error.find("level 1"), std::string::npos) << error;
    EXPECT_NE(error.find("StagesData[0].StageSize"), std::string::npos) << error;
}
