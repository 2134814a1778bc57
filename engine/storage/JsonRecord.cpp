#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::json {

void Printer::Grow(std::size_t n) {
    // Doubling keeps the zero-filling of resize to a small share of the bytes written.
    const auto used = static_cast<std::size_t>(pos_ - out_.data());
    out_.resize(std::max({used + n, 2 * used, std::size_t{256}}));
    pos_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

namespace detail {

Json Parse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = std::string("not JSON: ") + e.what();
        return Json(Json::value_t::discarded);
    }
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    return ShortestDouble(value);
}

double ShortestDouble(float value) {
    // The printer works on doubles: hand it the double nearest to the float's
    // own shortest text ("0.1", not "0.10000000149011612"), provided that
    // double still reads back to the same float.
    char text[32];
    auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto parsed = std::from_chars(text, printed.ptr, shortest);
    if (printed.ec == std::errc() && parsed.ec == std::errc() && static_cast<float>(shortest) == value) {
        return shortest;
    }
    return static_cast<double>(value);
}

void PrintDouble(Printer& out, double value) {
    if (!std::isfinite(value)) {
        out.Put("null");
        return;
    }
    // The library's own number printer, so the digits are those Dump writes.
    constexpr std::size_t kRoom = 64;
    char* p = out.Room(kRoom);
    out.Advance(nlohmann::detail::to_chars(p, p + kRoom, value));
}

namespace {

// The text of recently printed floats by bit pattern. Record files repeat a
// few values (grid coordinates, quarter-turn rotations) many times.
struct FloatText {
    std::uint32_t bits = 0;
    std::uint8_t length = 0;  // 0: empty
    char text[27];
};
constexpr std::size_t kFloatTexts = 4096;
constexpr int kFloatProbes = 4;

std::size_t FloatSlot(std::uint32_t bits) {
    // Multiplicative hashing: grid values differ mostly in their high bits.
    return (bits * 0x9E3779B1u) >> (32 - std::countr_zero(kFloatTexts));
}

}  // namespace

namespace {

// Prints a float the table does not hold, and keeps its text in `entry`
// unless that is null. Out of line, so that the common path stays small.
[[gnu::noinline]] void PrintNewFloat(Printer& out, float value, FloatText* entry) {
    const double shortest = ShortestDouble(value);
    char text[64];
    const char* end = nlohmann::detail::to_chars(text, text + sizeof text, shortest);
    const auto length = static_cast<std::size_t>(end - text);
    out.Put(std::string_view(text, length));
    if (entry && length <= sizeof entry->text) {
        entry->bits = std::bit_cast<std::uint32_t>(value);
        entry->length = static_cast<std::uint8_t>(length);
        std::memcpy(entry->text, text, length);
    }
}

}  // namespace

void PrintFloat(Printer& out, float value) {
    if (!std::isfinite(value)) {
        out.Put("null");
        return;
    }
    static thread_local std::array<FloatText, kFloatTexts> recent;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    std::size_t slot = FloatSlot(bits);
    for (int probe = 0; probe < kFloatProbes; ++probe, slot = (slot + 1) & (kFloatTexts - 1)) {
        FloatText& candidate = recent[slot];
        if (candidate.length == 0) return PrintNewFloat(out, value, &candidate);
        if (candidate.bits == bits) {
            // The whole text buffer is copied; only `length` bytes count.
            char* p = out.Room(sizeof candidate.text);
            std::memcpy(p, candidate.text, sizeof candidate.text);
            out.Advance(p + candidate.length);
            return;
        }
    }
    // The probed slots hold other values: print it without keeping it, so a
    // full table keeps the texts it has.
    PrintNewFloat(out, value, nullptr);
}

void PrintString(Printer& out, std::string_view value) {
    // Printable ASCII without quotes or backslashes is written as it is; the
    // rest (escapes, other bytes, broken UTF-8) goes through the library.
    for (const char c : value)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            out.Put(Dump(Json(value)));
            return;
        }
    char* p = out.Room(value.size() + 2);
    *p++ = '"';
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    *p++ = '"';
    out.Advance(p);
}


bool NarrowToFloat(double value, float& out) {
    // Doubles below FLT_MAX plus half its ulp round to a finite float; the
    // shortest text of FLT_MAX itself lies a little above FLT_MAX.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::abs(value) >= kLimit) return false;
    out = static_cast<float>(value);
    return true;
}

std::string JoinPath(std::string_view outer, const std::string& inner) {
    std::string path(outer);
    if (!inner.empty() && inner.front() != '[') path += '.';
    path += inner;
    return path;
}

}  // namespace detail
}  // namespace engine::json
