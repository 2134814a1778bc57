// Runs the shadowshot program itself against one data folder: a second copy
// on the folder, and runs killed while they save.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct RunOptions {
    fs::path errors = "/dev/null";  // where the log goes
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// Starts `shadowshot --headless --data-dir DIR ARGS...`; returns its pid.
pid_t Start(const fs::path& data, const std::vector<std::string>& args, const RunOptions& options = {}) {
    std::vector<std::string> all = {SHADOWSHOT_PATH, "--headless", "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child != 0) return child;
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(options.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (options.fileSizeLimit != RLIM_INFINITY) {
        // A disk that is full for the store: its writes fail instead of killing the program.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
}

// Waits for the program; its exit code, or -1 when a signal ended it.
int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool AnyMovedAside(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt")) return true;
    return false;
}

struct StoreCheck {
    bool opened = false;
    std::string integrity;
    int level = 0;  // the saved player level, 0 when no record is saved
};

// Reads the store of `data` as the next launch finds it, without writing to it.
StoreCheck CheckStore(const fs::path& data) {
    StoreCheck check;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        check.opened = true;
        // A failed statement gives its error message, or `failed` when that is set
        // (a run killed before the table was made has saved nothing).
        auto text = [db](const char* sql, const char* failed = nullptr) {
            sqlite3_stmt* stmt = nullptr;
            std::string result;
            if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
                return std::string(failed ? failed : sqlite3_errmsg(db));
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
            return result;
        };
        check.integrity = text("PRAGMA integrity_check");
        const std::string record = text("SELECT value FROM prefs WHERE key = 'gameData'", "");
        if (!record.empty()) check.level = nlohmann::json::parse(record).value("_level", 0);
    }
    sqlite3_close(db);
    return check;
}

TEST(DataFolder, ASecondCopyOnTheSameFolderSaysSoAndExits) {
    test::TempDir data;
    const pid_t first = Start(data.path(), {"--frames", "100000000"});
    // The store is opened after the folder is locked.
    for (int i = 0; i < 2000 && !fs::exists(data.path() / "prefs.db"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(data.path() / "prefs.db")) << "the first copy did not start";

    const fs::path errors = data.path() / "second.log";
    EXPECT_EQ(Wait(Start(data.path(), {"--frames", "1"}, {.errors = errors})), 1);
    EXPECT_NE(ReadText(errors).find("another copy of the game is already running with the data folder '" +
                                    data.path().string() + "'"),
              std::string::npos)
        << ReadText(errors);

    kill(first, SIGKILL);
    Wait(first);
    // The lock goes with the process, however it ended.
    EXPECT_EQ(Wait(Start(data.path(), {"--frames", "1"})), 0);
}

// Kills save-heavy runs (every win saves the record) at random moments;
// after each kill the store must be whole and its level no lower than before.
// `limit` caps the files' size as a full disk would. Returns the last level.
int KillRepeatedly(const fs::path& data, int rounds, rlim_t limit, std::mt19937& random, int level) {
    std::uniform_int_distribution<int> moment(50, 800);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t run = Start(data, {"--autoplay", "1000", "--seed", std::to_string(round)}, {.fileSizeLimit = limit});
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        kill(run, SIGKILL);
        EXPECT_EQ(Wait(run), -1) << "the run ended before it was killed";
        const StoreCheck check = CheckStore(data);
        if (!check.opened) continue;  // killed before the store was created
        EXPECT_EQ(check.integrity, "ok");
        EXPECT_GE(check.level, level) << "the saved level went backwards";
        level = std::max(level, check.level);
        EXPECT_FALSE(AnyMovedAside(data));
        if (::testing::Test::HasFailure()) break;
    }
    return level;
}

TEST(DataFolder, RunsKilledWhileSavingNeverLoseOrDamageTheSavedRecord) {
    test::TempDir data;
    std::mt19937 random(15);
    int level = KillRepeatedly(data.path(), 20, RLIM_INFINITY, random, 0);
    ASSERT_FALSE(HasFailure());

    // The same with a disk that is full after a few saves: the shared index
    // (32 KiB) still fits, the log soon does not.
    level = KillRepeatedly(data.path(), 10, 32768, random, level);
    ASSERT_FALSE(HasFailure());

    // After it all, a run that is let finish still saves its wins.
    EXPECT_EQ(Wait(Start(data.path(), {"--autoplay", "2", "--seed", "1"})), 0);
    const StoreCheck after = CheckStore(data.path());
    EXPECT_EQ(after.integrity, "ok");
    EXPECT_GE(after.level, level + 1);
}

}  // namespace
