#pragma once
// One data folder serves one running copy of the game: a copy that shares
// the folder with another would load a record the other keeps changing and
// later write its own older one over it.
//
// Contract: the lock is an exclusive flock on the folder itself (so it works
// in a read-only folder too and leaves no file behind). It is held until the
// object is destroyed or the process ends, however it ends. Locks taken in
// the same process through two objects conflict too.
#include <filesystem>

namespace engine {

class DataFolderLock {
public:
    // Tries to take the lock on `dir` at once, without waiting. A folder that
    // cannot be opened is logged as a warning and counts as not held
    // elsewhere (the settings store then works in memory anyway).
    explicit DataFolderLock(const std::filesystem::path& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when another running copy holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace engine
