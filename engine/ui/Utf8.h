#pragma once
// UTF-8 decoding for the interface's text. Malformed bytes decode to U+FFFD
// one byte at a time, so a bad string still lays out and never loops.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // The code point starting at `index`; advances `index` past it.
    static char32_t Next(std::string_view text, size_t& index);
    static void Append(std::string& out, char32_t codepoint);
    // Byte length of `text` without its last code point ("" stays "").
    static size_t DropLast(std::string_view text);
    // The longest prefix of `text` with at most `count` code points.
    static std::string_view Prefix(std::string_view text, size_t count);
};

}  // namespace engine
