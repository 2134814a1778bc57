#pragma once
// The ordered list of level records, read from the shipped level file on
// demand: an entry is parsed and checked the first time it is asked for.
// Entries that are null, broken or name unknown templates count as missing;
// the reason is logged once, naming the level and the member.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/levels/LevelFile.h"

namespace game {

class LevelList {
public:
    // Indexes the file; on failure logs the error and holds no records.
    bool Open(const std::filesystem::path& path);
    // Records given directly (tests, tools); nullopt entries are missing.
    void Assign(std::vector<std::optional<LevelData>> records);

    int size() const { return count_; }
    // The record at `index`, or null when it is missing or out of range.
    const LevelData* Get(int index);
    // The index of the last entry that is not missing, or -1.
    int LastAvailableIndex();

    // Names the first template that the record refers to but that is not
    // registered; empty when all are known.
    static std::string FindUnknownTemplate(const LevelData& level);

private:
    enum class State : uint8_t { Unread, Loaded, Missing };
    LevelFile file_;
    bool fromFile_ = false;
    int count_ = 0;
    std::vector<State> states_;
    std::vector<std::unique_ptr<LevelData>> records_;
};

}  // namespace game
