#pragma once
// Numbers as the interface writes them.
#include <array>
#include <charconv>
#include <string>

namespace game {

// A float in its shortest form: 80, 80.5.
inline std::string Shortest(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace game
