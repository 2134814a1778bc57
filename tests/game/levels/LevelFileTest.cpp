/*
 * Writes levels as text, reads them back and feeds the reader damaged, oversized and unplayable
 * input. Failure has two stages: opening checks the frame of the file and finds where each entry
 * ends, while the members of a record are checked when that entry is loaded. A file with a bad
 * record therefore opens, and its error comes later. Levels are compared through their JSON text.
 * Tests that need a path write to the temporary directory and delete their files at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetPack.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelRecordJson.h"

using namespace game;

namespace {

// A small level that passes the load checks. Other tests cut and replace pieces of its text, so
// changing a value here can leave them searching for text that is gone.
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
    // The quaternion is given here with w first but written as x, y, z, w, so in the file it reads
    // [0.0,0.7071,0.7071,0.0].
    stage.doors.push_back({"Door_Wall", {0, 0, 8}, {1, 1, 1}, {0.f, 0.f, 0.7071f, 0.7071f}});
    stage.EnemyCreatures.push_back({"Enemy_Guard", {1, 0, 1}, {{1, 0, 1}, {3, 0, 1}}});
    stage.waypointGraph.resize(2);
    stage.waypointGraph[0].position = {1, 0, 1};
    stage.waypointGraph[0].connectedIndices = {1};
    stage.waypointGraph[1].position = {3, 0, 1};
    stage.waypointGraph[1].connectedIndices = {0};
    stage.walkableWaypoints = {stage.waypointGraph[0].position, stage.waypointGraph[1].position};
    level.StagesData.push_back(stage);
    return level;
}

}  // namespace

TEST(LevelFileTest, RecordsRoundTripWithNullEntries) {
    // An empty optional is written as null and keeps its place, so the sample is entry 1. Its
    // Level_ID is 3, which shows that loading does not need the ID to equal the index.
    std::vector<std::optional<LevelData>> levels{std::nullopt, SampleLevel()};
    std::string text = LevelFile::Write(levels);

    LevelFile file;
    std::string error;
    ASSERT_TRUE(file.OpenText(text, error)) << error;
    ASSERT_EQ(file.count(), 2);
    EXPECT_TRUE(file.IsNull(0));
    EXPECT_FALSE(file.Load(0).has_value());

    auto level = file.Load(1, &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(engine::ToJson(*level), engine::ToJson(*levels[1]));
}

TEST(LevelFileTest, MemberOrderIsDeclarationOrder) {
    std::string text = engine::ToJson(LevelData{});
    // Empty members are written too, not left out. The order is part of the expected text, and the
    // tests that cut pieces out of a record rely on it.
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
    // The wrong member sits inside an entry, so the file opens. Loading then has to name both the
    // level and the path to the member.
    ASSERT_TRUE(file.OpenText("{\"format\":1,\"levels\":[null,{\"Level_ID\":1,\"StagesData\":[{\"StageSize\":\"big\"}]}]}", error));
    EXPECT_FALSE(file.Load(1, &error));
    EXPECT_NE(error.find("level 1"), std::string::npos) << error;
    EXPECT_NE(error.find("StagesData[0].StageSize"), std::string::npos) << error;
}

TEST(LevelFileTest, RecordsThatCannotBePlayedAreRefusedNamingFileLevelAndMember) {
    const std::string good = engine::ToJson(SampleLevel());
    // Replaces the first match only. The enemy's position comes before that of the first waypoint
    // in the text, so the same digits there are left alone. A piece that is not found is reported,
    // as the case would otherwise test the good record.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string record;
        const char* message;  // after "FILE: level 0: "
    };
    // Two kinds of bad number are told apart: 3e38 still fits a float, whose maximum is about
    // 3.4e38, and is refused for being too far away, while 1e39 does not fit and fails as the
    // member is read.
    const Case cases[] = {
        {"empty object", "{}", "the level has no stages"},
        {"no stages", with(good.substr(good.find("\"StagesData\":["), good.find(",\"allWakeAblePoints\"") - good.find("\"StagesData\":[")), "\"StagesData\":[]"),
         "the level has no stages"},
        {"zero-length rotation", with("[0.0,0.7071,0.7071,0.0]", "[0,0,0,0]"), "StagesData[0].doors[0].rotation has no length"},
        {"position far away", with("\"position\":[1.0,0.0,1.0]", "\"position\":[3e38,0.0,1.0]"),
         "StagesData[0].EnemyCreatures[0].position holds"},
        {"position beyond any float", with("\"position\":[1.0,0.0,1.0]", "\"position\":[1e39,0.0,1.0]"),
         "member 'StagesData[0].EnemyCreatures[0].position'"},
        {"position not a number", with("\"position\":[1.0,0.0,1.0]", "\"position\":[null,0.0,1.0]"),
         "member 'StagesData[0].EnemyCreatures[0].position'"},
        {"far waypoint", with("\"searchingPath\":[[1.0,0.0,1.0]", "\"searchingPath\":[[1.0,0.0,-2e6]"),
         "StagesData[0].EnemyCreatures[0].searchingPath[0] holds"},
    };
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "shadowshot-levelfile-test.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is closed at the end of the statement, so the whole text is on disk
        // before the file is opened.
        std::ofstream(path) << "{\"format\":1,\"levels\":[" << c.record << "]}";
        LevelFile file;
        std::string error;
        ASSERT_TRUE(file.Open(path, error)) << error;
        EXPECT_FALSE(file.Load(0, &error));
        // Searching backwards from position 0 can only match at the start, so the message must
        // begin with the path, the level and the member.
        EXPECT_EQ(error.rfind(path.string() + ": level 0: " + c.message, 0), 0u) << error;
    }
    // The unchanged record loads through the same path, so the refusals above come from the edits
    // and not from the record.
    std::ofstream(path) << "{\"format\":1,\"levels\":[" << good << "]}";
    LevelFile file;
    std::string error;
    ASSERT_TRUE(file.Open(path, error)) << error;
    EXPECT_TRUE(file.Load(0, &error)) << error;
    std::filesystem::remove(path);
}

TEST(LevelFileTest, FilesWithTrailingTextOrWithoutEndAreRefused) {
    LevelFile file;
    std::string error;
    EXPECT_FALSE(file.OpenText("{\"format\":1,\"levels\":[]} {\"format\":1}", error));
    EXPECT_NE(error.find("text follows the file's object"), std::string::npos) << error;
    // White space after the object, such as a final newline, is allowed; a second object is not.
    EXPECT_TRUE(file.OpenText("{\"format\":1,\"levels\":[]}\n", error)) << error;

    // A device that never ends fails after the size limit, not at the end of memory.
    EXPECT_FALSE(file.Open("/dev/zero", error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

// A regular file is mapped, not read, so the game opens level files larger
// than what it would read from a stream (levelgen's 1,000 levels are 85 MB).
TEST(LevelFileTest, AFileLargerThanAStreamMayFillIsMappedAndOpens) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "shadowshot-large-levelfile-test.json";
    {
        // The inner block closes the stream, which writes out what it still holds, before the file
        // is opened.
        std::ofstream out(path, std::ios::binary);
        out << "{\"format\":1,\"levels\":[null,\n";
        // Blanks between entries are legal JSON, so the padding alone takes the file past the
        // limit and it still has just two null entries.
        out << std::string(LevelFile::kMaxReadBytes, ' ');
        out << "null]}";
    }
    LevelFile file;
    std::string error;
    EXPECT_TRUE(file.Open(path, error)) << error;
    EXPECT_EQ(file.count(), 2);
    std::filesystem::remove(path);
}

TEST(LevelFileTest, EntriesEndWhereTheirBracketsCloseWhateverTheirStringsAndNumberRunsHold) {
    const std::string level = LevelFile::Write({SampleLevel()});
    // Cuts the bare record out of a written file: the search from 1 skips the file's own brace,
    // and the last square bracket is the end of the list.
    const std::string record = level.substr(level.find('{', 1), level.rfind(']') - level.find('{', 1));
    std::string deep = "[";
    for (int i = 0; i < 40; ++i) deep += "[[1.0,2.0,3.0],[4.0,5.0,6.0]],";
    deep += "[]]";
    // Brackets and escaped quotes inside strings, at every offset within a run of sixteen bytes.
    std::string strings = "{\"a\":[";
    // Each string holds closing brackets, an escaped quote and opening brackets, and ends in an
    // escaped backslash. The quote after that does end the string, though a backslash stands
    // before it, so looking back one character is not enough.
    for (int i = 0; i < 20; ++i) strings += "\"" + std::string(static_cast<size_t>(i), 'x') + "]}\\\"[{\\\\\",";
    strings += "\"end\"]}";
    const std::string text = "{\"format\":1,\"levels\":[" + deep + ",\n" + strings + ",null," + record + "]}";

    LevelFile file;
    std::string error;
    ASSERT_TRUE(file.OpenText(text, error)) << error;
    ASSERT_EQ(file.count(), 4);
    EXPECT_TRUE(file.IsNull(2));
    // The first two entries are no levels, which opening accepts. Entry 3 can be found only if the
    // ends of the three before it were found correctly.
    auto loaded = file.Load(3, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(engine::ToJson(*loaded), engine::ToJson(SampleLevel()));

    // The first piece loses its last bracket; the second loses its last eight characters, the
    // comma and \"end\" with both closing brackets. Each leaves an entry open at the end of the
    // text.
    for (const std::string& cut : {deep.substr(0, deep.size() - 1), strings.substr(0, strings.size() - 8)}) {
        EXPECT_FALSE(file.OpenText("{\"format\":1,\"levels\":[" + cut, error));
        EXPECT_NE(error.find("malformed"), std::string::npos) << error;
    }
}

TEST(LevelFileTest, AFileReadEarlyIsTakenByTheOpenOfItsPathOnly) {
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-levelfile-early";
    std::filesystem::create_directories(dir);
    const auto levels = dir / "levels.json", other = dir / "other.json";
    std::ofstream(levels) << LevelFile::Write({std::nullopt, SampleLevel()});
    // This file has an unsupported format on purpose: answered with the early read of the good
    // file, its open would succeed.
    std::ofstream(other) << "{\"format\":7,\"levels\":[]}";

    LevelFile::StartReading(levels);
    LevelFile file;
    std::string error;
    // Another path is read as it is, not answered from the early read.
    EXPECT_FALSE(file.Open(other, error));
    EXPECT_NE(error.find("unsupported format 7"), std::string::npos) << error;
    ASSERT_TRUE(file.Open(levels, error)) << error;
    ASSERT_EQ(file.count(), 2);
    EXPECT_TRUE(file.IsNull(0));
    auto loaded = file.Load(1, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(engine::ToJson(*loaded), engine::ToJson(SampleLevel()));
    // A broken file read early fails its Open with the same message as one read then.
    LevelFile::StartReading(other);
    EXPECT_FALSE(file.Open(other, error));
    EXPECT_EQ(error.rfind(other.string() + ": unsupported format 7", 0), 0u) << error;
    std::filesystem::remove_all(dir);
}

TEST(LevelFileTest, ABakedIndexIsTakenOnlyForTheTextItWasMadeFrom) {
    const auto dir = std::filesystem::temp_directory_path() / "shadowshot-levelfile-index";
    std::filesystem::create_directories(dir);
    const auto path = dir / "levels.json";
    const std::string before = LevelFile::Write({SampleLevel(), std::nullopt});
    std::ofstream(path) << before;
    LevelFile scanned;
    std::string error;
    // The empty last argument gives no index, so the entries are found by scanning the text, and
    // the result serves as the index to bake.
    ASSERT_TRUE(scanned.Open(path, error, {})) << error;
    const std::vector<std::byte> index = scanned.BakedIndex();

    // The same entries swapped: the same size, the entries elsewhere.
    const std::string swapped = LevelFile::Write({std::nullopt, SampleLevel()});
    // Equal sizes are the point of the case: a check of the file's length alone would accept the
    // stale index.
    ASSERT_EQ(swapped.size(), before.size());
    std::vector<std::byte> damaged = index;
    damaged.resize(damaged.size() - 3);
    // Text and index are held by reference, so they must outlive the case. The last check of the
    // loop also uses the address of the text to tell which one was written.
    struct Case {
        const char* what;
        const std::string& text;
        const std::vector<std::byte>& index;
        int record;
    };
    for (const Case& c : {Case{"its own index", before, index, 0}, Case{"a stale index", swapped, index, 1},
                          Case{"a cut index", before, damaged, 0}}) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::trunc) << c.text;
        LevelFile file;
        // An index that does not fit is no error: the file opens all the same and its entries are
        // found without it.
        ASSERT_TRUE(file.Open(path, error, c.index)) << error;
        ASSERT_EQ(file.count(), 2);
        // Each text has one level and one null, so the null is at 1 less the level's entry. With
        // the stale index the two would be swapped.
        EXPECT_TRUE(file.IsNull(1 - c.record));
        auto loaded = file.Load(c.record, &error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(engine::ToJson(*loaded), engine::ToJson(SampleLevel()));
        // The cut index is replaced by a complete one equal to the original, as the text is the
        // same. For the swapped text the index has to differ.
        EXPECT_EQ(file.BakedIndex() == index, &c.text == &before);
    }
    std::filesystem::remove_all(dir);
}

// Scans the shipped file afresh and compares the result with the packed index byte for byte, so a
// change to the level file without a newly baked index fails here.
TEST(LevelFileTest, TheAssetPackHoldsTheIndexOfTheShippedFile) {
    LevelFile scanned;
    std::string error;
    ASSERT_TRUE(scanned.Open(SHADOWSHOT_LEVEL_FILE, error, {})) << error;
    const auto baked = engine::AssetPack::Shipped().Find(LevelFile::kIndexPackName);
    ASSERT_TRUE(baked);
    const std::vector<std::byte> index = scanned.BakedIndex();
    // Passing both ends makes the comparison cover the lengths as well, so an index that is merely
    // a beginning of the other does not pass.
    EXPECT_TRUE(std::equal(baked->begin(), baked->end(), index.begin(), index.end()));
}
