#pragma once
// The game's key-value settings: text, 32-bit integers and 32-bit floats by
// key, kept in one SQLite database `prefs.db` in the data folder.
//
// Contract:
// - Every read is served from memory; the whole table is loaded at open.
// - Set/Delete change memory only. Save() writes every change made since the
//   last successful Save in one transaction; a Save that returned true
//   survives the process being killed at any moment afterwards. Changes that
//   were never saved are dropped when the store is closed or reopened.
// - Getting a key stored with another type returns the default.
// - A row whose value does not fit its type is not read and never deleted or
//   overwritten: when its key is written, the row first moves to a key of its
//   own, "<key>.unread-<date>-<time>".
// - A database that cannot be opened, fails its integrity check or has a
//   table of another shape is renamed to `prefs.db.corrupt-<timestamp>`
//   (its -wal/-shm files move along under matching names), a warning names
//   the new path and a fresh store starts. Nothing is ever deleted.
// - When no database can be used at all, the store keeps working in memory:
//   reads and writes work, Save() returns false and logs once.
// - All members are safe to call from any thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder for the player's data: `cliDir` (the --data-dir value) if given,
// else $SHADOWSHOT_DATA_DIR, else $XDG_DATA_HOME/shadowshot, else
// ~/.local/share/shadowshot. Empty values count as unset. The folder is
// created; if that fails an error is logged and the path is still returned
// (the settings store then works in memory).
std::filesystem::path ResolveDataDir(std::optional<std::string> cliDir);

class SettingsStore {
public:
    // A store that lives in memory only (Save returns false).
    SettingsStore();
    // Opens (or creates) `dataDir`/prefs.db; see the contract above for the
    // recovery rules. Never throws for a bad folder or database.
    explicit SettingsStore(const std::filesystem::path& dataDir);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process-wide store. Before any Open it works in memory only. The
    // reference stays valid for the life of the process, across Open calls.
    static SettingsStore& Instance();
    // (Re)opens the process-wide store at `dataDir`. Unsaved changes of the
    // previous folder are dropped.
    static void Open(const std::filesystem::path& dataDir);

    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // NaN and infinities are kept too.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;

    // Keeps `value` under a new key "<key>.unread-<YYYYMMDD-HHMMSS>" (with
    // "-2", "-3"... when that is taken), where a person can find it, and
    // returns that key. Written by the next Save like any other value.
    std::string SetAside(std::string_view key, std::string_view value);

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Removes every key that was read or set (saved by the next Save). Meant for tests.
    void DeleteAll();

    // Writes the pending changes in one transaction. Returns false (and logs
    // an error once per run of failures) when nothing could be written; the
    // changes then stay pending in memory for the next Save.
    bool Save();

    // True when the store is backed by a database file.
    bool IsPersistent() const;
    // The database file, or an empty path when working in memory.
    std::filesystem::path DatabasePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
