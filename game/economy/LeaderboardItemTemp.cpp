/*
 * Fills the rows of the leaderboard screen and of a match's ranking; markers and medals are
 * switched both on and off, so a row can be refilled without leftovers.
 */
#include "game/economy/LeaderboardItemTemp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

bool LeaderboardItemTemp::IsTopThree() const { return leaderboard.rank >= 1 && leaderboard.rank <= 3; }

void LeaderboardItemTemp::SetValues(const LeaderboardManager::Leaderboard& leaderboard_) {
    leaderboard = leaderboard_;
    if (rank_txt) rank_txt->SetText(std::to_string(leaderboard.rank));
    if (name_txt) name_txt->SetText(leaderboard.name);
    if (score_txt) score_txt->SetText(std::to_string(leaderboard.score));
    const bool medal = IsTopThree();
    if (rank_bg) rank_bg->SetActive(!medal);
    // Medal k stands for rank k + 1: rank 2 lights top_three[1] alone, while rank 4 lights none
    // and keeps the plain background.
    for (size_t k = 0; k < top_three.size(); ++k)
        if (top_three[k]) top_three[k]->SetActive(medal && static_cast<int>(k) == leaderboard.rank - 1);
    if (IsPlayer) IsPlayer->SetActive(leaderboard.IsPlayer);
}

void InGameRankingTemp::SetValues(const std::string& name_, bool IsWinner, bool IsPlayer_) {
    if (name_txt) name_txt->SetText(name_);
    if (winner) winner->SetActive(IsWinner);
    if (Loser) Loser->SetActive(!IsWinner);
    if (IsPlayer) IsPlayer->SetActive(IsPlayer_);
}

}  // namespace game
