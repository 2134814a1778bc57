/*
 * Turns a small table of literals into the achievement records that the scene builder gives to the
 * achievements manager. Rows become records in table order, so moving a row moves its place on the
 * screen. Nothing is cached: each call builds a new list.
 */
#include "content/economy/Achievements.h"

#include "engine/ui/Sprites.h"

namespace content {

std::vector<game::AchievementsManager::Achievement> AchievementList() {
    // Rewards of a few hundred diamonds: each one pays for a skin of the gold class or better.
    struct Row {
        const char* id;
        const char* name;
        const char* text;
        const char* icon;
        // The win-35-match row, for example, asks for 35 wins and pays 350 diamonds.
        int32_t target, reward;
    };
    const Row rows[] = {
        {"kill-300-enemy", "Shadow Hunter", "Defeat 300 enemies", "cross", 300, 300},
        {"open-250-door", "Door Breaker", "Open 250 doors", "arrow_right", 250, 250},
        {"win-35-match", "Veteran", "Win 35 matches", "trophy", 35, 350},
        {"collect-2000-goldbar", "Treasure Keeper", "Collect 2000 diamonds", "diamond", 2000, 400},
        {"top-1", "Number One", "Reach the top of the leaderboard", "star", 1, 500},
    };
    std::vector<game::AchievementsManager::Achievement> list;
    for (const Row& row : rows) {
        game::AchievementsManager::Achievement a;
        a.name = row.name;
        a.id = row.id;
        // The table holds only the sprite's name; it is looked up here.
        a.icon = engine::Sprites::Get(row.icon);
        a.description = row.text;
        a.targetValue = row.target;
        a.rewardValue = row.reward;
        list.push_back(std::move(a));
    }
    return list;
}

}  // namespace content
