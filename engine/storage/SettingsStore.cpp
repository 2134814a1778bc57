#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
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

[[noreturn]] void Fail(sqlite3* db, int code) {
    throw SqlError{code, fmt::format("{} (code {})", db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code)};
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

// Failures that say nothing about the file itself (another process holds a
// lock, memory ran out): the file is left where it is.
bool IsTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT: return true;
        default: return false;
    }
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

enum class OpenFailure { None, Transient, Unusable, ReadOnly };

struct OpenResult {
    DbHandle db;
    ValueMap values;
    KeySet unreadable;
    OpenFailure failure = OpenFailure::None;
    std::string reason;
};

// Opens `file` (creating it when absent), checks it and loads it. Never
// throws. On Unusable the file has not been changed; on ReadOnly the values
// were loaded but nothing can be written.
OpenResult TryOpen(const fs::path& file) {
    OpenResult result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    result.db.reset(raw);
    try {
        if (rc != SQLITE_OK) Fail(raw, rc);
        sqlite3* db = raw;
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        std::string check = QueryText(db, "PRAGMA quick_check");
        if (check != "ok") {
            result.failure = OpenFailure::Unusable;
            result.reason = fmt::format("integrity check failed: {}", check);
            return result;
        }
        std::string sql = QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
        bool needTable = false;
        if (sql.empty()) {
            if (QueryText(db, "SELECT count(*) FROM sqlite_schema") != "0") {
                result.failure = OpenFailure::Unusable;
                result.reason = "the database holds no 'prefs' table";
                return result;
            }
            needTable = true;
        } else if (NormalizeSql(sql) != NormalizeSql(kCreateTable)) {
            result.failure = OpenFailure::Unusable;
            result.reason = fmt::format("the 'prefs' table has another shape: {}", sql);
            return result;
        }
        if (sqlite3_db_readonly(db, "main") == 1) {
            if (!needTable) result.values = LoadAll(db, file, result.unreadable);
            result.failure = OpenFailure::ReadOnly;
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
    } catch (const SqlError& e) {
        result.failure = IsTransient(e.code) ? OpenFailure::Transient : OpenFailure::Unusable;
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

// Everything a store holds; replaced as a whole when the store is reopened.
struct StoreState {
    DbHandle db;
    StmtHandle upsert;
    StmtHandle remove;
    fs::path file;
    // Why there is no database, for the message of a failed Save.
    std::string memoryReason = "no data folder was opened";
    ValueMap values;
    // Keys of rows on disk that could not be read; never overwritten or deleted.
    KeySet unreadable;
    KeySet dirty;
    bool failureLogged = false;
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

StoreState OpenState(const fs::path& dataDir) {
    StoreState state;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) {
        state.memoryReason =
            fmt::format("the data folder '{}' cannot be created: {}", dataDir.string(),
                        ec ? ec.message() : std::string("a file of that name exists"));
        Log::Error(fmt::format("Settings store: {}; settings are kept in memory only", state.memoryReason));
        return state;
    }
    fs::path file = dataDir / kFileName;
    OpenResult opened = TryOpen(file);
    if (opened.failure == OpenFailure::Unusable) {
        CloseUntouched(opened.db);
        std::string moveError;
        std::optional<fs::path> aside = MoveAside(file, moveError);
        if (!aside) {
            state.memoryReason = fmt::format("'{}' is unusable ({}) and could not be moved aside: {}", file.string(),
                                             opened.reason, moveError);
            Log::Error(fmt::format("Settings store: {}; settings are kept in memory only", state.memoryReason));
            return state;
        }
        Log::Warning(fmt::format("Settings store: '{}' is unusable ({}); moved it to '{}' and started a fresh store",
                                 file.string(), opened.reason, aside->string()));
        opened = TryOpen(file);
    }
    switch (opened.failure) {
        case OpenFailure::None: break;
        case OpenFailure::ReadOnly:
            state.values = std::move(opened.values);
            state.unreadable = std::move(opened.unreadable);
            [[fallthrough]];
        default:
            state.memoryReason = fmt::format("'{}' cannot be used: {}", file.string(), opened.reason);
            Log::Error(fmt::format("Settings store: {}; settings are kept in memory only", state.memoryReason));
            return state;
    }
    try {
        state.upsert = Prepare(opened.db.get(), kUpsert, SQLITE_PREPARE_PERSISTENT);
        state.remove = Prepare(opened.db.get(), kDelete, SQLITE_PREPARE_PERSISTENT);
    } catch (const SqlError& e) {
        state.memoryReason = fmt::format("'{}' cannot be used: {}", file.string(), e.message);
        Log::Error(fmt::format("Settings store: {}; settings are kept in memory only", state.memoryReason));
        state.values = std::move(opened.values);
        state.unreadable = std::move(opened.unreadable);
        return state;
    }
    state.db = std::move(opened.db);
    state.values = std::move(opened.values);
    state.unreadable = std::move(opened.unreadable);
    state.file = std::move(file);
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

bool SettingsStore::Save() {
    std::lock_guard lock(impl_->mutex);
    auto& state = impl_->state;
    if (!state.db) {
        if (!state.failureLogged) {
            Log::Error(fmt::format("Settings store: cannot save, {}; settings are kept in memory only",
                                   state.memoryReason));
            state.failureLogged = true;
        }
        return false;
    }
    if (state.dirty.empty()) return true;
    sqlite3* db = state.db.get();
    // A row that could not be read moves to a key of its own before its key is written.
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
    } catch (const SqlError& e) {
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!state.failureLogged) {
            Log::Error(fmt::format("Settings store: saving to '{}' failed: {}; the changes stay in memory",
                                   state.file.string(), e.message));
            state.failureLogged = true;
        }
        return false;
    }
    state.dirty.clear();
    for (auto& [key, aside] : keptAside) {
        Log::Warning(fmt::format("Settings store '{}': the row of key '{}' that could not be read is kept under key '{}'",
                                 state.file.string(), key, aside));
        state.unreadable.erase(key);
        state.unreadable.insert(std::move(aside));
    }
    state.failureLogged = false;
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
