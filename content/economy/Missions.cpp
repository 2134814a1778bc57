/*
 * Builds the templates from which daily missions are drawn, one per table row and in the same
 * order. A template holds the range for a target, not the target itself. The scene builder assigns
 * the list to the missions manager on each scene load.
 */
#include "content/economy/Missions.h"

namespace content {

std::vector<game::MissionsManager::Mission> MissionTemplates() {
    // Rewards sit between one and two won levels' diamonds, so a day of
    // missions buys about a cheap skin's upgrade stage.
    struct Row {
        int32_t kind;
        const char* text;
        int32_t min, max, reward;
    };
    const Row rows[] = {
        {kMissionDoors, "Pass through @ doors", 4, 14, 30},
        {kMissionHostages, "Free @ hostages", 2, 8, 45},
        {kMissionExplosions, "Blow up @ barrels", 2, 10, 35},
        {kMissionGlass, "Smash @ glass walls", 2, 8, 35},
        {kMissionNoRevive, "Win @ levels without a revive", 2, 5, 50},
        {kMissionWins, "Win @ levels", 2, 6, 40},
        {kMissionEnemies, "Defeat @ enemies", 10, 40, 40},
        {kMissionEnemies, "Take down @ guards", 30, 90, 70},
        {kMissionCoins, "Collect @ diamonds", 20, 100, 45},
        {kMissionCoins, "Hoard @ diamonds from enemies", 60, 200, 80},
    };
    std::vector<game::MissionsManager::Mission> missions;
    for (const Row& row : rows) {
        game::MissionsManager::Mission m;
        // The ID is the kind, not a unique key: kMissionEnemies has one row for 10 to 40 enemies
        // and another for 30 to 90.
        m.ID = row.kind;
        m.Description = row.text;
        m.MinValue = row.min;
        m.MaxValue = row.max;
        m.RewardValue = row.reward;
        missions.push_back(std::move(m));
    }
    return missions;
}

}  // namespace content
