/*
 * Runs the set of active missions: draws them from the authored list, counts progress, marks
 * claims and replaces the set when its time is up. Start reads the stored set or draws a new one,
 * then a sequence checks the deadline once a second. Progress is counted in memory and reaches the
 * store with a claim, a new set, disabling or quitting. The rows hold copies, so a change shows
 * only after UpdateView fills them again. Coins are not paid here; the row that was claimed does
 * that.
 */
#include "game/economy/MissionsManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/math/Mathf.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/economy/MissionItemTemp.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelsManager.h"
#include "game/services/NotificationsManager.h"
#include "game/ui/UIManager.h"

namespace game {

// Names the members that go into the stored text. LoadData looks up current_missions and
// LastRefreshTime by these same names, so a rename must be made in both places.
SHADOWSHOT_RECORD(MissionsManager::Mission, ID, Description, MinValue, MaxValue, RewardValue, TargetValue,
                  CurrentValue, isCompleted, IsClaimed)
SHADOWSHOT_RECORD(MissionsManager::MissionsData, current_missions, LastRefreshTime)

int32_t MissionsManager::Mission::ScaledTarget(int32_t level, int32_t levelCount, int32_t drawn) const {
    // Scales the drawn number by how far the player is: level 50 of 100 turns a draw of 40 into
    // 20. Below a tenth of the levels, or with no levels at all, the factor stays at 0.1.
    const float progress =
        std::clamp(levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 0.f, 0.1f, 1.f);
    // Keeps early targets from falling under the authored minimum: a draw of 40 at factor 0.1
    // gives 4, raised to MinValue if that is 10. MinValue must not exceed MaxValue, as std::clamp
    // requires.
    return std::clamp(engine::RoundToInt(progress * static_cast<float>(drawn)), MinValue, MaxValue);
}

// Puts the target in place of every '@': "Win @ games" with target 20 becomes "Win 20 games". The
// mark is gone afterwards, so this must run on a copy, as NewMissionsGenerate does; the authored
// text keeps it for the next draw.
void MissionsManager::Mission::updateValues() {
    const int32_t level = GameManager::Instance ? GameManager::Instance->playerData.Level() : 0;
    const int32_t levels = LevelsManager::Instance ? LevelsManager::Instance->levels.size() : 0;
    // The upper end of Range is exclusive, so + 1 lets MaxValue itself be drawn.
    TargetValue = ScaledTarget(level, levels, engine::Random::Range(MinValue, MaxValue + 1));
    std::string text;
    const std::string target = std::to_string(TargetValue);
    for (char c : Description) {
        if (c == '@')
            text += target;
        else
            text += c;
    }
    Description = std::move(text);
}

void MissionsManager::Start() {
    LoadProgress();
    // Set only after the load, so a component disabled before its start does not write its empty
    // state over the stored missions.
    started_ = true;
    StartSequence(RefreshTimer());
}

engine::Sequence MissionsManager::RefreshTimer() {
    co_await engine::WaitRealtime(2.f);
    for (;;) {
        CheckForMissionRefresh();
        co_await engine::WaitRealtime(1.f);
    }
}

void MissionsManager::OnDisable() {
    if (started_) SaveMissionData();
}

void MissionsManager::OnApplicationQuit() {
    if (started_) SaveMissionData();
}

void MissionsManager::LoadProgress() {
    if (std::optional<MissionsData> data = LoadData()) {
        // A time that cannot be read leaves the deadline as it was.
        if (auto when = engine::ParseDateTime(data->LastRefreshTime)) refresh_Missions_Time = *when;
        // The stored set is taken only while its deadline lies ahead. With no missions stored and
        // none in memory a new set is drawn, even before the deadline.
        if ((!data->current_missions.empty() || !CurrentMissions.empty()) && !Missions_Needs_Refresh()) {
            CurrentMissions = std::move(data->current_missions);
            return;
        }
    }
    NewMissionsGenerate();
}

// Returns nothing when there is no stored text or it is not a JSON object; otherwise whatever
// could be read. If the second of three missions is damaged, the first and third are returned.
std::optional<MissionsManager::MissionsData> MissionsManager::LoadData() const {
    auto& store = engine::SettingsStore::Instance();
    if (!store.HasKey(SaveKey)) return std::nullopt;
    const std::string text = store.GetString(SaveKey);
    // Member by member and mission by mission, so damage costs only what it touches.
    std::optional<engine::json::Json> document = engine::FromJson<engine::json::Json>(text);
    bool damaged = !document || !document->is_object();
    MissionsData data;
    if (!damaged) {
        if (auto it = document->find("current_missions"); it != document->end()) {
            if (it->is_array()) {
                for (const auto& element : *it) {
                    Mission mission;
                    if (engine::json::FromValue(element, mission))
                        data.current_missions.push_back(std::move(mission));
                    else
                        damaged = true;
                }
            } else {
                damaged = true;
            }
        }
        if (auto it = document->find("LastRefreshTime"); it != document->end())
            damaged = !engine::json::FromValue(*it, data.LastRefreshTime) || damaged;
    }
    // Copied and saved before returning, because the next SaveMissionData replaces the text under
    // SaveKey.
    if (damaged) {
        // Kept where a person can find it, under a key of its own.
        const std::string aside = store.SetAside(SaveKey, text);
        store.Save();
        engine::Log::Warning("MissionsManager > LoadData > the stored missions could not all be read; the text was "
                             "kept under \"" + aside + "\"");
    }
    if (!document || !document->is_object()) return std::nullopt;
    return data;
}

void MissionsManager::SaveMissionData() {
    auto& store = engine::SettingsStore::Instance();
    // The deadline is written in the form that ParseDateTime reads back in LoadProgress, so the
    // two must change together.
    store.SetString(SaveKey, engine::ToJson(MissionsData{CurrentMissions, engine::FormatDateTime(refresh_Missions_Time)}));
    store.Save();
}

std::string MissionsManager::CountdownText(std::chrono::system_clock::duration remaining) {
    // Whole seconds, rounded down: 3725.9 seconds show as 01:02:05, and the last half second shows
    // 00:00:00 although the set is not due yet.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

// Besides answering, it writes the countdown on the screen if there is one, so the check made
// every second also keeps the clock running.
bool MissionsManager::Missions_Needs_Refresh() {
    const auto remaining = refresh_Missions_Time - engine::WallClock::Now();
    engine::Text* time_text = UIManager::Instance ? UIManager::Instance->time_text : nullptr;
    if (remaining > std::chrono::system_clock::duration::zero()) {
        if (time_text) time_text->SetText(CountdownText(remaining));
        return false;
    }
    if (time_text) time_text->SetText("00:00:00");
    return true;
}

void MissionsManager::CheckForMissionRefresh() {
    if (Missions_Needs_Refresh()) NewMissionsGenerate();
}

void MissionsManager::ResetAllMissions() {
    for (Mission& mission : AllMissions) {
        mission.isCompleted = false;
        mission.IsClaimed = false;
        mission.CurrentValue = 0;
    }
}

void MissionsManager::NewMissionsGenerate() {
    // Clears progress left in the authored list, since the new missions are copied from it and
    // must start at zero.
    ResetAllMissions();
    CurrentMissions.clear();
    std::vector<const Mission*> pool;
    for (const Mission& mission : AllMissions)
        if (!mission.isCompleted) pool.push_back(&mission);
    // Which missions are picked comes from this freshly seeded generator; their targets still come
    // from the shared engine::Random.
    engine::RandomState picker(std::random_device{}());
    // Stops early when the authored list is shorter than the wanted number, so the set can be
    // smaller.
    while (static_cast<int32_t>(CurrentMissions.size()) < NumOfCurrentMissions && !pool.empty()) {
        const int i = picker.Range(0, static_cast<int>(pool.size()));
        Mission drawn = *pool[static_cast<size_t>(i)];
        drawn.updateValues();
        CurrentMissions.push_back(std::move(drawn));
        // Each authored entry can be drawn once per set; the pointers stay valid because
        // AllMissions is not changed here.
        pool.erase(pool.begin() + i);
    }
    engine::Log::Info("New active missions set.");
    // Set before the save below, so the stored set carries its new deadline.
    refresh_Missions_Time = engine::WallClock::Now() + std::chrono::hours(24);
    SaveMissionData();
    if (NotificationsManager::Instance)
        NotificationsManager::Instance->PushNotification("24_reward", "We miss you!", "New missions have arrived!",
                                                         86400, "icon_0");
    // An open screen shows the new set at once.
    if (!missionItemTemps.empty()) UpdateView(missionItemTemps.front()->transform().parent());
}

void MissionsManager::UpdateProgress(int32_t id, int32_t value) {
    // Every active mission with this id advances, not just the first. At 8 of 10 a report of 5
    // gives 10, not 13, and completes the mission; from then on reports skip it.
    for (Mission& mission : CurrentMissions) {
        if (mission.ID != id || mission.isCompleted) continue;
        mission.CurrentValue += value;
        if (mission.CurrentValue >= mission.TargetValue) {
            mission.CurrentValue = mission.TargetValue;
            mission.isCompleted = true;
            engine::Log::Info(fmt::format("Mission Completed: {}. Reward: {}", mission.Description, mission.RewardValue));
        }
    }
}

// Claims each finished mission with this id and leaves unfinished ones alone, which a comparison
// of the values decides. It saves even if none matched.
void MissionsManager::ClaimReward(int32_t id) {
    for (Mission& mission : CurrentMissions) {
        if (mission.ID != id || mission.CurrentValue < mission.TargetValue) continue;
        mission.IsClaimed = true;
        engine::Log::Info(fmt::format("Mission Claimed: {}. Reward: {}", mission.Description, mission.RewardValue));
    }
    SaveMissionData();
}

bool MissionsManager::Has_Missions_Need_Claim() const {
    return std::any_of(CurrentMissions.begin(), CurrentMissions.end(),
                       [](const Mission& m) { return m.isCompleted && !m.IsClaimed; });
}

int32_t MissionsManager::GetTargetValueOfMission(int32_t id) const {
    // Searches from the back, so the last of several missions with the same id gives the target;
    // -1 means none is active.
    for (auto it = CurrentMissions.rbegin(); it != CurrentMissions.rend(); ++it)
        if (it->ID == id) return it->TargetValue;
    return -1;
}

void MissionsManager::UpdateView(engine::Transform* parent) {
    // With equal counts the existing rows are refilled in place, and `parent` is not used. A row
    // that calls this during its own claim therefore stays alive.
    if (missionItemTemps.size() == CurrentMissions.size()) {
        for (size_t k = 0; k < CurrentMissions.size(); ++k) missionItemTemps[k]->SetValues(CurrentMissions[k]);
        return;
    }
    for (MissionItemTemp* row : missionItemTemps) engine::GameObject::Destroy(&row->gameObject());
    missionItemTemps.clear();
    for (const Mission& mission : CurrentMissions) {
        engine::GameObject* object = engine::Templates::Instantiate(MissionItem_template, parent);
        MissionItemTemp* row = object ? object->GetComponent<MissionItemTemp>() : nullptr;
        if (!row) {
            engine::Log::Error("MissionsManager > UpdateView > the row template has no MissionItemTemp");
            if (object) engine::GameObject::Destroy(object);
            // Rows made so far stay in the list. Their number is then below the number of
            // missions, so the next call builds the list anew.
            return;
        }
        row->SetValues(mission);
        missionItemTemps.push_back(row);
    }
}

}  // namespace game
