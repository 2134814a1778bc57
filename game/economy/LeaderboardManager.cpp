/*
 * Keeps a ranked list of generated rivals and the player, stored as JSON in the settings store.
 * Start loads the board or starts a sequence that builds a new one; afterwards the player record's
 * change event drives the player's score. Whatever changes a score ends in a sort that renumbers
 * the ranks and then a save, so the list order, the ranks and the stored text stay in step. The
 * view methods only read that list, and they rely on it being sorted.
 */
#include "game/economy/LeaderboardManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/storage/DateTimeText.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredRecord.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/LeaderboardItemTemp.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using Clock = std::chrono::system_clock;
constexpr auto kBoardLifetime = std::chrono::hours(72);
constexpr auto kAwayBeforeReshuffle = std::chrono::seconds(3600);

}  // namespace

void LeaderboardManager::Start() {
    GameManager* game = GameManager::Instance;
    if (game) {
        // Remembers which object holds the listener, so OnDestroy removes it from that one and not
        // from whatever GameManager::Instance is by then.
        subscribedTo_ = game;
        dataListener_ = game->OnGameDataChanged.Add([this] { HandleGameDataChanged(); });
    }
    LoadLeaderboard();
    // Comes after the load because it rescales the rivals already in the list; with an empty list
    // there is nothing to reshuffle.
    if (game) UpdateAIScoreRandom(game->playerData.Coin(), -15000, 15000);
}

void LeaderboardManager::OnDestroy() {
    if (GameManager* game = subscribedTo_.get()) game->OnGameDataChanged.Remove(dataListener_);
    if (Instance == this) Instance = nullptr;
}

void LeaderboardManager::HandleGameDataChanged() {
    if (!GameManager::Instance) return;
    const PlayerData& data = GameManager::Instance->playerData;
    UpdatePlayerLeaderboard(data.Name(), data.Coin());
}

// With no player entry, as while a new board is still being generated, only the sort and the save
// happen. The new balance is not lost then: the generator reads name and coins itself when it adds
// the player last.
void LeaderboardManager::UpdatePlayerLeaderboard(const std::string& playerName, int32_t newScore) {
    auto player = std::find_if(Leaderboards.begin(), Leaderboards.end(), [](const Leaderboard& e) { return e.IsPlayer; });
    if (player != Leaderboards.end()) {
        player->name = playerName;
        player->score = newScore;
    }
    SortAndRank();
    SaveLeaderboard();
}

void LeaderboardManager::UpdateAIScoreRandom(int32_t playerScore, int32_t min_change, int32_t max_change) {
    if (!GameManager::Instance) return;
    const std::optional<Clock::time_point> closed =
        engine::ParseDateTime(GameManager::Instance->playerData.LastTimeAppClosed());
    // A closing time that is missing or cannot be read counts as no absence, so the rivals keep
    // their scores. Exactly 3600 seconds away is already enough.
    if (!closed || Clock::now() - *closed < kAwayBeforeReshuffle) return;
    // With 2000 coins and changes of -15000 to 15000 a rival draws from [-13000, 17000), and a
    // negative draw becomes 0, so several rivals can share the score 0.
    for (Leaderboard& entry : Leaderboards)
        if (!entry.IsPlayer)
            entry.score = std::max(0, engine::Random::Range(playerScore + min_change, playerScore + max_change));
    SortAndRank();
    SaveLeaderboard();
}

// Rivals take distinct names, so the board can be smaller than NumbOfLeaderboards: 20 distinct
// names give 20 rivals and the player, 21 entries instead of 50. Rivals are scored around the
// balance passed in at the start, while the player's own score is read at the end, after the
// frames in between.
engine::Sequence LeaderboardManager::NewLeaderboardGenerate(int32_t min, int32_t max) {
    Leaderboards.clear();
    std::vector<std::string> names;
    for (const std::string& name : AI_Names)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (int i = 0; i < NumbOfLeaderboards - 1; ++i) {
        if (!names.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(names.size()));
            Leaderboards.push_back({0, names[pick], engine::Random::Range(min, max), false});
            // Removing the picked name is what keeps it from being drawn for a second rival.
            names.erase(names.begin() + pick);
        }
        co_await engine::NextFrame{};
    }
    const PlayerData* data = GameManager::Instance ? &GameManager::Instance->playerData : nullptr;
    Leaderboards.push_back({0, data ? data->Name() : std::string(), data ? data->Coin() : 0, true});
    SortAndRank();
    // Set only once the board is complete, so its lifetime counts from the last step of the
    // generation.
    refresh_Leaderboards_Time = Clock::now() + kBoardLifetime;
    SaveLeaderboard();
}

