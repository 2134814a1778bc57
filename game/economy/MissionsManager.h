#pragma once
// The daily missions: every 24 hours five missions are drawn from the
// authored templates, their targets scaled to the player's progress through
// the levels; won levels advance them by kind and the missions screen pays
// each completed one once. The drawn set and the moment of the next draw
// are stored under "MissionsData". One per scene; reloaded with it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MissionItemTemp;

class MissionsManager : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // A mission template (authored) or a drawn mission: same form.
    struct Mission {
        int32_t ID = 0;  // kind of task; progress is reported by kind
        std::string Description;  // in a template, "@" marks where the target goes
        int32_t MinValue = 0;
        int32_t MaxValue = 0;
        int32_t RewardValue = 0;
        int32_t TargetValue = 0;
        int32_t CurrentValue = 0;
        bool isCompleted = false;
        bool IsClaimed = false;

        // Sets the target of a drawn copy of a template from the player's
        // progress and writes it into the text.
        void updateValues();
        // The target for a draw of `drawn` (MinValue..MaxValue) at level
        // `level` of `levelCount`: the draw times the share of the levels
        // reached (at least a tenth), rounded, within MinValue..MaxValue.
        int32_t ScaledTarget(int32_t level, int32_t levelCount, int32_t drawn) const;
    };

    // The stored record. Despite its name, LastRefreshTime is the next draw.
    struct MissionsData {
        std::vector<Mission> current_missions;
        std::string LastRefreshTime;
    };

    static inline MissionsManager* Instance = nullptr;
    static constexpr const char* SaveKey = "MissionsData";

    std::vector<Mission> AllMissions;      // authored templates
    std::vector<Mission> CurrentMissions;  // the drawn missions
    std::vector<MissionItemTemp*> missionItemTemps;  // rows of the missions screen
    std::string MissionItem_template = "MissionItemTemp";  // template of a row (authored)
    TimePoint refresh_Missions_Time{};
    int32_t NumOfCurrentMissions = 5;

    // Adds `value` to every drawn, unfinished mission of kind `id`, capped at
    // its target. Saves nothing: the next claim, draw or quit does.
    void UpdateProgress(int32_t id, int32_t value);
    // Marks every completed drawn mission of kind `id` claimed and saves.
    void ClaimReward(int32_t id);
    // Some drawn mission is completed and not claimed.
    bool Has_Missions_Need_Claim() const;
    // Fills the screen's list under `parent` with one row per drawn mission.
    void UpdateView(engine::Transform* parent);
    void CheckForMissionRefresh();
    // Writes the countdown to the next draw; true when that moment has come.
    bool Missions_Needs_Refresh();
    void NewMissionsGenerate();
    void ResetAllMissions();
    void LoadProgress();
    std::optional<MissionsData> LoadData() const;
    void SaveMissionData();
    // The target of the last drawn mission of kind `id`, or -1.
    int32_t GetTargetValueOfMission(int32_t id) const;

    // "HH:MM:SS" of the hours, minutes and seconds parts of `remaining`.
    static std::string CountdownText(std::chrono::system_clock::duration remaining);

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    engine::Sequence RefreshTimer();
    bool started_ = false;  // nothing is saved over the stored record before it was read
};

}  // namespace game
