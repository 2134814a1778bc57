// Plays the first shipped levels with the built-in player through the real
// program, then replays the input it recorded into a fresh data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // error lines of the log
    std::string log;                 // the whole log
};

// `wrapper` goes before the program, e.g. a `timeout` that stops it with a signal.
Outcome Play(const std::string& arguments, const std::filesystem::path& data, const std::string& wrapper = "") {
    const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= {} '{}' --headless "
                                            "--data-dir '{}' {} 2> '{}'",
                                            wrapper, SHADOWSHOT_PATH, data.string(), arguments,
                                            (data / "log.txt").string());
    Outcome run;
    std::FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
    }
    const int status = pclose(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::FILE* log = std::fopen((data / "log.txt").c_str(), "r");
    while (log && std::fgets(buffer, sizeof buffer, log)) {
        run.log += buffer;
        if (std::string(buffer).starts_with("[error]")) run.errors += buffer;
    }
    if (log) std::fclose(log);
    return run;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The stored player record of a data folder, as JSON.
nlohmann::json StoredPlayer(const std::filesystem::path& data) {
    sqlite3* db = nullptr;
    nlohmann::json record;
    if (sqlite3_open_v2((data / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'gameData'", -1, &query, nullptr);
        if (query && sqlite3_step(query) == SQLITE_ROW)
            record = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return record;
}

TEST(Autoplay, PlaysTheFirstLevelsAndAReplayEndsTheSame) {
    test::TempDir played, replayed;
    const std::filesystem::path record = played.path() / "run.input";
    const Outcome first = Play(fmt::format("--autoplay 3 --seed 7 --record '{}'", record.string()), played.path());
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // The first scene asks for its banner before the ad service has started,
    // as on a phone's first launch; once it has, nothing goes wrong.
    const size_t started = first.log.find("Mobile Ads initialized.");
    ASSERT_NE(started, std::string::npos) << first.log;
    EXPECT_EQ(first.errors, "[error] Mobile Ads not Initializd.\n");
    EXPECT_LT(first.log.find("[error]"), started);
    ASSERT_EQ(first.lines.size(), 4u);

    const std::regex line(R"(match (\d): level (\d+) (won|lost) in [\d.]+ s, enemies (\d+)/(\d+), hostages (\d+)/(\d+), coins (\d+), revivals (\d+), health lost (\d+))");
    int level = -1, wins = 0, coins = 0;
    for (int i = 0; i < 3; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(first.lines[i], m, line)) << first.lines[i];
        EXPECT_EQ(std::stoi(m[1]), i + 1);
        // The flow: a win moves on to the next level, a loss plays the same one again.
        if (i > 0) {
            EXPECT_EQ(std::stoi(m[2]), level) << first.lines[i];
        }
        const bool won = m[3] == "won";
        level = std::stoi(m[2]) + (won ? 1 : 0);
        wins += won;
        if (won) coins += std::stoi(m[8]);
    }
    EXPECT_EQ(first.lines[3], fmt::format("autoplay: {} won, {} lost of 3", wins, 3 - wins));
    const nlohmann::json stored = StoredPlayer(played.path());
    EXPECT_EQ(stored.value("_level", -1), level) << stored.dump();
    // The coin wheel's advertisement may add to what the matches collected.
    EXPECT_GE(stored.value("_coin", -1), coins) << stored.dump();

    const Outcome second = Play(fmt::format("--autoplay 3 --seed 7 --replay '{}'", record.string()), replayed.path());
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.lines, first.lines);
    // Everything but the wall-clock time at which the program closed.
    nlohmann::json again = StoredPlayer(replayed.path());
    nlohmann::json expected = stored;
    ASSERT_TRUE(again.contains("_last_time_app_closed"));
    again.erase("_last_time_app_closed");
    expected.erase("_last_time_app_closed");
    EXPECT_EQ(again, expected);

    // The folder of the first run has moved on to a later level: replayed
    // there, the first match ends otherwise, and the replay says where.
    const Outcome elsewhere = Play(fmt::format("--autoplay 3 --seed 7 --replay '{}'", record.string()), played.path());
    EXPECT_EQ(elsewhere.exitCode, 1);
    const std::smatch firstResult = [&] {
        std::smatch m;
        std::regex_search(elsewhere.errors, m, std::regex(R"(differs from its record at frame (\d+) \(.*run\.input:(\d+)\))"));
        return m;
    }();
    ASSERT_FALSE(firstResult.empty()) << elsewhere.errors;
    const std::vector<std::string> recordLines = Lines(record);
    const size_t lineNumber = std::stoul(firstResult[2]);
    ASSERT_LE(lineNumber, recordLines.size());
    EXPECT_EQ(recordLines[lineNumber - 1], firstResult[1].str() + " result " + first.lines[0]);
}

// However the run stops, its record ends with whole frames and its end
// line, and replays to the same end; a record whose end was changed fails.
TEST(Autoplay, ARecordEndsCleanlyHoweverTheRunStopsAndReplaysToTheSameEnd) {
    const struct {
        const char* name;
        const char* arguments;
        const char* wrapper;
    } cases[] = {
        {"cut by --frames mid-drag", "--frames 300", ""},
        {"stopped by a signal", "", "timeout --preserve-status -s TERM 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir played, replayed, changed;
        const std::filesystem::path record = played.path() / "run.input";
        const Outcome first =
            Play(fmt::format("--autoplay 40 --seed 3 {} --record '{}'", c.arguments, record.string()), played.path(),
                 c.wrapper);
        ASSERT_EQ(first.exitCode, 0) << first.errors;
        const std::vector<std::string> lines = Lines(record);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "shadowshot-input 2");
        EXPECT_TRUE(std::regex_match(lines.back(), std::regex(R"(\d+ end [0-9a-f]{16})"))) << lines.back();
        EXPECT_TRUE(std::regex_match(lines[lines.size() - 2], std::regex(R"(\d+ result autoplay: .* of 40)")));

        const Outcome second = Play(fmt::format("--autoplay 40 --seed 3 --replay '{}'", record.string()), replayed.path());
        EXPECT_EQ(second.exitCode, 0) << second.errors;
        EXPECT_EQ(second.lines, first.lines);

        std::vector<std::string> edited = lines;
        edited.back() = edited.back().substr(0, edited.back().find(" end ")) + " end 0000000000000000";
        const std::filesystem::path wrong = changed.path() / "wrong.input";
        std::ofstream(wrong) << fmt::format("{}\n", fmt::join(edited, "\n"));
        const Outcome third = Play(fmt::format("--autoplay 40 --seed 3 --replay '{}'", wrong.string()), changed.path());
        EXPECT_EQ(third.exitCode, 1);
        EXPECT_NE(third.errors.find(fmt::format("differs from its record at its end, frame {} ({}:{})",
                                                lines.back().substr(0, lines.back().find(' ')), wrong.string(),
                                                lines.size())),
                  std::string::npos)
            << third.errors;
    }
}

// Beyond the first levels: a level with hostages to free and one of the
// largest, each played to its end.
TEST(Autoplay, AHostageLevelAndALateLevelEndInAResult) {
    const std::regex line(R"(match 1: level (\d+) (won|lost) in [\d.]+ s, enemies (\d+)/(\d+), hostages (\d+)/(\d+), .*)");
    for (const int level : {32, 90}) {
        test::TempDir data;
        const Outcome run = Play(fmt::format("--play-level {0} --autoplay 1 --seed {0}", level), data.path());
        ASSERT_EQ(run.exitCode, 0) << "level " << level << " never ended:\n" << run.errors;
        ASSERT_EQ(run.lines.size(), 2u) << level;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.lines[0], m, line)) << run.lines[0];
        EXPECT_EQ(std::stoi(m[1]), level);
        if (level == 32) {
            EXPECT_GT(std::stoi(m[6]), 0) << "level 32 has hostages";
        }
        if (m[2] == "won") {
            EXPECT_EQ(m[3], m[4]) << "a won level has no enemy left: " << run.lines[0];
        }
    }
}

