#pragma once
// The local leaderboard: generated rivals around the player's coin balance.
// A board lives three days; the player's entry follows the coin balance on
// every change of the player record, and the rivals are reshuffled around it
// when the game starts after an hour away. One per scene; it reloads the
// stored board on its first frame.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/core/Task.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class GameManager;
class LeaderboardItemTemp;

class LeaderboardManager : public engine::Component {
public:
    struct Leaderboard {
        int32_t rank = 0;  // 1 for the first
        std::string name;
        int32_t score = 0;
        bool IsPlayer = false;
    };
    // The stored record; despite its name, LastRefreshTime is the moment of
    // the next regeneration (universal time).
    struct LeaderboardWrapper {
        std::vector<Leaderboard> leaderboard;
        std::string LastRefreshTime;
    };

    static inline LeaderboardManager* Instance = nullptr;

    std::vector<Leaderboard> Leaderboards;  // sorted by score, highest first
    std::string leaderboardItem_template;  // a template whose root carries a LeaderboardItemTemp
    std::vector<LeaderboardItemTemp*> leaderboardItemTemps;
    int32_t NumbOfLeaderboards = 50;  // entries of a new board, the player included
    static constexpr const char* LeaderboardKey = "leaderboard_progress";
    std::vector<std::string> AI_Names;  // authored with the scene
    std::optional<std::chrono::system_clock::time_point> refresh_Leaderboards_Time;

    void HandleGameDataChanged();
    void UpdatePlayerLeaderboard(const std::string& playerName, int32_t newScore);
    // After an hour away (by the player record's LastTimeAppClosed), every
    // rival draws a score in [playerScore + min_change, playerScore + max_change), at least 0.
    void UpdateAIScoreRandom(int32_t playerScore, int32_t min_change, int32_t max_change);
    // A new board of rivals scored in [min, max) and the player; one rival
    // per frame. A sequence of this component: it stops when the scene goes.
    engine::Sequence NewLeaderboardGenerate(int32_t min, int32_t max);
    // Reads the stored board; starts a new one when there is none or it is due.
    void LoadLeaderboard();
    bool Leaderboards_Needs_Refresh() const;
    void SaveLeaderboard();
    // The player's 1-based position; 0 with no player entry.
    int GetPlayerRank() const;
    // The player's entry, or null.
    const Leaderboard* PlayerEntry() const;
    // Rebuilds the rows under `parent` and the rank line.
    engine::Task<> UpdateView(engine::Transform* parent);
    // Scrolls the list so the player's row is in view.
    engine::Task<> ScrollToMyRank(engine::ScrollRect* scrollRect);

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    // Stable sort by score, highest first, and the ranks.
    void SortAndRank();

    engine::Ref<GameManager> subscribedTo_;
    engine::Event<>::Id dataListener_ = 0;
};

SHADOWSHOT_RECORD(LeaderboardManager::Leaderboard, rank, name, score, IsPlayer)
SHADOWSHOT_RECORD(LeaderboardManager::LeaderboardWrapper, leaderboard, LastRefreshTime)

}  // namespace game
