#pragma once
// The browser build's data folder: a folder of the in-memory file system
// whose files the page keeps in IndexedDB, so that a reload finds them. Load
// brings the kept files in; SyncStorage (StorageSync.h) writes them back
// after every save. A full storage counts as a full disk, a blocked or
// missing one as a folder that cannot be written: the settings store then
// follows its usual rules (plays on, tells once, tries again at every save).
#include <filesystem>

namespace engine::BrowserStorage {

// Starts bringing in the kept files of `dir` (made if missing). Call once, before the store opens.
void Load(const std::filesystem::path& dir);
// True once the kept files are in (or it is known that none can be).
bool Loaded();

}  // namespace engine::BrowserStorage
