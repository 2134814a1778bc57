/*
 * Exercises a key-value settings store that answers from memory and writes to a SQLite file,
 * prefs.db, when Save is called. A typical test works in a temporary folder, changes a store,
 * saves, and then looks at the result through a second store on the same folder, through a
 * separate SQLite connection, or as raw bytes. Further tests damage the file, fill the disk, take
 * away write access or kill the process, and check that stored rows and pending changes survive.
 * Where log messages matter, the capture is created before the store action that should produce
 * them.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SaveProblem;
using engine::SettingsStore;

// Compared word for word with the text SQLite keeps for the table, so a change in spacing here or
// in the store's own statement fails the schema test. The value column declares no type, so SQLite
// applies no conversion and keeps integers, reals and text in the form they were given.
constexpr const char* kTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK(type IN "
    "('string','int','float')), value NOT NULL)";

// Runs `sql` on `file` with a separate connection and returns every row, the
// columns joined by '|'.
std::vector<std::string> Query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Without the create flag a missing file stays missing, and the caller gets an empty result
    // instead of a new database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    if (c) row += '|';
                    // SQLite converts the value to text here, so the real 0.5 becomes "0.5". A
                    // null pointer means SQL NULL, which is spelled out so that it differs from
                    // empty text.
                    const auto* text = sqlite3_column_text(stmt, c);
                    row += text ? reinterpret_cast<const char*>(text) : "NULL";
                }
                rows.push_back(row);
            }
        } else {
            // A statement that does not compile becomes a row of its own, so a failed comparison
            // in a test prints SQLite's reason.
            rows.push_back(std::string("error: ") + sqlite3_errmsg(db));
        }
        // The statement must be finalized before the connection is closed, or sqlite3_close
        // refuses and leaves it open. After a failed prepare the pointer is null, which finalize
        // accepts.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

std::string ReadBytes(const fs::path& file) {
    // A file that cannot be opened reads as an empty string. The test of unusable databases relies
    // on this for cases that have no write-ahead log.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Opening truncates what was there, and the temporary stream is closed at the end of the
    // statement, so the bytes have left its buffer before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Leaves out the log, shared-memory and journal files that may be moved along with a database, so
// that one moved database counts as one entry. Directory order is unspecified, so callers use an
// element only after checking that there is exactly one.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("prefs.db.corrupt-") && !companion) found.push_back(entry.path());
    }
    return found;
}

TEST(SettingsStoreTest, SavedValuesOfEachTypeReadBackExactlyAfterReopening) {
    test::TempDir dir;
    // The value with an embedded NUL is built with an explicit length of 3, because a plain
    // literal would end at the NUL and test only "a". The last entry puts SQL into both key and
    // value, which would alter the table if either were pasted into a statement.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"unicode", "Schl\xC3\xBCssel \xE2\x9C\x93"},
        {"embedded nul", std::string("a\0b", 3)},
        {"long", std::string(400, 'x')},
        {"it's \"quoted\"; DROP TABLE prefs;--", "'); DELETE FROM prefs;--"},
    };
    const std::vector<std::pair<std::string, std::int32_t>> ints = {
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"minus one", -1},
        {"zero", 0},
        {"max", std::numeric_limits<std::int32_t>::max()},
    };
    // These are values that a conversion can easily lose. SQLite turns a bound NaN into NULL,
    // which the NOT NULL value column would refuse, so NaN has to survive by some other route.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"largest", std::numeric_limits<float>::max()},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
    };
    {
        SettingsStore store(dir.path());
        ASSERT_TRUE(store.IsPersistent());
        for (const auto& [key, value] : texts) store.SetString(key, value);
        for (const auto& [key, value] : ints) store.SetInt(key, value);
        for (const auto& [key, value] : floats) store.SetFloat(key, value);
        ASSERT_TRUE(store.Save());

        // Changes after the last Save live in memory only.
        store.SetString("unsaved", "pending");
        store.SetInt("zero", 42);
        EXPECT_EQ(store.GetInt("zero"), 42);
        // Read through another connection while the store is still open: "zero" still has its
        // saved 0, not 42, and "unsaved" has no row.
        EXPECT_EQ(Query(dir.path() / "prefs.db", "SELECT value FROM prefs WHERE key IN ('unsaved', 'zero')"),
                  std::vector<std::string>{"0"});
    }
    // The first store has been destroyed with changes pending, and that must not save them: "zero"
    // has to read 0 here and "unsaved" must be absent.
    SettingsStore reopened(dir.path());
    // The defaults passed in these loops, "default", 7 and 7.f, are not among the saved values, so
    // a lost key cannot pass for a match.
    for (const auto& [key, value] : texts) EXPECT_EQ(reopened.GetString(key, "default"), value) << key;
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened.GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats) {
        float read = reopened.GetFloat(key, 7.f);
        // NaN is unequal to itself, so it needs its own check. The sign is compared separately
        // below because -0.0f == 0.0f would hide a lost minus.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << key;
        } else {
            EXPECT_EQ(read, value) << key;
            EXPECT_EQ(std::signbit(read), std::signbit(value)) << key;
        }
    }
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST(SettingsStoreTest, GettingAMissingKeyOrAnotherTypeGivesTheDefault) {
    test::TempDir dir;
    SettingsStore store(dir.path());
    store.SetString("text", "12");
    store.SetInt("int", 12);
    store.SetFloat("float", 12.f);
    store.SetInt("retyped", 5);
    // Setting a key with another type replaces the earlier value, so "retyped" must then answer as
    // text only.
    store.SetString("retyped", "now text");
    ASSERT_TRUE(store.Save());
    SettingsStore reopened(dir.path());

    // One row gives the expected answer of each getter for a key. "d" and -1 are the defaults
    // passed in the loop, so they mean that the getter found no value of its type.
    struct Case {
        const char* key;
        std::string asString;
        std::int32_t asInt;
        float asFloat;
        bool exists;
    };
    // No getter converts: the text "12" is not parsed as a number, and the int 12 does not answer
    // as 12.f. HasKey is still true in those cases, because it ignores the type.
    const Case cases[] = {
        {"text", "12", -1, -1.f, true},
        {"int", "d", 12, -1.f, true},
        {"float", "d", -1, 12.f, true},
        {"retyped", "now text", -1, -1.f, true},
        {"missing", "d", -1, -1.f, false},
    };
    // The same answers from memory and from the table loaded at open.
    for (SettingsStore* s : {&store, &reopened}) {
        for (const Case& c : cases) {
            EXPECT_EQ(s->GetString(c.key, "d"), c.asString) << c.key;
            EXPECT_EQ(s->GetInt(c.key, -1), c.asInt) << c.key;
            EXPECT_EQ(s->GetFloat(c.key, -1.f), c.asFloat) << c.key;
            EXPECT_EQ(s->HasKey(c.key), c.exists) << c.key;
        }
        EXPECT_EQ(s->GetString("missing"), "");
        EXPECT_EQ(s->GetInt("missing"), 0);
        EXPECT_EQ(s->GetFloat("missing"), 0.f);
    }
}

TEST(SettingsStoreTest, DeletionsArePersistedBySave) {
    test::TempDir dir;
    {
        SettingsStore store(dir.path());
        for (const char* key : {"a", "b", "c", "d"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        store.DeleteKey("b");
        // The pending deletion of "b" must not win over this later value. After reopening, "b" has
        // to be 2.
        store.SetInt("b", 2);  // set again after deleting, before saving
        store.DeleteKey("never set");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(dir.path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_TRUE(store.HasKey("c"));
        // Clearing and then setting "e" go into the same Save. The clearing must remove the stored
        // rows without taking "e" with them, which leaves one row in the file.
        store.DeleteAll();
        store.SetString("e", "after clearing");
        EXPECT_FALSE(store.HasKey("c"));
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Query(dir.path() / "prefs.db", "SELECT key, type, value FROM prefs ORDER BY key"),
              std::vector<std::string>{"e|string|after clearing"});
}

TEST(SettingsStoreTest, TheFileHoldsOneReadableTableInWriteAheadMode) {
    test::TempDir dir;
    SettingsStore store(dir.path());
    store.SetString("s", "text");
    store.SetInt("i", 3);
    store.SetFloat("f", 0.5f);
    ASSERT_TRUE(store.Save());
    fs::path file = dir.path() / "prefs.db";
    EXPECT_EQ(store.DatabasePath(), file);
    // The index that SQLite makes for the primary key has type 'index', so the filter leaves just
    // the one table.
    EXPECT_EQ(Query(file, "SELECT type, name, sql FROM sqlite_schema WHERE type = 'table'"),
              std::vector<std::string>{std::string("table|prefs|") + kTable});
    // Write-ahead mode is recorded in the database file, so a separate connection sees it too.
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // typeof shows the storage class really used, which the type column alone would not prove. 0.5
    // is exact in binary, so its text has no rounding digits.
    EXPECT_EQ(Query(file, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"f|float|real|0.5", "i|int|integer|3", "s|string|text|text"}));
}

// Runs statements on `file` as another program would.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Unlike Query, this open creates the file if it is missing. A failing ASSERT returns from
    // this helper only, and the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(SettingsStoreTest, AFailedSaveWritesNothingAndKeepsTheChangesForTheNextSave) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    SettingsStore store(dir.path());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // The trigger makes exactly one of the later inserts fail, so that a Save breaks down partway
    // with other changes beside it that would have succeeded.
    Exec(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'blocked' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    LogCapture log;
    store.DeleteKey("a");
    store.SetInt("b", 2);
    store.SetInt("blocked", 3);
    EXPECT_FALSE(store.Save());
    // The second attempt fails for the same reason, yet the error may be logged only once, so
    // repeated saving does not flood the log.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 1);
    // The deletion of "a" and the insert of "b" had nothing against them, but they must be undone
    // with the refused row: a Save applies as a whole or not at all.
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"), std::vector<std::string>{"a|1"});
    EXPECT_EQ(store.GetInt("blocked"), 3);

    Exec(file, "DROP TRIGGER refuse");
    // Nothing is set again before this call. The three changes were still pending, so "a"
    // disappears and "b" and "blocked" arrive together.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"b|2", "blocked|3"}));
}

TEST(SettingsStoreTest, RowsWhoseValueDoesNotFitTheirTypeAreReportedAndKept) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    { SettingsStore created(dir.path()); }
    // The table's CHECK restricts only the type name, so all four rows are accepted. Three do not
    // fit their type: text in an int, 4294967296, which is above the 32-bit maximum of 2147483647,
    // and a blob in a string.
    Exec(file,
         "INSERT INTO prefs VALUES ('good', 'int', 5), ('words', 'int', 'five'), ('huge', 'int', 4294967296), "
         "('blob', 'string', x'00ff')");
    LogCapture log;
    SettingsStore store(dir.path());
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_FALSE(store.HasKey("words"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("blob"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "ignored 3 row(s)"), 1);

    store.SetInt("other", 1);
    ASSERT_TRUE(store.Save());
    // Four inserted rows plus "other" make 5, so the save did not drop the unreadable ones.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM prefs"), std::vector<std::string>{"5"});
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());

    // Writing the key of such a row first moves the row to a key of its own,
    // and clearing the store leaves it too.
    store.SetString("blob", "new");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning, "row of key 'blob' that could not be read is kept under key 'blob.unread-"), 1);
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // DeleteAll removed "good", "other" and the new "blob", leaving the three unreadable rows. hex
    // shows the stored content without depending on how it would print as text.
    const auto rows = Query(file, "SELECT key, type, hex(value) FROM prefs ORDER BY key");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].starts_with("blob.unread-")) << rows[0];
    EXPECT_TRUE(rows[0].ends_with("|string|00FF")) << rows[0];
    // hex of a number works on its decimal text. Letting SQLite compute the expected side as well
    // avoids writing those digits out here.
    EXPECT_EQ(rows[1], "huge|int|" + Query(file, "SELECT hex(4294967296)")[0]);
    EXPECT_EQ(rows[2], "words|int|" + Query(file, "SELECT hex('five')")[0]);
}

TEST(SettingsStoreTest, SetAsideKeepsAValueUnderAFreshKeyThatNamesTheOriginal) {
    test::TempDir dir;
    SettingsStore store(dir.path());
    const std::string first = store.SetAside("gameData", "{broken");
    // The same original key is used twice on purpose: the second value must get another key, or it
    // would overwrite the first.
    const std::string second = store.SetAside("gameData", "{also broken");
    EXPECT_TRUE(first.starts_with("gameData.unread-")) << first;
    EXPECT_NE(first, second);
    ASSERT_TRUE(store.Save());
    SettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetString(first), "{broken");
    EXPECT_EQ(reopened.GetString(second), "{also broken");
}

// A child saves in a loop and reports each completed Save; the parent kills
// it at an arbitrary moment. Every reported Save must be on disk, whole.
TEST(SettingsStoreTest, ASaveThatReturnedSurvivesSigkill) {
    test::TempDir dir;
    std::int32_t acknowledged = 0;
    // All rounds share one folder, so each child carries on from the counter that the last killed
    // child left behind.
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // Opened after the fork, because a SQLite connection must not be carried into a child
            // process. The parent's own store below is destroyed at the end of each round, before
            // the next fork.
            SettingsStore store(dir.path());
            for (std::int32_t i = store.GetInt("counter") + 1;; ++i) {
                store.SetInt("counter", i);
                // The payload letter follows from the counter: 27 % 26 is 1, which gives 'b'. Both
                // values go into one Save, so a mismatch after the kill would reveal a
                // half-applied save.
                store.SetString("payload", std::string(400, static_cast<char>('a' + i % 26)));
                // _exit ends the child without running the exit handlers it inherited from the
                // test program. The different codes tell a failed save from a failed report.
                if (!store.Save()) _exit(2);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        }
        // With the parent's write end closed, a child that dies early makes read return 0, and the
        // test fails instead of waiting forever.
        close(pipeFds[1]);
        // The rounds wait for 20, 60 and 100 reports, so the kill comes after a different number
        // of saves each time.
        const int wanted = 20 + 40 * round;
        for (int n = 0; n < wanted; ++n) {
            std::int32_t value = 0;
            ASSERT_EQ(read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value)) << "child stopped";
            acknowledged = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // Proves that the child died by the signal. One that stopped by itself with code 2 or 3
        // would have exited normally.
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        SettingsStore store(dir.path());
        std::int32_t counter = store.GetInt("counter");
        // The child may have saved again after the last report that was read, so the stored
        // counter can be higher than the acknowledged one but never lower.
        EXPECT_GE(counter, acknowledged);
        EXPECT_EQ(store.GetString("payload"), std::string(400, static_cast<char>('a' + counter % 26)));
        EXPECT_TRUE(log.Entries().empty());
    }
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
}

TEST(SettingsStoreTest, AnUnusableDatabaseIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& dir) {
             std::string garbage;
             // A fixed pattern, so each run sees the same bytes: 7, 138, 18 and so on. The first
             // one already differs from the text that opens a SQLite file.
             for (int i = 0; i < 8192; ++i) garbage += static_cast<char>((i * 131 + 7) % 251);
             WriteBytes(dir / "prefs.db", garbage);
             WriteBytes(dir / "prefs.db-wal", "not a log");
         }},
        {"table of another shape",
         [](const fs::path& dir) {
             Query(dir / "prefs.db", "SELECT 1");  // creates the file
             sqlite3* db = nullptr;
             sqlite3_open((dir / "prefs.db").c_str(), &db);
             // This is a sound SQLite file whose prefs table lacks the type column, so it must be
             // rejected for its shape and not for damage.
             sqlite3_exec(db, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('old', 'x')",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"damaged pages, with a write-ahead log",
         [](const fs::path& dir) {
             {
                 SettingsStore store(dir);
                 // 200 values of 400 characters come to 80000 bytes, which is enough to fill the
                 // pages overwritten below.
                 for (int i = 0; i < 200; ++i) store.SetString("old " + std::to_string(i), std::string(400, 'o'));
                 ASSERT_TRUE(store.Save());
             }
             // A killed process leaves its last save in the log, not yet in the file.
             pid_t child = fork();
             if (child == 0) {
                 SettingsStore store(dir);
                 store.SetInt("in the log", 1);
                 store.Save();
                 // SIGKILL skips the store's destructor. A normal close of the last connection
                 // would copy the log into the database and remove it, leaving nothing to check.
                 kill(getpid(), SIGKILL);
             }
             waitpid(child, nullptr, 0);
             ASSERT_GT(fs::file_size(dir / "prefs.db-wal"), 0u);
             std::string bytes = ReadBytes(dir / "prefs.db");
             ASSERT_GT(bytes.size(), 5u * 4096);
             // Overwrites the first 64 bytes of the third page, at offset 8192, and then of the
             // fifth, at 16384. The first page with the file header stays intact, so the file
             // still looks like a database.
             for (std::size_t i = 2 * 4096; i < 2 * 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
             for (std::size_t i = 4 * 4096; i < 4 * 4096 + 64; ++i) bytes[i] = static_cast<char>(0x5A);
             WriteBytes(dir / "prefs.db", bytes);
         }},
        {"a folder in its place", [](const fs::path& dir) { fs::create_directory(dir / "prefs.db"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.make(dir.path());
        const fs::path file = dir.path() / "prefs.db";
        // The folder case has no bytes to compare. Contents are read before a store opens the
        // folder, because opening is what moves them.
        const bool isFile = fs::is_regular_file(file);
        const std::string original = isFile ? ReadBytes(file) : "";
        const std::string originalWal = ReadBytes(file.string() + "-wal");

        LogCapture log;
        {
            SettingsStore store(dir.path());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("old"));
            std::vector<fs::path> aside = CorruptCopies(dir.path());
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(log.Count(LogLevel::Warning, aside[0].string()), 1);
            if (isFile) {
                // Compared inside EXPECT_TRUE so that a failure prints the short message and not
                // the whole binary file.
                EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the moved file differs from the original";
            } else {
                EXPECT_TRUE(fs::is_directory(aside[0]));
            }
            if (!originalWal.empty()) {
                EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == originalWal) << "the log was not kept whole";
            }

            store.SetString("fresh", "works");
            EXPECT_TRUE(store.Save());
        }
        SettingsStore reopened(dir.path());
        EXPECT_EQ(reopened.GetString("fresh"), "works");
        // Opening the folder again must find the new database usable. A second moved copy would
        // mean that each start sets the file aside.
        EXPECT_EQ(CorruptCopies(dir.path()).size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    }
}

TEST(SettingsStoreTest, AFullDiskKeepsTheStoredRowsAndTheChangesAndSavesOnceThereIsRoom) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    {
        SettingsStore store(dir.path());
        store.SetInt("level", 4);
        store.SetString("name", "Ada");
        ASSERT_TRUE(store.Save());
    }
    const std::string original = ReadBytes(file);

    // Full at start-up: nothing can be written, not even the shared-memory index.
    LogCapture log;
    // Held by pointer so that the limit can be lifted in mid-test while the same store lives on.
    auto limit = std::make_unique<test::FileSizeLimit>(0);
    SettingsStore store(dir.path());
    EXPECT_FALSE(store.IsPersistent());
    // Being unable to write does not make the store empty: the rows already on disk are still
    // loaded, and only IsPersistent and Save report the trouble.
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(store.saveProblem(), SaveProblem::diskFull);
    store.SetInt("level", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // The notice is handed out once, so the second call returns false although the problem
    // persists.
    EXPECT_TRUE(store.TakeSaveProblemNotice());
    EXPECT_FALSE(store.TakeSaveProblemNotice());
    limit.reset();
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
    EXPECT_TRUE(ReadBytes(file) == original) << "the file was changed while the disk was full";

    // Room again: the next Save writes everything pending.
    EXPECT_TRUE(store.Save());
    // The same object turned persistent during Save, so recovery needs no new store.
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.saveProblem(), SaveProblem::none);
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"level|5", "name|Ada"}));

    // Full while running: the log may not grow.
    store.SetString("big", std::string(40000, 'b'));
    ASSERT_TRUE(store.Save());
    // The limit equals the log's present size, so what is already there stays valid but the next
    // save cannot append to it.
    limit = std::make_unique<test::FileSizeLimit>(fs::file_size(file.string() + "-wal"));
    store.SetInt("level", 6);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.saveProblem(), SaveProblem::diskFull);
    EXPECT_FALSE(store.TakeSaveProblemNotice()) << "the player was told already";
    limit.reset();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'level'"), std::vector<std::string>{"6"});
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), 0);
}

TEST(SettingsStoreTest, AReadOnlyFolderKeepsTheStoredRowsReadable) {
    test::TempDir dir;
    const fs::path data = dir.path() / "data";
    {
        SettingsStore store(data);
        store.SetInt("level", 4);
        ASSERT_TRUE(store.Save());
    }
    // The child may run under another user id, so others need the execute bit on the parent folder
    // to reach the data folder at all.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    // Root writes anywhere: the child gives that up to see the folder as a player would.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped before the user, because a process that has given up root may no
        // longer change its group. This happens in a child since it cannot be undone. Exit code
        // 100 lies outside the failure bits, whose sum is at most 15.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        SettingsStore store(data);
        // Each check sets its own bit, so the exit status can name several failures: 5 would mean
        // that the row was not read and that Save wrote.
        int failures = 0;
        if (store.GetInt("level") != 4) failures |= 1;
        if (store.saveProblem() != SaveProblem::notWritable) failures |= 2;
        store.SetInt("level", 5);
        if (store.Save()) failures |= 4;
        if (store.GetInt("level") != 5) failures |= 8;
        _exit(failures);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Write access comes back before the assertions, so that a failing one cannot leave the folder
    // locked.
    fs::permissions(data, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the row was not read, 2: wrong problem, 4: Save wrote, 8: lost the change";
    EXPECT_TRUE(CorruptCopies(data).empty());
    EXPECT_EQ(SettingsStore(data).GetInt("level"), 4);
}

// The key index of `file` (a store closed cleanly, so every page is in the
// file) points the entry of `key` at a row that does not exist. Only the
// index is wrong, which the check at open does not look at.
void BreakIndexEntry(const fs::path& file, const std::string& key) {
    const std::vector<std::string> root =
        Query(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    const std::vector<std::string> rowid = Query(file, ("SELECT rowid FROM prefs WHERE key = '" + key + "'").c_str());
    ASSERT_EQ(root.size(), 1u);
    ASSERT_EQ(rowid.size(), 1u);
    // Rowids 2 to 127 are stored as one byte, right after the key's text.
    ASSERT_GE(std::stoi(rowid[0]), 2);
    ASSERT_LT(std::stoi(rowid[0]), 127);
    std::string bytes = ReadBytes(file);
    // SQLite counts pages from 1, so root page 3 would begin at byte 8192.
    const std::size_t page = 4096 * (std::stoul(root[0]) - 1);
    // An index entry holds the key's text followed by its rowid. For "gameData" with rowid 3 the
    // search looks for those 8 letters and a byte of 3, and the byte to change lies 8 past the
    // match. The page bound below rejects a match outside the index's root page.
    const std::size_t at = bytes.find(key + static_cast<char>(std::stoi(rowid[0])), page);
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, page + 4096);
    bytes[at + key.size()] = 127;
    WriteBytes(file, bytes);
    // quick_check does not compare index entries with table rows, so it must still pass. Otherwise
    // the damage would be of a kind that can be noticed earlier than intended.
    ASSERT_EQ(Query(file, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
}

TEST(SettingsStoreTest, ASaveThatMeetsADamagedIndexMovesTheFileAsideAndKeepsEveryRow) {
    test::TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    {
        SettingsStore store(dir.path());
        for (const char* key : {"a", "b", "gameData", "z"}) store.SetString(key, std::string("old ") + key);
        store.SetInt("level", 4);
        ASSERT_TRUE(store.Save());
    }
    // Adds a row the store cannot read as an int, to check that it is carried into the new file
    // along with the readable ones.
    Exec(file, "INSERT INTO prefs VALUES ('words', 'int', 'five')");
    BreakIndexEntry(file, "gameData");
    const std::string damaged = ReadBytes(file);

    LogCapture log;
    {
        SettingsStore store(dir.path());
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(CorruptCopies(dir.path()).empty()) << "the open check saw the damage";
        // Changing this key leads through the broken index entry, so the damage comes to light
        // during Save and not at open.
        store.SetString("gameData", "new");
        store.DeleteKey("b");
        // One call has to notice the damage, move the file, carry the rows over and apply the
        // pending changes, and still report success.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.saveProblem(), SaveProblem::none);
        store.SetString("after", "the move");
        EXPECT_TRUE(store.Save());
    }
    const std::vector<fs::path> aside = CorruptCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the damaged file was not kept as it was";
    EXPECT_EQ(log.Count(LogLevel::Warning, aside[0].string()), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(Query(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // The carried rows and the pending changes are merged: "b" stays deleted, "gameData" has its
    // new value, and the rest keep their old ones.
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"a|old a", "after|the move", "gameData|new", "level|4", "words|five",
                                        "z|old z"}));
}

TEST(SettingsStoreTest, WithoutAUsableFolderTheStoreWorksInMemoryAndSaveFails) {
    test::TempDir dir;
    const fs::path blocker = dir.path() / "not a folder";
    WriteBytes(blocker, "keep me");
    LogCapture log;
    // The parent of "data" is a regular file, so the folder cannot be created whatever the user's
    // rights are, even for root.
    SettingsStore store(blocker / "data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error, blocker.string()), 1);

    store.SetInt("score", 10);
    EXPECT_EQ(store.GetInt("score"), 10);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot save"), 1);
    EXPECT_EQ(ReadBytes(blocker), "keep me");
}

TEST(SettingsStoreTest, OpenMovesTheProcessWideStoreBetweenFolders) {
    test::TempDir first;
    test::TempDir second;
    SettingsStore& global = SettingsStore::Instance();
    SettingsStore::Open(first.path());
    global.SetInt("level", 4);
    ASSERT_TRUE(global.Save());

    SettingsStore::Open(second.path());
    // Open points the existing object at another folder instead of replacing it, so references
    // taken earlier stay valid while their contents change.
    EXPECT_EQ(&SettingsStore::Instance(), &global);
    EXPECT_FALSE(global.HasKey("level"));
    EXPECT_EQ(global.DatabasePath(), second.path() / "prefs.db");

    SettingsStore::Open(first.path());
    EXPECT_EQ(global.GetInt("level"), 4);
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    // The old value is copied before the change, because setenv may invalidate the pointer that
    // getenv returned. A null value means that the variable is removed.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvOverride() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The callers pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor must tell apart from one
    // set to an empty string.
    std::optional<std::string> old_;
};

TEST(SettingsStoreTest, TheDataFolderComesFromTheFirstSourceGiven) {
    test::TempDir root;
    const std::string r = root.path().string();
    struct Case {
        std::optional<std::string> cli;
        std::optional<std::string> own;
        std::optional<std::string> xdg;
        std::string expected;
    };
    // Each case drops the strongest remaining source. An empty string counts as not given, and a
    // relative XDG path is passed over. The first two sources are used as they stand, while the
    // XDG and home folders get a subfolder.
    const Case cases[] = {
        {r + "/cli", r + "/own", r + "/xdg", r + "/cli"},
        {std::nullopt, r + "/own", r + "/xdg", r + "/own"},
        {"", r + "/own", r + "/xdg", r + "/own"},
        {std::nullopt, "", r + "/xdg", r + "/xdg/shadowshot"},
        {std::nullopt, std::nullopt, "relative/xdg", r + "/home/.local/share/shadowshot"},
        {std::nullopt, std::nullopt, std::nullopt, r + "/home/.local/share/shadowshot"},
    };
    // Points the last fallback into the temporary folder, so the test creates nothing in the real
    // home directory.
    EnvOverride home("HOME", (r + "/home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvOverride own("SHADOWSHOT_DATA_DIR", c.own ? c.own->c_str() : nullptr);
        EnvOverride xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        fs::path dir = engine::ResolveDataDir(c.cli);
        EXPECT_EQ(dir, fs::path(c.expected));
        // The test creates none of these folders itself, so resolving the path must also have made
        // it.
        EXPECT_TRUE(fs::is_directory(dir));
    }
}

}  // namespace
