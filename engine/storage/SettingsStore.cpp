#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/StorageSync.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.db";
// People and tools read this table; its text is part of the file format.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK(type IN "
    "('string','int','float')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
// SQLite turns a bound NaN into NULL, which the table refuses; NaN is stored
// as this text in a 'float' row instead.
constexpr std::string_view kNaNText = "NaN";
constexpr int kBusyTimeoutMs = 2000;

using Value = std::variant<std::string, std::int32_t, float>;

struct SqlError {
    int code;
    int systemError;  // errno of the failed system call, or 0
    std::string message;
};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// The errno of the system call behind an I/O error. SQLite keeps it for the
// connection only for some calls; the files (database, then log) keep their last.
int SystemError(sqlite3* db, int code) {
    if (!db) return 0;
    int error = sqlite3_system_errno(db);
    if (error != 0 || (code & 0xff) != SQLITE_IOERR) return error;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    sqlite3_file* log = nullptr;
    if (error == 0 && sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    return error;
}

[[noreturn]] void Fail(sqlite3* db, int code) {
    throw SqlError{code, SystemError(db, code),
                   fmt::format("{} (code {})", db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code)};
}

StmtHandle Prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    StmtHandle stmt(raw);
    if (rc != SQLITE_OK) Fail(db, rc);
    return stmt;
}

void Exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc);
}

// Steps once; true when a row is ready, false when done.
bool Step(sqlite3* db, sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db, rc);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The first text column of a one-row statement, or "" when it yields no row.
std::string QueryText(sqlite3* db, const char* sql) {
    StmtHandle stmt = Prepare(db, sql);
    return Step(db, stmt.get()) ? ColumnText(stmt.get(), 0) : std::string();
}

// Schema text compared without regard to spacing or letter case, so a table
// recreated by hand in the same shape is accepted.
std::string NormalizeSql(std::string_view sql) {
    std::string out;
    for (char c : sql) {
        if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The failures that prove the file itself damaged. Every other failure (a
// full disk, a read-only folder, an I/O error, a lock) leaves it where it is.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

SaveProblem ProblemOf(const SqlError& e) {
    const int code = e.code & 0xff;
    if (code == SQLITE_FULL || e.systemError == ENOSPC || e.systemError == EDQUOT || e.systemError == EFBIG) {
        return SaveProblem::diskFull;
    }
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || e.systemError == EACCES ||
        e.systemError == EROFS || e.systemError == EPERM) {
        return SaveProblem::notWritable;
    }
    return SaveProblem::failing;
}

using ValueMap = std::map<std::string, Value, std::less<>>;

using KeySet = std::set<std::string, std::less<>>;

// Reads every row. Rows whose value does not fit their type are left on disk
// untouched, listed in `unreadable` and reported once.
ValueMap LoadAll(sqlite3* db, const fs::path& file, KeySet& unreadable) {
    ValueMap values;
    StmtHandle stmt = Prepare(db, "SELECT key, type, value FROM prefs");
    int skipped = 0;
    std::string firstSkipped;
    while (Step(db, stmt.get())) {
        std::string key = ColumnText(stmt.get(), 0);
        std::string type = ColumnText(stmt.get(), 1);
        int storage = sqlite3_column_type(stmt.get(), 2);
        std::optional<Value> value;
        if (type == "string" && storage == SQLITE_TEXT) {
            value = ColumnText(stmt.get(), 2);
        } else if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(stmt.get(), 2);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                value = static_cast<std::int32_t>(v);
            }
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            double v = sqlite3_column_double(stmt.get(), 2);
            constexpr double kMax = std::numeric_limits<float>::max();
            if (std::isnan(v) || std::abs(v) <= kMax) {
                value = static_cast<float>(v);
            } else {
                value = v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
            }
        } else if (type == "float" && storage == SQLITE_TEXT && ColumnText(stmt.get(), 2) == kNaNText) {
            value = std::numeric_limits<float>::quiet_NaN();
        }
        if (value) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            if (skipped++ == 0) firstSkipped = key;
            unreadable.insert(std::move(key));
        }
    }
    if (skipped > 0) {
        Log::Warning(fmt::format(
            "Settings store '{}': ignored {} row(s) whose value does not match their type (first: key '{}'); "
            "they are left in the file, under a key ending in '.unread-<date>-<time>' once their own key is "
            "written",
            file.string(), skipped, firstSkipped));
    }
    return values;
}

