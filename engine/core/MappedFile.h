#pragma once
// A whole file's bytes, read-only: a regular file is mapped, so that only the
// pages something touches are loaded, and anything else (a device, a pipe) is
// read into memory, as ReadFileText reads.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `path` when it is a regular file of at most `maxBytes`, else reads
    // at most `maxReadBytes` of it: a stream fills memory, a mapping does
    // not. False with `error` set ("cannot open ...", "... is larger than N
    // bytes") when it cannot; the file is then empty.
    bool Open(const std::filesystem::path& path, std::size_t maxBytes, std::size_t maxReadBytes, std::string& error);
    // Holds `text` itself, as if it were a file's.
    void Assign(std::string text);
    // Lets the process drop the mapped pages touched so far from its
    // resident memory, after a pass over the whole file; the kernel reads
    // them again from its cache when they are next touched.
    void ReleaseResident() const;

    std::string_view text() const {
        return mapped_ ? std::string_view(mapped_, size_) : std::string_view(read_);
    }
    std::span<const std::byte> bytes() const {
        const std::string_view t = text();
        return std::as_bytes(std::span(t.data(), t.size()));
    }

private:
    void Close();
    const char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

}  // namespace engine
