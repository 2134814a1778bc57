#pragma once
// The achievements: long-running goals with a coin reward, authored with the
// scene; won levels report progress by id and being first on the
// leaderboard completes "top-1". Only the progress is stored, under
// "achievements_progress". One per scene; reloaded with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AchievementItemTemp;

class AchievementsManager : public engine::Component {
public:
    struct Achievement {
        std::string name;
        std::string id;  // progress is reported and stored by it
        const engine::Sprite* icon = nullptr;
        std::string description;
        int32_t targetValue = 0;
        int32_t rewardValue = 0;
        int32_t currentValue = 0;
        bool isCompleted = false;
        bool isClaimed = false;
    };
    struct AchievementListWrapper {
        std::vector<Achievement> achievements;
    };

    static inline AchievementsManager* Instance = nullptr;
    static constexpr const char* AchievementsProgressKey = "achievements_progress";
    static constexpr const char* TopOneId = "top-1";

    std::vector<Achievement> Achievements;  // authored, in screen order
    std::vector<AchievementItemTemp*> achievementItemTemps;  // rows of the screen
    std::string achievementItemTemp = "AchievementItemTemp";  // template of a row (authored)

    // Adds `progress` to the first achievement with this id (exact), capped
    // at its target; nothing for an unknown, completed or claimed one. Saves
    // nothing: the next claim, reset or quit does.
    void UpdateProgress(const std::string& achievementId, int32_t progress);
    // Marks a completed achievement claimed, saves and refreshes the screen.
    void ClaimReward(const std::string& achievementId);
    // Some achievement is completed and not claimed.
    bool Has_Achievements_Need_Claim() const;
    // Fills the screen's list under `parent` and its counter.
    void UpdateView(engine::Transform* parent);
    // Counts "top-1" once when the player's entry has rank 1.
    void ReportLeaderboardRank(std::optional<int32_t> playerRank);
    void SaveAchievements();
    void LoadAchievements();
    void ResetAchievements();

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    bool started_ = false;  // nothing is saved over the stored progress before it was read
};

}  // namespace game
