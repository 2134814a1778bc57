/*
 * Next decodes one code point and moves the index by at least one byte, which lets DropLast and
 * Prefix walk a string to its end. Because both step with Next, a malformed byte counts as one
 * code point there too. Append encodes in the other direction.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// The index must be below the text's size. The lead byte gives the sequence length and the top
// bits; each following byte adds six more: E2 82 AC goes 0x2, 0x82, 0x20AC.
char32_t Utf8::Next(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++index;
        return kReplacement;
    }
    // A sequence cut off by the end: E2 82 alone yields two replacements, one per byte.
    if (index + static_cast<size_t>(extra) >= text.size()) {
        ++index;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if (!Continuation(byte(index + static_cast<size_t>(i)))) {
            // Skips the lead byte only, so a valid character right after it is still decoded.
            ++index;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(index + static_cast<size_t>(i)) & 0x3F);
    }
    // Smallest value that needs each length, indexed by extra bytes. Overlong forms fall below it:
    // C0 80 decodes to 0, under 0x80.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++index;
        return kReplacement;
    }
    index += static_cast<size_t>(extra) + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8::DropLast(std::string_view text) {
    size_t last = 0;
    // Scans from the front so that character boundaries match those Next finds, even in malformed
    // text.
    for (size_t i = 0; i < text.size();) {
        last = i;
        Next(text, i);
    }
    return last;
}

std::string_view Utf8::Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
    return text.substr(0, i);
}

}  // namespace engine
