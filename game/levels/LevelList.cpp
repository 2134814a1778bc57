/*
 * Hands out level records by index and remembers for each whether it has been tried. Open and
 * Assign fill the list from a file or from given records and mark the entries unread; the first
 * Get of an entry loads it if needed, checks its template names and settles it as loaded or
 * missing. Later calls just look up that outcome.
 */
#include "game/levels/LevelList.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace game {

bool LevelList::Open(const std::filesystem::path& path) {
    std::string error;
    fromFile_ = true;
    if (!file_.Open(path, error)) {
        engine::Log::Error("LevelsManager > " + error);
        count_ = 0;
        states_.clear();
        records_.clear();
        return false;
    }
    count_ = file_.count();
    states_.assign(static_cast<size_t>(count_), State::Unread);
    // Cleared before the resize so that every slot starts null; resize alone would keep records of
    // the earlier list. Pointers that Get returned before are invalid from here on.
    records_.clear();
    records_.resize(static_cast<size_t>(count_));
    return true;
}

void LevelList::Assign(std::vector<std::optional<LevelData>> records) {
    fromFile_ = false;
    count_ = static_cast<int>(records.size());
    // Given records start as Unread too, so that Get checks their template names as it does for
    // those of a file.
    states_.assign(records.size(), State::Unread);
    records_.clear();
    for (auto& record : records) {
        records_.push_back(record ? std::make_unique<LevelData>(std::move(*record)) : nullptr);
        // LevelFile::Load does this for records from a file; these never pass through it.
        if (records_.back()) records_.back()->OnLoaded();
    }
}

namespace {

// Visits every template name of a record with the path of its member.
template <class Visit>
void ForEachTemplate(const LevelData& level, Visit visit) {
    if (!level.bottom_fog_Template.empty()) visit("bottom_fog_Template", level.bottom_fog_Template);
    auto list = [&](const std::string& path, const auto& items) {
        for (size_t i = 0; i < items.size(); ++i)
            visit(fmt::format("{}[{}].objectTemplate", path, i), items[i].objectTemplate);
    };
    for (size_t s = 0; s < level.StagesData.size(); ++s) {
        const StageData& stage = level.StagesData[s];
        const std::string at = fmt::format("StagesData[{}].", s);
        if (!stage.DownGround.objectTemplate.empty())
            visit(at + "DownGround.objectTemplate", stage.DownGround.objectTemplate);
        list(at + "EnemyCreatures", stage.EnemyCreatures);
        list(at + "hostages", stage.hostages);
        list(at + "floorTiles", stage.floorTiles);
        list(at + "outsideWalls", stage.outsideWalls);
        list(at + "doors", stage.doors);
        list(at + "insideWalls", stage.insideWalls);
        list(at + "securityCameras", stage.securityCameras);
        list(at + "alarms", stage.alarms);
        list(at + "hidingSpot", stage.hidingSpot);
        list(at + "explodingObjects", stage.explodingObjects);
        list(at + "backgroundObjects", stage.backgroundObjects);
    }
}

}  // namespace

std::string LevelList::FindUnknownTemplate(const LevelData& level) {
    std::string found;
    ForEachTemplate(level, [&](const std::string& path, const std::string& name) {
        // The walk cannot be stopped early, so after the first hit the remaining names are passed
        // without a lookup.
        if (found.empty() && !engine::Templates::Has(name)) found = fmt::format("{} names the unknown template '{}'", path, name);
    });
    return found;
}

const LevelData* LevelList::Get(int index) {
    if (index < 0 || index >= count_) return nullptr;
    const auto i = static_cast<size_t>(index);
    if (states_[i] == State::Unread) {
        // Set before any attempt, so that a null entry, a failed load and an unknown template all
        // end as Missing and none is tried or logged twice.
        states_[i] = State::Missing;
        if (fromFile_ && !file_.IsNull(index)) {
            std::string error;
            if (auto record = file_.Load(index, &error))
                records_[i] = std::make_unique<LevelData>(std::move(*record));
            else
                engine::Log::Error("LevelsManager > level file > " + error);
        }
        if (records_[i]) {
            if (std::string unknown = FindUnknownTemplate(*records_[i]); !unknown.empty()) {
                engine::Log::Error(fmt::format("LevelsManager > level file > level {}: {}", index, unknown));
                records_[i].reset();
            } else {
                states_[i] = State::Loaded;
            }
        }
    }
    return states_[i] == State::Loaded ? records_[i].get() : nullptr;
}

int LevelList::LastAvailableIndex() {
    // Each Get on the way may parse an entry. With five entries, the last two null and the third
    // sound, the result is 2.
    for (int i = count_ - 1; i >= 0; --i)
        if (Get(i)) return i;
    return -1;
}

}  // namespace game
