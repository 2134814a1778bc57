/*
 * Turns stored JSON text into its top-level members and keeps a copy of text that did not read in
 * full. LoadStoredRecord gets the text from StoredText, hands it to MembersOf and calls
 * ReportUnreadRecord if the text was not whole or a member failed. Text that parses as one object
 * is returned directly; the scan by hand runs only after a failed parse.
 */
#include "engine/storage/StoredRecord.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine::json::detail {

Json MembersOf(std::string_view text, bool& whole) {
    Json parsed = Parse(text, nullptr);
    whole = !parsed.is_discarded() && parsed.is_object();
    if (whole) return parsed;
    Json members = Json::object();
    if (!parsed.is_discarded()) return members;  // JSON, but not an object: nothing to make out
    size_t pos = text.find_first_not_of(" \t\r\n");
    if (pos == std::string_view::npos || text[pos] != '{') return members;
    ++pos;
    // Cuts the body at the commas between top-level members and parses each
    // "name":value piece on its own, so that damage costs only its own member.
    while (pos < text.size()) {
        const size_t begin = pos;
        size_t colon = std::string_view::npos;
        int depth = 0;
        bool inString = false;
        bool closed = false;
        for (; pos < text.size(); ++pos) {
            const char c = text[pos];
            if (inString) {
                if (c == '\\')
                    ++pos;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // A closing brace at depth 0 ends the object, and whatever follows it is ignored.
                // A stray ] at depth 0 does not end the piece; it stays in it and makes that piece
                // fail to parse.
                if (depth > 0) {
                    --depth;
                } else if (c == '}') {
                    closed = true;
                    break;
                }
            } else if (depth == 0 && c == ',') {
                break;
            } else if (depth == 0 && c == ':' && colon == std::string_view::npos) {
                // Only the first colon outside strings and nested values splits name from value.
                colon = pos;
            }
        }
        // A backslash as the last character takes pos one past text.size(), so the end is clamped
        // before the lengths are computed.
        const size_t end = std::min(pos, text.size());
        if (colon != std::string_view::npos) {
            Json name = Parse(text.substr(begin, colon - begin), nullptr);
            Json value = Parse(text.substr(colon + 1, end - colon - 1), nullptr);
            // For {"a":1,"b":tru,"c":[3]} the whole parse fails, the piece for b is discarded, and
            // a and c are kept.
            if (name.is_string() && !value.is_discarded() && !members.contains(name.get_ref<const std::string&>()))
                members[name.get<std::string>()] = std::move(value);
        }
        if (closed) break;
        // Steps over the comma; after the last piece this lands past the end and stops the outer
        // loop.
        pos = end + 1;
    }
    return members;
}

void ReportUnreadRecord(std::string_view key, std::string_view text, bool whole,
                        const std::vector<std::string>& unread) {
    SettingsStore& store = SettingsStore::Instance();
    const std::string aside = store.SetAside(key, text);
    // On disk before the caller saves the repaired record over the original.
    store.Save();
    // Builds the reason in up to two parts; the separator is added only when the first part is
    // present.
    std::string what = whole ? std::string() : std::string("the text is not one whole JSON object");
    if (!unread.empty())
        what += fmt::format("{}these members do not read and keep their defaults: {}", what.empty() ? "" : "; ",
                            fmt::join(unread, ", "));
    Log::Warning(fmt::format("Stored record '{}' could not be read in full ({}); every member that reads is kept "
                             "and the stored text is kept under '{}'",
                             key, what, aside));
}

// A stored empty string looks the same as an absent key, so LoadStoredRecord treats both as no
// record.
std::string StoredText(std::string_view key) { return SettingsStore::Instance().GetString(key, ""); }

}  // namespace engine::json::detail
