#pragma once
// One row of the leaderboard screen, and one row of a match's ranking.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/LeaderboardManager.h"

namespace engine {
class Text;
}

namespace game {

class LeaderboardItemTemp : public engine::Component {
public:
    LeaderboardManager::Leaderboard leaderboard;
    engine::GameObject* IsPlayer = nullptr;  // marker on the player's row
    engine::GameObject* rank_bg = nullptr;   // plain rank background, hidden for a medal
    engine::Text* rank_txt = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Text* score_txt = nullptr;
    std::vector<engine::GameObject*> top_three;  // medals of ranks 1, 2 and 3

    void SetValues(const LeaderboardManager::Leaderboard& leaderboard_);
    // The entry's rank is 1, 2 or 3.
    bool IsTopThree() const;
};

class InGameRankingTemp : public engine::Component {
public:
    engine::GameObject* IsPlayer = nullptr;
    engine::Text* name_txt = nullptr;
    engine::GameObject* winner = nullptr;
    engine::GameObject* Loser = nullptr;

    void SetValues(const std::string& name_, bool IsWinner, bool IsPlayer_);
};

}  // namespace game
