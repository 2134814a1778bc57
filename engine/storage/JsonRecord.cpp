#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace engine::json::detail {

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

void PrintDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The library's own number printer, so the digits are those Dump writes.
    char text[64];
    out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

void PrintFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Record files repeat a few values (grid coordinates, quarter-turn
    // rotations) many times: keep the text of recent ones.
    struct Entry {
        std::uint32_t bits = 0;
        std::uint8_t length = 0;  // 0: empty
        char text[27];
    };
    static thread_local std::array<Entry, 4096> recent;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Entry& entry = recent[(bits ^ (bits >> 13) ^ (bits >> 23)) & (recent.size() - 1)];
    if (entry.length == 0 || entry.bits != bits) {
        std::string text;
        PrintDouble(text, ShortestDouble(value));
        if (text.size() > sizeof entry.text) {
            out += text;
            return;
        }
        entry.bits = bits;
        entry.length = static_cast<std::uint8_t>(text.size());
        std::copy(text.begin(), text.end(), entry.text);
    }
    out.append(entry.text, entry.length);
}

void PrintString(std::string& out, std::string_view value) {
    // Printable ASCII without quotes or backslashes is written as it is; the
    // rest (escapes, other bytes, broken UTF-8) goes through the library.
    for (const char c : value)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            out += Dump(Json(value));
            return;
        }
    out += '"';
    out += value;
    out += '"';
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

}  // namespace engine::json::detail
