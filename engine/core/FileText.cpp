#include "engine/core/FileText.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

bool ReadFileText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot open '{}': {}", path.string(), std::strerror(errno));
        return false;
    }
    // Read in pieces: the size a device reports says nothing about what it yields.
    text.clear();
    // The reported size only saves the string's regrowths on a regular file.
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size <= maxBytes)
        text.reserve(static_cast<std::size_t>(size) + 1);
    char buffer[64 * 1024];
    while (in && text.size() <= maxBytes) {
        in.read(buffer, static_cast<std::streamsize>(sizeof buffer));
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > maxBytes) {
        error = fmt::format("'{}' is larger than {} bytes", path.string(), maxBytes);
        text.clear();
        return false;
    }
    if (in.bad()) {
        error = fmt::format("cannot read '{}'", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
