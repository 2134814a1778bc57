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
// - Only a database that is really damaged (not a database, fails its
//   integrity check, malformed, a table of another shape, a folder in its
//   place) is renamed to `prefs.db.corrupt-<timestamp>` (its -wal/-shm files
//   move along under matching names); a warning names the new path and a
//   fresh store starts. Nothing is ever deleted.
// - A database that is sound but cannot be written now (full disk, read-only
//   folder or file, I/O error, locked) stays where it is: its rows are read
//   if at all possible and the store works in memory; every later Save tries
//   the file again and writes everything pending once it can. When its rows
//   could not be read, nothing is written over it in this run.
// - A Save that finds the database malformed (damage the open check cannot
//   see) moves it aside as above, copies every row it can still read into a
//   fresh store and writes the pending changes there.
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

// What keeps saves from reaching the disk.
enum class SaveProblem {
    none,         // saves reach the disk (or none has failed yet)
    diskFull,     // no space left, or the file may grow no further
    notWritable,  // the folder or the file cannot be written
    failing,      // any other failure to write
};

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

    // Why writes do not reach the disk: set by a failed open or Save, back to
    // none after a Save that wrote.
    SaveProblem saveProblem() const;
    // True the first time it is called while saveProblem() is not none; false
    // ever after for this opened store, so the player is told once a run.
    bool TakeSaveProblemNotice();

    // True when the store is backed by a database file.
    bool IsPersistent() const;
    // The database file, or an empty path when working in memory.
    std::filesystem::path DatabasePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
