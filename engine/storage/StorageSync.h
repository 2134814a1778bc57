#pragma once
// Hands the settings store's committed writes on to the device's own storage
// where the files the program sees are not that storage: in the browser the
// data folder is a copy in memory of what the page keeps in IndexedDB. On the
// desktop a committed transaction is already on the disk.
#include "engine/storage/SettingsStore.h"

namespace engine {

// Called by SettingsStore::Save after every Save that reached its database:
// starts handing the data folder on (in the browser; a hand-over under way
// is followed by one more). Returns what kept the last finished hand-over
// from reaching the storage: none on the desktop.
SaveProblem SyncStorage();

}  // namespace engine