void LeaderboardManager::LoadLeaderboard() {
    // What reads is kept; damaged text is set aside where a person can find it.
    LeaderboardWrapper stored;
    // The second test keeps a record that was read only in part, as long as some entries came
    // through.
    if (engine::LoadStoredRecord(LeaderboardKey, stored) || !stored.leaderboard.empty()) {
        refresh_Leaderboards_Time = engine::ParseUniversalDateTime(stored.LastRefreshTime);
        Leaderboards = std::move(stored.leaderboard);
    }
    if (Leaderboards.empty() || Leaderboards_Needs_Refresh()) {
        const int32_t coin = GameManager::Instance ? GameManager::Instance->playerData.Coin() : 0;
        // Returns before the board is complete: the sequence adds one rival per frame, so callers
        // may see a short list for a while.
        StartSequence(NewLeaderboardGenerate(coin, coin + 10000));
    }
}

bool LeaderboardManager::Leaderboards_Needs_Refresh() const {
    // A board without a known refresh time counts as due.
    return !refresh_Leaderboards_Time || *refresh_Leaderboards_Time - Clock::now() <= Clock::duration::zero();
}

void LeaderboardManager::SaveLeaderboard() {
    LeaderboardWrapper wrapper{Leaderboards, refresh_Leaderboards_Time
                                                 ? engine::FormatUniversalDateTime(*refresh_Leaderboards_Time)
                                                 : std::string()};
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.SetString(LeaderboardKey, engine::ToJson(wrapper));
    store.Save();
}

void LeaderboardManager::SortAndRank() {
    // Stable, so equal scores keep their earlier order and rows do not swap places at each save.
    // Ties do not share a rank: two entries with 500 at the top get 1 and 2.
    std::stable_sort(Leaderboards.begin(), Leaderboards.end(),
                     [](const Leaderboard& a, const Leaderboard& b) { return a.score > b.score; });
    for (size_t i = 0; i < Leaderboards.size(); ++i) Leaderboards[i].rank = static_cast<int32_t>(i + 1);
}

int LeaderboardManager::GetPlayerRank() const {
    // Counts the position, which equals the stored rank once the list has been sorted.
    for (size_t i = 0; i < Leaderboards.size(); ++i)
        if (Leaderboards[i].IsPlayer) return static_cast<int>(i + 1);
    return 0;
}

const LeaderboardManager::Leaderboard* LeaderboardManager::PlayerEntry() const {
    auto player = std::find_if(Leaderboards.begin(), Leaderboards.end(), [](const Leaderboard& e) { return e.IsPlayer; });
    // Points into the vector, so it must not be kept across a change of the list.
    return player == Leaderboards.end() ? nullptr : &*player;
}

engine::Task<> LeaderboardManager::UpdateView(engine::Transform* parent) {
    for (LeaderboardItemTemp* row : leaderboardItemTemps) {
        if (!row) continue;
        // Gone from the list's layout at once; removed at the end of the frame.
        row->gameObject().SetActive(false);
        engine::GameObject::Destroy(&row->gameObject());
    }
    leaderboardItemTemps.clear();
    for (const Leaderboard& entry : Leaderboards) {
        engine::GameObject* object = engine::Templates::Instantiate(leaderboardItem_template, parent);
        LeaderboardItemTemp* row = object ? object->GetComponent<LeaderboardItemTemp>() : nullptr;
        // An entry whose template gives no row component is skipped, and the remaining entries are
        // still shown.
        if (!row) continue;
        row->SetValues(entry);
        leaderboardItemTemps.push_back(row);
    }
    if (UIManager* ui = UIManager::Instance; ui && ui->currentRank_txt) {
        const Leaderboard* player = PlayerEntry();
        ui->currentRank_txt->SetText(fmt::format("Current Rank : {}", player ? player->rank : 0));
    }
    co_return;
}

engine::Task<> LeaderboardManager::ScrollToMyRank(engine::ScrollRect* scrollRect) {
    if (!scrollRect) co_return;
    const int n = static_cast<int>(Leaderboards.size());
    float position = 1.f;
    if (n > 1) {
        // Position 1 is the top of the list and 0 the bottom. Of 50 entries, rank 1 gives 1, rank
        // 50 gives 0 and rank 25 gives 1 - 24/49, about 0.51. Without a player entry the rank 0 is
        // clamped to the top, and a list of one or none skips the division by n - 1.
        const int r = std::clamp(GetPlayerRank() - 1, 0, n - 1);
        position = std::clamp(1.f - static_cast<float>(r) / static_cast<float>(n - 1), 0.f, 1.f);
    }
    scrollRect->SetVerticalNormalizedPosition(position);
    co_return;
}

}  // namespace game
