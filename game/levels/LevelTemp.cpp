/*
 * Runs a built level: Start gathers the managers, adds the siren source and fills the pools, and
 * Update then drives the alarm while the game state is game. TurnAlarmOn and TurnAlarmOff switch
 * lamps, siren and screen effect together and record the outcome in alarmActive, while
 * SetAlarmState deals with the sound alone. FadeSiren changes the volume over several frames, so
 * the sound can lag behind alarmActive, and Update brings the two back together. The enemy lists
 * must be filled before Start, because the pool sizes are derived from them.
 */
#include "game/levels/LevelTemp.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/MissionsManager.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/E_ShotTemp.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyCreature.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/ObjectsManager.h"
#include "game/levels/StageTemp.h"
#include "game/player/Player.h"
#include "game/services/CameraManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::GameObject;

void LevelTemp::Start() {
    cameraManager = CameraManager::Instance;
    soundManager = SoundManager::Instance;
    objectsManager = ObjectsManager::Instance;
    gameManager = GameManager::Instance;
    uIManager = UIManager::Instance;
    missionsManager = MissionsManager::Instance;
    achievementsManager = AchievementsManager::Instance;
    levelsManager = LevelsManager::Instance;
    player = Player::Instance;

    alarmAudioSource = gameObject().AddComponent<engine::AudioSource>();
    // Without a clip the alarm still works through its lamps and screen effect; the siren code
    // checks for the clip and stays silent.
    if (levelsManager && levelsManager->sfx_Alarm) {
        alarmAudioSource->SetPlayOnAwake(false);
        alarmAudioSource->SetClip(levelsManager->sfx_Alarm);
        alarmAudioSource->SetLoop(true);
        alarmAudioSource->SetVolume(kSirenVolume);
    }

    // Needs objectsManager and levelsManager, so it comes after the managers are fetched.
    FillPools();
    if (myLevelData) allWalkablePoints = myLevelData->allWakeAblePoints;
}

void LevelTemp::FillPools() {
    if (!objectsManager) return;
    int32_t mostCoins = 0;
    for (const EnemyCreature* enemy : enemyCreaturesInGame)
        if (enemy) mostCoins = std::max(mostCoins, enemy->coinsCount);
    for (const EnemyBoss* boss : enemyBossesInGame)
        if (boss) mostCoins = std::max(mostCoins, boss->coinsCount);

    GameObject* coins = GameObject::Create("CoinsParent", &transform());
    // Ten coins for each coin of the richest enemy: if the largest coinsCount is 7, the pool holds
    // 70. With no enemies, or none that carries coins, it holds 100.
    objectsManager->AddObject("coins_normal", levelsManager ? levelsManager->CoinTemp_Template : std::string(),
                              mostCoins > 0 ? mostCoins * 10 : 100, &coins->transform());

    GameObject* shots = GameObject::Create("EnemiesBulletsParent", &transform());
    std::set<std::string> pooled;
    auto pool = [&](const std::string& shotTemplate, int32_t size) {
        const std::string tag = E_ShotTemp::PoolTag(shotTemplate);
        // The set lets each shot template through once, so twelve enemies sharing one template
        // make a single queue of 120, not twelve. Ordinary enemies are pooled first, so a boss
        // using the same template adds nothing.
        if (tag.empty() || !pooled.insert(shotTemplate).second) return;
        objectsManager->AddObject(tag, shotTemplate, size, &shots->transform());
    };
    const auto enemies = static_cast<int32_t>(enemyCreaturesInGame.size()) * 10;
    for (const EnemyCreature* enemy : enemyCreaturesInGame)
        if (enemy) pool(enemy->creatureCharacter.shotTempTemplate, enemies);
    const auto bosses = static_cast<int32_t>(enemyBossesInGame.size()) * 10;
    for (const EnemyBoss* boss : enemyBossesInGame)
        if (boss) pool(boss->shotTempTemplate, bosses);
}

