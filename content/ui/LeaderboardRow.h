#pragma once
// The leaderboard screen's row template.
namespace content::ui {

inline constexpr const char* kLeaderboardRowTemplate = "LeaderboardItem";
inline constexpr float kLeaderboardRowHeight = 150.f;

// Registers kLeaderboardRowTemplate: a rank badge (or a medal for the top
// three), the name, the score and a highlight on the player's row.
void RegisterLeaderboardRow();

}  // namespace content::ui
