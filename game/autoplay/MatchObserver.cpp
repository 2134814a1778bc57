/*
 * Follows one match per game manager and turns it into a MatchResult. Update works as a small
 * state machine over inMatch_ and reported_: it waits for the game state, resets the counters,
 * then compares the lose flag and the shot's health with the previous frame. While no end screen
 * shows, it refreshes last_, which is what a change of manager hands back; a win or lose screen
 * gives a fresh snapshot instead.
 */
#include "game/autoplay/MatchObserver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/player/Player.h"
#include "game/player/ShotTemp.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

bool Showing(const engine::GameObject* screen) { return screen && screen->activeInHierarchy(); }

}  // namespace

MatchResult MatchObserver::Snapshot(bool won) const {
    MatchResult r;
    r.won = won;
    r.seconds = engine::Time::time() - startTime_;
    r.revivals = revivals_;
    r.healthLost = healthLost_;
    if (GameManager::Instance) r.coins = GameManager::Instance->collected_Coins;
    const LevelTemp* level = LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr;
    if (level) {
        r.level = level->levelId;
        for (const EnemyCreature* e : level->enemyCreaturesInGame) {
            ++r.enemies;
            if (e->isDead) ++r.enemiesKilled;
        }
        for (const HostageNPC* h : level->hostagesInGame) {
            ++r.hostages;
            if (h->isFree) ++r.hostagesFreed;
        }
    }
    return r;
}

std::optional<MatchResult> MatchObserver::Update() {
    GameManager* manager = GameManager::Instance;
    // A new scene brings a new game manager. Compared by id: the new one may
    // be allocated where the old one was.
    const uint64_t managerId = manager ? manager->instanceId() : 0;
    if (managerId != managerId_) {
        // A new scene: a match still running in the old one was cut short.
        const bool cut = inMatch_;
        managerId_ = managerId;
        inMatch_ = false;
        reported_ = false;
        // A snapshot taken now would read the current managers and level, so the one from the
        // match's last watched frame is returned.
        if (cut) return last_;
    }
    if (!manager || reported_) return std::nullopt;
    if (!inMatch_) {
        if (manager->gameState() != GameManager::GameState::game) return std::nullopt;
        inMatch_ = true;
        startTime_ = engine::Time::time();
        revivals_ = 0;
        lost_ = false;
        // Starting from zero makes the first health reading a rise, which costs nothing.
        health_ = 0.f;
        healthLost_ = 0.f;
    }
    const Player* player = Player::Instance;
    const bool lose = player && player->IsPlayerLose();
    // A revival is the lose flag dropping again while the match goes on; health plays no part in
    // it.
    if (lost_ && !lose) ++revivals_;
    lost_ = lose;
    if (const ShotTemp* shot = player ? player->myShot.get() : nullptr) {
        const float health = std::max(shot->health, 0.f);
        // Only drops add up: 100, 70, 100, 60 gives 30 + 40 = 70 lost.
        if (health < health_) healthLost_ += health_ - health;
        health_ = health;
    }

    const UIManager* ui = UIManager::Instance;
    const bool won = ui && Showing(ui->WinUI);
    if (!won && !(ui && Showing(ui->LoseUI))) {
        last_ = Snapshot(false);
        return std::nullopt;
    }
    inMatch_ = false;
    reported_ = true;  // a scene holds one match
    return Snapshot(won);
}

}  // namespace game
