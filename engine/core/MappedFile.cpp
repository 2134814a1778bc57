/*
 * Gives a file's bytes either from a private read-only mapping or from a string in memory. mapped_
 * tells which: when it is null, read_ holds the content. Open, Assign and move assignment first
 * call Close, so an object holds at most one mapping and unmaps it once.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/FileText.h"

namespace engine {

MappedFile::~MappedFile() { Close(); }

// The source is left with a null mapping, so its destructor does not unmap what this object now
// owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      read_(std::move(other.read_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Close();
        mapped_ = std::exchange(other.mapped_, nullptr);
        size_ = std::exchange(other.size_, 0);
        read_ = std::move(other.read_);
    }
    return *this;
}

void MappedFile::Close() {
    // munmap needs the length, so size_ is reset afterwards.
    if (mapped_) munmap(const_cast<char*>(mapped_), size_);
    mapped_ = nullptr;
    size_ = 0;
    read_.clear();
}

void MappedFile::ReleaseResident() const {
    // The mapping is private and never written: dropping its pages loses nothing.
    if (mapped_) madvise(const_cast<char*>(mapped_), size_, MADV_DONTNEED);
}

void MappedFile::Assign(std::string text) {
    Close();
    read_ = std::move(text);
}

bool MappedFile::Open(const std::filesystem::path& path, std::size_t maxBytes, std::size_t maxReadBytes,
                      std::string& error) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot open '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    // Empty files count as not regular here, because mmap refuses a length of zero.
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    if (regular && static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        error = fmt::format("'{}' is larger than {} bytes", path.string(), maxBytes);
        return false;
    }
    void* mapped = regular ? mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0)
                           : MAP_FAILED;
    ::close(fd);
    // Also reached when mapping a regular file fails, and then the smaller or larger maxReadBytes
    // applies instead of maxBytes. A successful mapping stays valid after the descriptor is
    // closed.
    if (mapped == MAP_FAILED) return ReadFileText(path, maxReadBytes, read_, error);
    mapped_ = static_cast<const char*>(mapped);
    size_ = static_cast<std::size_t>(info.st_size);
    return true;
}

}  // namespace engine
