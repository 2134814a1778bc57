/*
 * Keeps the progress of the achievements, stores it as JSON in the settings and shows it as rows
 * of AchievementItemTemp. Start loads the stored progress over the list already in Achievements,
 * and saving is held back on disable and quit until that has happened. UpdateProgress changes only
 * memory, while ClaimReward and ResetAchievements save at once. The rows hold copies, so a change
 * is seen on screen only after UpdateView has run.
 */
#include "game/economy/AchievementsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementItemTemp.h"
#include "game/economy/LeaderboardManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// An achievement as stored: every field in order, but only the progress
// carries values; the sprite is an empty object reference.
struct StoredAchievement {
    std::string name;
    std::string id;
    engine::json::Json icon = engine::json::Json{{"instanceID", 0}};
    std::string description;
    int32_t targetValue = 0;
    int32_t rewardValue = 0;
    int32_t currentValue = 0;
    bool isCompleted = false;
    bool isClaimed = false;
};
SHADOWSHOT_RECORD(StoredAchievement, name, id, icon, description, targetValue, rewardValue, currentValue,
                  isCompleted, isClaimed)

struct StoredList {
    std::vector<StoredAchievement> achievements;
};
SHADOWSHOT_RECORD(StoredList, achievements)

// What loading reads of a stored entry.
struct StoredProgress {
    std::string id;
    int32_t currentValue = 0;
    bool isCompleted = false;
    bool isClaimed = false;
};
SHADOWSHOT_RECORD(StoredProgress, id, currentValue, isCompleted, isClaimed)

}  // namespace

void AchievementsManager::Start() {
    LoadAchievements();
    // Until the load is done, a save on disable or quit would overwrite the stored progress with
    // the list's initial values.
    started_ = true;
    // The leaderboard loads its stored board on its own first frame, which
    // comes before this one; a board still being generated has no player yet.
    if (LeaderboardManager* board = LeaderboardManager::Instance)
        if (const LeaderboardManager::Leaderboard* player = board->PlayerEntry()) ReportLeaderboardRank(player->rank);
}

void AchievementsManager::OnDisable() {
    if (started_) SaveAchievements();
}

void AchievementsManager::OnApplicationQuit() {
    if (started_) SaveAchievements();
}

void AchievementsManager::ReportLeaderboardRank(std::optional<int32_t> playerRank) {
    // An empty rank, or one other than first, reports nothing. Progress is added, so a single
    // report completes the achievement only if its target is 1.
    if (playerRank && *playerRank == 1) UpdateProgress(TopOneId, 1);
}

void AchievementsManager::UpdateProgress(const std::string& achievementId, int32_t progress) {
    auto it = std::find_if(Achievements.begin(), Achievements.end(),
                           [&](const Achievement& a) { return a.id == achievementId; });
    // An unknown id is ignored, and so is a completed achievement: its value stays at the target.
    if (it == Achievements.end() || it->isClaimed || it->isCompleted) return;
    // The progress is an increment, not a new total. With 8 of 10 reached, a report of 5 makes 13,
    // which is cut back to 10 and completes the achievement.
    it->currentValue += progress;
    if (it->currentValue >= it->targetValue) {
        it->currentValue = it->targetValue;
        it->isCompleted = true;
    }
}

void AchievementsManager::ClaimReward(const std::string& achievementId) {
    auto it = std::find_if(Achievements.begin(), Achievements.end(),
                           [&](const Achievement& a) { return a.id == achievementId; });
    // The flag is set only on a completed, unclaimed achievement, but the save and the refresh
    // below run either way. The coins are paid by the row, not here.
    if (it != Achievements.end() && it->isCompleted && !it->isClaimed) it->isClaimed = true;
    SaveAchievements();
    UIManager* ui = UIManager::Instance;
    if (ui && ui->AchievementView && ui->AchievementView->content())
        UpdateView(&ui->AchievementView->content()->transform());
}

bool AchievementsManager::Has_Achievements_Need_Claim() const {
    return std::any_of(Achievements.begin(), Achievements.end(),
                       [](const Achievement& a) { return a.isCompleted && !a.isClaimed; });
}