enum class OpenFailure { None, Damaged, Blocked };

struct OpenResult {
    DbHandle db;
    StmtHandle upsert;
    StmtHandle remove;
    ValueMap values;
    KeySet unreadable;
    OpenFailure failure = OpenFailure::None;
    std::string reason;
    SaveProblem problem = SaveProblem::none;  // when Blocked
    bool loaded = false;                      // `values` hold the file's rows
};

// Opens `file` (creating it when absent), checks it, loads it and prepares
// the writes. Never throws. On Damaged the file has not been changed; on
// Blocked it is sound as far as is known but cannot be written now (the rows
// may have been loaded all the same: see `loaded`).
OpenResult TryOpen(const fs::path& file) {
    OpenResult result;
    if (std::error_code ec; fs::is_directory(file, ec)) {
        result.failure = OpenFailure::Damaged;
        result.reason = "a folder is in its place";
        return result;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    result.db.reset(raw);
    try {
        if (rc != SQLITE_OK) Fail(raw, rc);
        sqlite3* db = raw;
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        std::string check = QueryText(db, "PRAGMA quick_check");
        if (check != "ok") {
            result.failure = OpenFailure::Damaged;
            result.reason = fmt::format("integrity check failed: {}", check);
            return result;
        }
        std::string sql = QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
        bool needTable = false;
        if (sql.empty()) {
            if (QueryText(db, "SELECT count(*) FROM sqlite_schema") != "0") {
                result.failure = OpenFailure::Damaged;
                result.reason = "the database holds no 'prefs' table";
                return result;
            }
            needTable = true;
        } else if (NormalizeSql(sql) != NormalizeSql(kCreateTable)) {
            result.failure = OpenFailure::Damaged;
            result.reason = fmt::format("the 'prefs' table has another shape: {}", sql);
            return result;
        }
        if (sqlite3_db_readonly(db, "main") == 1) {
            if (!needTable) result.values = LoadAll(db, file, result.unreadable);
            result.loaded = true;
            result.failure = OpenFailure::Blocked;
            result.problem = SaveProblem::notWritable;
            result.reason = "the file is read-only";
            return result;
        }
        std::string mode = QueryText(db, "PRAGMA journal_mode=WAL");
        if (mode != "wal") {
            Log::Warning(fmt::format("Settings store '{}': write-ahead logging is unavailable here, using '{}' mode",
                                     file.string(), mode));
        }
        Exec(db, "PRAGMA synchronous=NORMAL");
        if (needTable) Exec(db, kCreateTable);
        result.values = LoadAll(db, file, result.unreadable);
        result.loaded = true;
        result.upsert = Prepare(db, kUpsert, SQLITE_PREPARE_PERSISTENT);
        result.remove = Prepare(db, kDelete, SQLITE_PREPARE_PERSISTENT);
    } catch (const SqlError& e) {
        result.upsert.reset();
        result.remove.reset();
        result.failure = IsDamage(e.code) ? OpenFailure::Damaged : OpenFailure::Blocked;
        result.problem = ProblemOf(e);
        result.reason = e.message;
    }
    return result;
}

// Closes a connection to a file that is about to be moved aside without
// letting SQLite checkpoint into it or remove its write-ahead log.
void CloseUntouched(DbHandle& db) {
    if (!db) return;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int persist = 1;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    db.reset();
}

// Renames `file` and its companions to `<file>.corrupt-<timestamp>[-wal|-shm|-journal]`.
// Returns the new path of the database, or nullopt (with `error` set) when
// the database itself could not be moved.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::string base = fmt::format("{}.corrupt-{:%Y%m%d-%H%M%S}", file.string(), fmt::localtime(now));
    auto exists = [](const fs::path& p) {
        std::error_code ec;
        return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
    };
    std::string target = base;
    for (int n = 1; exists(target) || exists(target + "-wal") || exists(target + "-shm"); ++n) {
        target = fmt::format("{}-{}", base, n);
    }
    std::error_code ec;
    if (exists(file)) {
        fs::rename(file, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = file.string() + suffix;
        if (!exists(companion)) continue;
        fs::rename(companion, target + suffix, ec);
        if (ec) {
            Log::Warning(fmt::format("Settings store: could not move '{}' to '{}{}': {}", companion.string(), target,
                                     suffix, ec.message()));
        }
    }
    return fs::path(target);
}

// A file name as an SQLite URI path (RFC 3986 percent-encoding).
std::string UriPath(const fs::path& file) {
    std::string out = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

// Runs `read` on a connection to `file` that writes nothing to it, first with
// the write-ahead index kept in private memory (no -shm file is needed, so a
// full disk does not stop it), then, when no log is waiting, as an unchanging
// file (no -wal file is needed either, so a read-only folder does not stop
// it). False when neither could read.
template <class Read>
bool ReadUntouched(const fs::path& file, Read&& read) {
    std::error_code ec;
    const fs::path wal = file.string() + "-wal";
    const bool logWaiting = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
    for (bool immutable : {false, true}) {
        if (immutable && logWaiting) break;
        sqlite3* raw = nullptr;
        int rc = immutable ? sqlite3_open_v2((UriPath(file) + "?immutable=1").c_str(), &raw,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        DbHandle db(raw);
        if (rc != SQLITE_OK) continue;
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        try {
            if (!immutable) Exec(raw, "PRAGMA locking_mode=EXCLUSIVE");
            read(raw);
            CloseUntouched(db);
            return true;
        } catch (const SqlError&) {
            CloseUntouched(db);
        }
    }
    return false;
}

// The rows of a sound file that could not be opened for writing (with the
// keys of those that do not read in `unreadable`), or nullopt when they
// cannot be read.
std::optional<ValueMap> ReadRowsUntouched(const fs::path& file, KeySet& unreadable) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return ValueMap{};
    ValueMap values;
    if (!ReadUntouched(file, [&](sqlite3* db) { values = LoadAll(db, file, unreadable); })) return std::nullopt;
    return values;
}

// Copies every row of the damaged `from` that can still be read, as stored,
// into `to` in one transaction; reading stops at the first damaged page.
// Returns the number copied. Throws SqlError when `to` cannot be written.
int CopyReadableRows(const fs::path& from, sqlite3* to) {
    Exec(to, "BEGIN IMMEDIATE");
    StmtHandle insert = Prepare(to, "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    int copied = 0;
    ReadUntouched(from, [&](sqlite3* db) {
        StmtHandle rows = Prepare(db, "SELECT key, type, value FROM prefs");
        while (Step(db, rows.get())) {
            sqlite3_reset(insert.get());
            for (int column = 0; column < 3; ++column) {
                int rc = sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(rows.get(), column));
                if (rc != SQLITE_OK) Fail(to, rc);
            }
            int rc = sqlite3_step(insert.get());
            if (rc != SQLITE_DONE) Fail(to, rc);
            copied += sqlite3_changes(to);
        }
    });
    insert.reset();
    Exec(to, "COMMIT");
    return copied;
}

// Everything a store holds; replaced as a whole when the store is reopened.
struct StoreState {
    DbHandle db;
    StmtHandle upsert;
    StmtHandle remove;
    fs::path file;
    // Why there is no database, for the message of a failed Save.
    std::string memoryReason = "no data folder was opened";
    // A sound database that could not be written when last tried; each Save
    // tries it again.
    fs::path retryFile;
    ValueMap values;
    // Keys of rows on disk that could not be read; never overwritten or deleted.
    KeySet unreadable;
    KeySet dirty;
    bool failureLogged = false;
    SaveProblem problem = SaveProblem::none;
    bool problemTold = false;
    bool syncFailureLogged = false;
};

// A key for keeping a value of `key` aside that no value or unreadable row
// uses: "<key>.unread-<date>-<time>", with "-2", "-3"... when taken.
std::string FreeAsideKey(const StoreState& state, std::string_view key) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string base = fmt::format("{}.unread-{:%Y%m%d-%H%M%S}", key, fmt::localtime(now));
    std::string aside = base;
    for (int n = 2; state.values.contains(aside) || state.unreadable.contains(aside); ++n)
        aside = fmt::format("{}-{}", base, n);
    return aside;
}

// Makes `opened` (which opened without failure) the store's database.
void Install(StoreState& state, OpenResult& opened, const fs::path& file) {
    state.db = std::move(opened.db);
    state.upsert = std::move(opened.upsert);
    state.remove = std::move(opened.remove);
    state.file = file;
    state.retryFile.clear();
}

void GoToMemory(StoreState& state, std::string reason) {
    state.memoryReason = std::move(reason);
    Log::Error(fmt::format("Settings store: {}; settings are kept in memory only", state.memoryReason));
}

// Keeps a sound file that cannot be written now for later saves. False when
// its rows could not be read: nothing may then be written over it.
bool KeepForRetry(StoreState& state, const fs::path& file, OpenResult& opened) {
    CloseUntouched(opened.db);
    state.problem = opened.problem;
    std::optional<ValueMap> rows = opened.loaded ? std::optional<ValueMap>(std::move(opened.values))
                                                 : ReadRowsUntouched(file, opened.unreadable);
    if (!rows) {
        GoToMemory(state, fmt::format("'{}' cannot be used ({}) and its rows cannot be read; it is left as it is",
                                      file.string(), opened.reason));
        return false;
    }
    state.values = std::move(*rows);
    state.unreadable = std::move(opened.unreadable);
    state.retryFile = file;
    state.memoryReason = fmt::format("'{}' cannot be written: {}", file.string(), opened.reason);
    Log::Error(fmt::format("Settings store: {}; settings are kept in memory and saved as soon as it can be written",
                           state.memoryReason));
    return true;
}

StoreState OpenState(const fs::path& dataDir) {
    StoreState state;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) {
        state.problem = SaveProblem::notWritable;
        GoToMemory(state, fmt::format("the data folder '{}' cannot be created: {}", dataDir.string(),
                                      ec ? ec.message() : std::string("a file of that name exists")));
        return state;
    }
    fs::path file = dataDir / kFileName;
    OpenResult opened = TryOpen(file);
    if (opened.failure == OpenFailure::Damaged) {
        CloseUntouched(opened.db);
        std::string moveError;
        std::optional<fs::path> aside = MoveAside(file, moveError);
        if (!aside) {
            state.problem = SaveProblem::notWritable;
            GoToMemory(state, fmt::format("'{}' is damaged ({}) and could not be moved aside: {}", file.string(),
                                          opened.reason, moveError));
            return state;
        }
        Log::Warning(fmt::format("Settings store: '{}' is damaged ({}); moved it to '{}' and started a fresh store",
                                 file.string(), opened.reason, aside->string()));
        opened = TryOpen(file);
    }
    switch (opened.failure) {
        case OpenFailure::None:
            state.values = std::move(opened.values);
            state.unreadable = std::move(opened.unreadable);
            Install(state, opened, file);
            break;
        case OpenFailure::Blocked: KeepForRetry(state, file, opened); break;
        case OpenFailure::Damaged:
            CloseUntouched(opened.db);
            state.problem = SaveProblem::failing;
            GoToMemory(state, fmt::format("the fresh '{}' cannot be used: {}", file.string(), opened.reason));
            break;
    }
    return state;
}

