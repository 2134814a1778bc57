/*
 * Takes a non-blocking exclusive lock on a folder and keeps the descriptor open for as long as the
 * lock is held.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& dir) {
    fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        Log::Warning(fmt::format("Cannot lock the data folder '{}': {}", dir.string(), std::strerror(errno)));
        return;
    }
    int rc;
    // A signal can interrupt the call, which says nothing about the lock, so it is tried again.
    do {
        rc = flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return;
    // Only this error means another holder; other failures are logged and leave the flag false.
    if (errno == EWOULDBLOCK) {
        heldElsewhere_ = true;
    } else {
        Log::Warning(fmt::format("Cannot lock the data folder '{}': {}", dir.string(), std::strerror(errno)));
    }
    close(fd_);
    // The -1 keeps the destructor from closing the descriptor twice.
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
