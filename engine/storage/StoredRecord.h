#pragma once
// Reading a JSON record that a manager keeps under one key of the settings
// store, without ever losing what was stored.
//
//     PlayerData data;                             // the defaults
//     engine::LoadStoredRecord("gameData", data);  // replaced member by member
//
// Every member that reads takes the stored value; a member that is absent or
// does not read keeps the value `record` already has. When anything could not
// be read (a member of the wrong type, cut or damaged text) the stored text is
// kept unchanged under a new key "<key>.unread-<date>-<time>" (see
// SettingsStore::SetAside), the store is saved, and one warning names the key,
// the members that did not read and the key the text was kept under. Damaged
// text is read as far as it goes: each top-level member that can still be
// made out is used.
//
// Main thread or any thread (the store is thread-safe); the record is the
// caller's.
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {

namespace json::detail {

// The top-level members of `text` as one object. `whole` is true when the
// text is one well-formed JSON object; otherwise the result holds each member
// that could still be parsed on its own (the first of a repeated name).
Json MembersOf(std::string_view text, bool& whole);

// Keeps `text` aside and logs the warning described above. `unread` lists
// the members that did not read; `whole` tells whether the text was well formed.
void ReportUnreadRecord(std::string_view key, std::string_view text, bool whole,
                        const std::vector<std::string>& unread);

// The stored text under `key`; empty when absent.
std::string StoredText(std::string_view key);

}  // namespace json::detail

// Reads the record stored under `key` into `record`, as described above.
// Returns true when there was a stored record and all of it read.
template <json::Record T>
bool LoadStoredRecord(std::string_view key, T& record) {
    std::string text = json::detail::StoredText(key);
    if (text.empty()) return false;
    bool whole = false;
    const json::Json members = json::detail::MembersOf(text, whole);
    std::vector<std::string> unread;
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                auto it = members.find(std::string(f.name));
                if (it == members.end()) return;
                // A copy, so that a member that fails half way keeps its value.
                auto value = record.*(f.member);
                std::string inner;
                if (json::detail::Read(*it, value, inner))
                    record.*(f.member) = std::move(value);
                else
                    unread.push_back(json::detail::JoinPath(f.name, inner));
            };
            (readOne(field), ...);
        },
        json::FieldsOf<T>());
    if (whole && unread.empty()) return true;
    json::detail::ReportUnreadRecord(key, text, whole, unread);
    return false;
}

}  // namespace engine
