#pragma once
// Reading a whole file into memory with a cap on its size, so that a damaged
// or wrong path (a device such as /dev/zero, a huge file) fails at once with a
// clear message instead of filling memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads `path` into `text`. Returns false with `error` set ("cannot open
// ...", "... is larger than N bytes") when the file cannot be read or holds
// more than `maxBytes`; reading stops soon after maxBytes.
bool ReadFileText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace engine
