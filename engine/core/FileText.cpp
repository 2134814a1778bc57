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
    // A regular file is read at once at its reported size, then to its end in pieces.
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size > 0 && size <= maxBytes) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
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
