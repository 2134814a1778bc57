// The in-match display (the three task counters) and the end screens.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/StageTemp.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

LevelTemp* RunningLevel() { return LevelsManager::Instance ? LevelsManager::Instance->currentLevel.get() : nullptr; }

void ShowItem(engine::Animation* item, bool show) {
    if (item) item->gameObject().SetActive(show);
}

// A counter's text as an integer; 0 when it is not a number.
int CounterValue(const engine::Text* text) {
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

}  // namespace

void UIManager::IntiializeInGameUI() {
    LevelTemp* level = RunningLevel();
    ShowItem(Stages_TaskTemp, level && !level->stagesInGame.empty());
    ShowItem(Enemies_TaskTemp, level && !level->enemyCreaturesInGame.empty());
    ShowItem(Hostages_TaskTemp, level && !level->hostagesInGame.empty());
}

void UIManager::SetTaskCounter(engine::Animation* item, engine::Text* text, bool& completed, int remaining) {
    if (remaining > 0) {
        if (item && !item->gameObject().activeSelf()) item->gameObject().SetActive(true);
        if (text) text->SetText(std::to_string(remaining));
        return;
    }
    if (!completed) {
        if (item) item->Play("TaskItemComplete");
        completed = true;
    }
    if (text) text->SetText("0");
}

void UIManager::HandleInGame() {
    if (!GameManager::Instance || GameManager::Instance->gameState() != GameManager::GameState::game) return;
    LevelTemp* level = RunningLevel();
    if (!level) return;
    const auto stages = std::count_if(level->stagesInGame.begin(), level->stagesInGame.end(),
                                      [](const StageTemp* s) { return !s->playerPassStage; });
    const auto enemies = std::count_if(level->enemyCreaturesInGame.begin(), level->enemyCreaturesInGame.end(),
                                       [](const EnemyCreature* e) { return !e->isDead; });
    const auto hostages = std::count_if(level->hostagesInGame.begin(), level->hostagesInGame.end(),
                                        [](const HostageNPC* h) { return !h->isFree; });
    SetTaskCounter(Stages_TaskTemp, Stages_TaskText, Stages_IsTaskCompleted, static_cast<int>(stages));
    SetTaskCounter(Enemies_TaskTemp, Enemies_TaskText, Enemies_IsTaskCompleted, static_cast<int>(enemies));
    SetTaskCounter(Hostages_TaskTemp, Hostages_TaskText, Hostages_IsTaskCompleted, static_cast<int>(hostages));
}

engine::Sequence UIManager::PlayerWinUI() {
    int done = 0;
    for (const engine::Text* counter : {Stages_TaskText, Enemies_TaskText, Hostages_TaskText})
        done += CounterValue(counter) <= 0;
    done = std::min(done, static_cast<int>(Stars.size()));
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k)
        if (Stars[k]) Stars[k]->SetActive(k < done);
    if (JoystickUI) JoystickUI->SetActive(false);
    OpenMenuUI(WinUI);
    co_await engine::Wait(1.f);
    OpenCoinUI();
}

engine::Sequence UIManager::PlayerLoseUI() {
    if (JoystickUI) JoystickUI->SetActive(false);
    OpenMenuUI(LoseUI);
    co_return;
}

}  // namespace game