void LevelTemp::Update() {
    // The alarm's remaining time stands still while the game is in another state.
    if (!GameManager::Instance || GameManager::Instance->gameState() != GameManager::GameState::game) return;

    const bool haveClip = alarmAudioSource && alarmAudioSource->clip();
    if (haveClip) {
        // An alarm raised during a fade-out finds the siren still playing, so TurnAlarmOn starts
        // no fade in. Once that fade has stopped the source, this branch starts it again. The
        // second branch leaves a running fade-out alone, since restarting it in each frame would
        // keep it from finishing.
        if (alarmActive && !SirenPlaying())
            SetAlarmState(true);
        else if (!alarmActive && SirenPlaying() && !(fadeSequence && fadingOut_))
            SetAlarmState(false);
    }
    if (!alarmActive) return;
    alarmTimer -= engine::Time::deltaTime();
    // A win or a loss ends the alarm at once, whatever time is left.
    if (alarmTimer <= 0.f || PlayerHasFinished()) TurnAlarmOff();
}

bool LevelTemp::PlayerHasFinished() const {
    return player && (player->IsPlayerWin() || player->IsPlayerLose());
}

bool LevelTemp::SirenPlaying() const { return alarmAudioSource && alarmAudioSource->isPlaying(); }

void LevelTemp::TurnAlarmOn(float duration) {
    if (PlayerHasFinished()) return;
    // Set before the early return, so a repeated call replaces the remaining time and does not add
    // to it: with 8 seconds left, a call with 5 leaves 5.
    alarmTimer = duration;
    if (alarmActive) return;
    SwitchLamps(true);
    if (alarmAudioSource && alarmAudioSource->clip() && !SirenPlaying()) SetAlarmState(true);
    ShowAlarmEffect(true);
    alarmActive = true;
}

void LevelTemp::TurnAlarmOff() {
    if (!alarmActive) return;
    SwitchLamps(false);
    if (alarmAudioSource && alarmAudioSource->clip() && SirenPlaying()) SetAlarmState(false);
    ShowAlarmEffect(false);
    alarmActive = false;
}

void LevelTemp::SwitchLamps(bool on) {
    for (StageTemp* stage : stagesInGame)
        if (stage)
            for (AlarmTemp* alarm : stage->alarmsInGame)
                if (alarm) on ? alarm->Active() : alarm->DisActive();
}

void LevelTemp::ShowAlarmEffect(bool show) {
    if (uIManager && uIManager->AlarmEffect) uIManager->AlarmEffect->gameObject().SetActive(show);
}

void LevelTemp::SetAlarmState(bool active) {
    if (!alarmAudioSource) return;
    // Two fades must not write the volume at once, and an old fade-out left running would stop a
    // siren that has just been switched on.
    if (fadeSequence) StopSequence(fadeSequence);
    fadeSequence = {};
    if (active) {
        // Only a silent source starts from zero; one still fading out keeps its current volume,
        // and the new fade rises from there without a jump.
        if (!SirenPlaying()) {
            alarmAudioSource->SetVolume(0.f);
            alarmAudioSource->Play();
        }
        fadingOut_ = false;
        fadeSequence = StartSequence(FadeSiren(kSirenVolume, kSirenFadeIn, false));
    } else if (SirenPlaying()) {
        fadingOut_ = true;
        fadeSequence = StartSequence(FadeSiren(0.f, kSirenFadeOut, true));
    }
}

engine::Sequence LevelTemp::FadeSiren(float target, float duration, bool stopAtEnd) {
    const float start = alarmAudioSource->volume();
    float elapsed = 0.f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The share of time passed is capped at 1, so a long frame cannot overshoot the target.
        // Fading from 0.19 to 0 over 0.2 seconds, the volume is 0.095 after 0.1 seconds.
        alarmAudioSource->SetVolume(start + (target - start) * std::min(1.f, elapsed / duration));
        co_await engine::NextFrame();
    }
    alarmAudioSource->SetVolume(target);
    // The handle is emptied as the fade ends, so Update does not take a finished fade for one
    // under way.
    fadeSequence = {};
    if (stopAtEnd) alarmAudioSource->Stop();
}

DoorTemp* LevelTemp::EntryDoor() const {
    // The order of the tests matters: front() may be called only on a list that is not empty.
    if (stagesInGame.empty() || !stagesInGame.front() || stagesInGame.front()->doorsInGame.empty()) return nullptr;
    return stagesInGame.front()->doorsInGame.front();
}

DoorTemp* LevelTemp::FinishDoor() const {
    if (stagesInGame.empty() || !stagesInGame.back() || stagesInGame.back()->doorsInGame.empty()) return nullptr;
    return stagesInGame.back()->doorsInGame.back();
}

}  // namespace game