TEST(Autoplay, PlayingAChosenLevelLeavesTheStoredPlayerRecordAsItWas) {
    test::TempDir data;
    // A player further on, with coins and lives.
    const nlohmann::json before = nlohmann::json::parse(
        R"({"_name":"Ana","_level":5,"_coin":30,"_life":2,"_key":0,"_selected_inventory_item":0,)"
        R"("_sound_effect":true,"_music":true,"_vibrate":true,"_inventory_items":[0],"_last_time_app_closed":""})");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data.path() / "prefs.db").c_str(), &db), SQLITE_OK);
        const std::string sql = fmt::format(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
            "CHECK(type IN ('string','int','float')), value NOT NULL);"
            "INSERT INTO prefs VALUES('gameData', 'string', '{}');",
            before.dump());
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const Outcome run = Play("--play-level 2 --autoplay 2 --seed 7", data.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    // Both matches are won, and the reload after the first builds the chosen level again.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(run.lines[i].starts_with(fmt::format("match {}: level 2 won", i + 1))) << run.lines[i];
    EXPECT_EQ(StoredPlayer(data.path()), before);
}

TEST(Autoplay, BadOptionsAreRefusedWithAMessage) {
    test::TempDir data;
    for (const char* arguments : {"--autoplay 0", "--autoplay x", "--record a --replay b", "--replay"}) {
        const Outcome run = Play(arguments, data.path());
        EXPECT_EQ(run.exitCode, 2) << arguments;
    }
    const Outcome missing = Play("--replay /nonexistent/run.input", data.path());
    EXPECT_EQ(missing.exitCode, 1);
}

}  // namespace

// The built-in player finishes the first ten levels with every control scheme.
class AutoplayWithController : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayWithController, EndsEveryMatchOfTheFirstTenLevels) {
    test::TempDir data;
    const Outcome run = Play(fmt::format("--autoplay 10 --controller {}", GetParam()), data.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 11u) << run.errors;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(std::regex_search(run.lines[i], std::regex(fmt::format(R"(^match {}: level \d+ (won|lost))", i + 1))))
            << run.lines[i];
    EXPECT_TRUE(run.lines[10].ends_with("of 10")) << run.lines[10];
}

INSTANTIATE_TEST_SUITE_P(Controllers, AutoplayWithController, ::testing::Values("joystick", "path", "tap", "touch"));