void AchievementsManager::SaveAchievements() {
    StoredList list;
    for (const Achievement& a : Achievements) {
        // Name, description, target and reward keep their defaults, since loading takes only the
        // id and the progress from an entry.
        StoredAchievement entry;
        entry.id = a.id;
        entry.currentValue = a.currentValue;
        entry.isCompleted = a.isCompleted;
        entry.isClaimed = a.isClaimed;
        list.achievements.push_back(std::move(entry));
    }
    auto& store = engine::SettingsStore::Instance();
    store.SetString(AchievementsProgressKey, engine::ToJson(list));
    store.Save();
}

void AchievementsManager::LoadAchievements() {
    auto& store = engine::SettingsStore::Instance();
    const std::string text = store.GetString(AchievementsProgressKey, "");
    // With nothing stored yet, the list keeps the values it came with.
    if (text.empty()) return;
    // Entry by entry, so one damaged entry costs only its own progress.
    auto document = engine::FromJson<engine::json::Json>(text);
    const bool readable = document && document->is_object() && document->contains("achievements") &&
                          (*document)["achievements"].is_array();
    if (!readable) {
        // The unreadable text is put under another key first, because the next SaveAchievements
        // writes over this one.
        const std::string aside = store.SetAside(AchievementsProgressKey, text);
        store.Save();
        engine::Log::Warning("AchievementsManager > LoadAchievements > the stored progress could not be read; it "
                             "was kept under \"" + aside + "\"");
        return;
    }
    for (const auto& element : (*document)["achievements"]) {
        StoredProgress entry;
        if (!engine::json::FromValue(element, entry)) {
            engine::Log::Warning("AchievementsManager > LoadAchievements > an entry could not be read: " +
                                 element.dump());
            continue;
        }
        // Entries are matched by id, so the order of the list may change without mixing up
        // progress.
        auto it = std::find_if(Achievements.begin(), Achievements.end(),
                               [&](const Achievement& a) { return a.id == entry.id; });
        // An entry with no matching achievement is dropped for good at the next save, which is
        // built from Achievements alone.
        if (it == Achievements.end()) continue;
        // The three values are taken as stored: they are not checked against the current target,
        // so a changed target does not alter isCompleted here.
        it->currentValue = entry.currentValue;
        it->isClaimed = entry.isClaimed;
        it->isCompleted = entry.isCompleted;
    }
}

void AchievementsManager::ResetAchievements() {
    for (Achievement& a : Achievements) {
        a.currentValue = 0;
        a.isCompleted = false;
        a.isClaimed = false;
    }
    SaveAchievements();
}

void AchievementsManager::UpdateView(engine::Transform* parent) {
    // Rows are reused while their number matches the list, each refilled by position. Otherwise,
    // as on the first call with a non-empty list, they are destroyed and built anew under parent.
    if (achievementItemTemps.size() == Achievements.size()) {
        for (size_t k = 0; k < Achievements.size(); ++k) achievementItemTemps[k]->SetValues(Achievements[k]);
    } else {
        for (AchievementItemTemp* row : achievementItemTemps) engine::GameObject::Destroy(&row->gameObject());
        achievementItemTemps.clear();
        for (const Achievement& a : Achievements) {
            engine::GameObject* object = engine::Templates::Instantiate(achievementItemTemp, parent);
            AchievementItemTemp* row = object ? object->GetComponent<AchievementItemTemp>() : nullptr;
            if (!row) {
                engine::Log::Error("AchievementsManager > UpdateView > the row template has no AchievementItemTemp");
                if (object) engine::GameObject::Destroy(object);
                // Stopping here leaves fewer rows than achievements, so the next call finds the
                // sizes unequal and tries the whole build again.
                break;
            }
            row->SetValues(a);
            achievementItemTemps.push_back(row);
        }
    }
    // Counted over the rows just filled, so after a build that stopped early both numbers cover
    // only the rows that exist. Two claimed among five rows reads "2 / 5".
    const auto claimed = std::count_if(achievementItemTemps.begin(), achievementItemTemps.end(),
                                       [](const AchievementItemTemp* row) { return row->achievement.isClaimed; });
    if (UIManager* ui = UIManager::Instance; ui && ui->NumbOfAchievements)
        ui->NumbOfAchievements->SetText(std::to_string(claimed) + " / " + std::to_string(achievementItemTemps.size()));
}

}  // namespace game