void BindValue(sqlite3* db, sqlite3_stmt* stmt, const Value& value) {
    int rc = SQLITE_OK;
    if (const auto* text = std::get_if<std::string>(&value)) {
        rc = sqlite3_bind_text64(stmt, 2, "string", 6, SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text64(stmt, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
        rc = sqlite3_bind_text64(stmt, 2, "int", 3, SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *number);
    } else {
        float f = std::get<float>(value);
        rc = sqlite3_bind_text64(stmt, 2, "float", 5, SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK) {
            rc = std::isnan(f) ? sqlite3_bind_text64(stmt, 3, kNaNText.data(), kNaNText.size(), SQLITE_STATIC, SQLITE_UTF8)
                               : sqlite3_bind_double(stmt, 3, f);
        }
    }
    if (rc != SQLITE_OK) Fail(db, rc);
}

void RunKeyed(sqlite3* db, sqlite3_stmt* stmt, const std::string& key, const Value* value) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(db, rc);
    if (value) BindValue(db, stmt, *value);
    Step(db, stmt);
    sqlite3_reset(stmt);
}

void RenameRow(sqlite3* db, const std::string& key, const std::string& newKey) {
    StmtHandle stmt = Prepare(db, "UPDATE prefs SET key = ?2 WHERE key = ?1");
    int rc = sqlite3_bind_text64(stmt.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text64(stmt.get(), 2, newKey.data(), newKey.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(db, rc);
    Step(db, stmt.get());
}

// Writes every pending change in one transaction; a row that could not be
// read moves to a key of its own before its key is written. Throws SqlError,
// after rolling back, when it could not.
void WritePending(StoreState& state) {
    sqlite3* db = state.db.get();
    std::vector<std::pair<std::string, std::string>> keptAside;
    for (const std::string& key : state.dirty)
        if (state.unreadable.contains(key)) keptAside.emplace_back(key, FreeAsideKey(state, key));
    try {
        Exec(db, "BEGIN IMMEDIATE");
        for (const auto& [key, aside] : keptAside) RenameRow(db, key, aside);
        for (const std::string& key : state.dirty) {
            auto it = state.values.find(key);
            if (it != state.values.end()) {
                RunKeyed(db, state.upsert.get(), key, &it->second);
            } else {
                RunKeyed(db, state.remove.get(), key, nullptr);
            }
        }
        Exec(db, "COMMIT");
    } catch (const SqlError&) {
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    state.dirty.clear();
    for (auto& [key, aside] : keptAside) {
        Log::Warning(fmt::format("Settings store '{}': the row of key '{}' that could not be read is kept under key '{}'",
                                 state.file.string(), key, aside));
        state.unreadable.erase(key);
        state.unreadable.insert(std::move(aside));
    }
    state.failureLogged = false;
    state.problem = SaveProblem::none;
}

// The store's database `state.file` is damaged: moves it aside, starts a
// fresh one with every row that can still be read and marks every value in
// memory pending, so the next WritePending puts the whole store back. False
// (the store then works in memory) when that could not be done.
bool Rebuild(StoreState& state, const std::string& reason) {
    const fs::path file = std::exchange(state.file, fs::path());
    state.upsert.reset();
    state.remove.reset();
    CloseUntouched(state.db);
    std::string moveError;
    std::optional<fs::path> aside = MoveAside(file, moveError);
    if (!aside) {
        GoToMemory(state, fmt::format("'{}' is damaged ({}) and could not be moved aside: {}", file.string(), reason,
                                      moveError));
        return false;
    }
    OpenResult fresh = TryOpen(file);
    int copied = 0;
    try {
        if (fresh.failure != OpenFailure::None) throw SqlError{SQLITE_CANTOPEN, 0, fresh.reason};
        copied = CopyReadableRows(*aside, fresh.db.get());
    } catch (const SqlError& e) {
        CloseUntouched(fresh.db);
        GoToMemory(state, fmt::format("'{}' was damaged ({}) and moved to '{}', but a fresh store cannot be used: {}",
                                      file.string(), reason, aside->string(), e.message));
        return false;
    }
    Install(state, fresh, file);
    for (const auto& entry : state.values) state.dirty.insert(entry.first);
    Log::Warning(fmt::format("Settings store: '{}' is damaged ({}); moved it to '{}' and copied its {} readable "
                             "row(s) into a fresh store",
                             file.string(), reason, aside->string(), copied));
    return true;
}

// Tries again the sound database that could not be written before.
void Reconnect(StoreState& state) {
    const fs::path file = state.retryFile;
    OpenResult opened = TryOpen(file);
    switch (opened.failure) {
        case OpenFailure::None:
            // Its rows are those read at open: this is the only copy using the folder.
            Install(state, opened, file);
            Log::Info(fmt::format("Settings store: '{}' can be written again", file.string()));
            break;
        case OpenFailure::Damaged:
            state.db = std::move(opened.db);
            state.file = file;
            state.retryFile.clear();
            Rebuild(state, opened.reason);
            break;
        case OpenFailure::Blocked:
            CloseUntouched(opened.db);
            state.problem = opened.problem;
            state.memoryReason = fmt::format("'{}' cannot be written: {}", file.string(), opened.reason);
            break;
    }
}

template <class T>
T GetAs(const ValueMap& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

struct SettingsStore::Impl {
    mutable std::mutex mutex;
    StoreState state;
};

fs::path ResolveDataDir(std::optional<std::string> cliDir) {
    auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    };
    fs::path dir;
    if (cliDir && !cliDir->empty()) {
        dir = *cliDir;
    } else if (std::string own = env("SHADOWSHOT_DATA_DIR"); !own.empty()) {
        dir = own;
    } else if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
        dir = fs::path(xdg) / "shadowshot";
    } else {
        std::string home = env("HOME");
        if (home.empty()) {
            if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
        }
        if (home.empty()) {
            std::error_code ec;
            home = fs::current_path(ec).string();
            Log::Warning(fmt::format("No home folder is known; keeping player data under '{}'", home));
        }
        dir = fs::path(home) / ".local" / "share" / "shadowshot";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error(fmt::format("Cannot create the data folder '{}': {}", dir.string(), ec.message()));
    return dir;
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}

SettingsStore::SettingsStore(const fs::path& dataDir) : impl_(std::make_unique<Impl>()) {
    impl_->state = OpenState(dataDir);
}

SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::Instance() {
    static SettingsStore instance;
    return instance;
}

void SettingsStore::Open(const fs::path& dataDir) {
    StoreState fresh = OpenState(dataDir);
    SettingsStore& store = Instance();
    {
        std::lock_guard lock(store.impl_->mutex);
        std::swap(store.impl_->state, fresh);
    }
    // `fresh` now holds the previous state; its database closes here, outside the lock.
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->state.values.insert_or_assign(std::string(key), Value(std::string(value)));
    impl_->state.dirty.emplace(key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    return GetAs<std::string>(impl_->state.values, key, std::string(defaultValue));
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(impl_->mutex);
    impl_->state.values.insert_or_assign(std::string(key), Value(value));
    impl_->state.dirty.emplace(key);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    return GetAs<std::int32_t>(impl_->state.values, key, defaultValue);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    impl_->state.values.insert_or_assign(std::string(key), Value(value));
    impl_->state.dirty.emplace(key);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    return GetAs<float>(impl_->state.values, key, defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state.values.find(key) != impl_->state.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    auto it = state.values.find(key);
    if (it == state.values.end()) return;
    state.values.erase(it);
    state.dirty.emplace(key);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    // Key by key, so that the rows that could not be read stay in the file.
    for (const auto& entry : state.values) state.dirty.insert(entry.first);
    state.values.clear();
}

std::string SettingsStore::SetAside(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    std::string aside = FreeAsideKey(state, key);
    state.values.insert_or_assign(aside, Value(std::string(value)));
    state.dirty.insert(aside);
    return aside;
}

namespace {

// A Save has reached the database: whether it is kept now depends on the
// device's storage (StorageSync.h). False, with the problem set, when its
// last hand-over failed; the next Save hands everything on again.
bool Synced(StoreState& state) {
    const SaveProblem problem = SyncStorage();
    if (problem == SaveProblem::none) {
        state.syncFailureLogged = false;
        return true;
    }
    state.problem = problem;
    if (!state.syncFailureLogged) {
        Log::Error(fmt::format("Settings store: '{}' does not reach the device's storage ({}); saving goes on trying",
                               state.file.string(), problem == SaveProblem::diskFull ? "it is full" : "it is blocked"));
        state.syncFailureLogged = true;
    }
    return false;
}

}  // namespace

bool SettingsStore::Save() {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    if (!state.db && !state.retryFile.empty()) Reconnect(state);
    if (!state.db) {
        if (!state.failureLogged) {
            Log::Error(fmt::format("Settings store: cannot save, {}; settings are kept in memory only",
                                   state.memoryReason));
            state.failureLogged = true;
        }
        return false;
    }
    if (state.dirty.empty()) return Synced(state);
    for (bool rebuilt = false;; rebuilt = true) {
        try {
            WritePending(state);
            return Synced(state);
        } catch (const SqlError& e) {
            if (!rebuilt && IsDamage(e.code) && Rebuild(state, e.message)) continue;
            state.problem = ProblemOf(e);
            if (!state.failureLogged) {
                Log::Error(fmt::format("Settings store: saving to '{}' failed: {}; the changes stay in memory",
                                       state.file.string(), e.message));
                state.failureLogged = true;
            }
            return false;
        }
    }
}

SaveProblem SettingsStore::saveProblem() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state.problem;
}

bool SettingsStore::TakeSaveProblemNotice() {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    if (state.problem == SaveProblem::none || state.problemTold) return false;
    state.problemTold = true;
    return true;
}

bool SettingsStore::IsPersistent() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state.db != nullptr;
}

fs::path SettingsStore::DatabasePath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->state.file;
}

}  // namespace engine
