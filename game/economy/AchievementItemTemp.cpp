/*
 * Fills one achievement row from a copy of its data and handles the press of its claim button.
 * SetValues decides whether the button is live, and Claim relies on that state as its guard before
 * it marks the achievement claimed, adds the coins and refreshes the notification mark.
 */
#include "game/economy/AchievementItemTemp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

void AchievementItemTemp::SetValues(const AchievementsManager::Achievement& achievement_) {
    achievement = achievement_;
    const auto& a = achievement;
    if (Icon && a.icon) Icon->SetSprite(a.icon);
    if (name_text) name_text->SetText(a.name);
    if (description) description->SetText(a.description);
    if (current_value) current_value->SetText(std::to_string(a.currentValue));
    if (target_value) target_value->SetText("/ " + std::to_string(a.targetValue));
    if (reward_text) reward_text->SetText(std::to_string(a.rewardValue));
    if (Claimed_go) Claimed_go->SetActive(a.isClaimed);
    if (Complete_go) Complete_go->SetActive(a.isCompleted);
    // The reward gives way to the completed mark on completion, before it is claimed.
    if (reward_go) reward_go->SetActive(!a.isCompleted);
    // 3 of 4 fills 0.75 of the bar; a target of zero leaves it empty instead of dividing by zero.
    if (progressBar)
        progressBar->SetFillAmount(
            a.targetValue > 0 ? static_cast<float>(a.currentValue) / static_cast<float>(a.targetValue) : 0.f);
    if (claim_btn) claim_btn->SetInteractable(a.isCompleted && !a.isClaimed);
}

void AchievementItemTemp::Claim() {
    // Once claimed the button stays off, so a row is paid once.
    if (!claim_btn || !claim_btn->interactable()) return;
    if (reward_go) reward_go->SetActive(false);
    if (Claimed_go) Claimed_go->SetActive(true);
    claim_btn->SetInteractable(false);
    // Copied first, because ClaimReward can refill this row through UpdateView and so overwrite
    // achievement.
    const int32_t reward = achievement.rewardValue;
    UIManager* ui = UIManager::Instance;
    if (AchievementsManager* manager = AchievementsManager::Instance) {
        manager->ClaimReward(achievement.id);
        // Asked after ClaimReward, so the achievement just claimed no longer keeps the mark lit.
        if (ui && ui->open_AchievementUI_btn.notify)
            ui->open_AchievementUI_btn.notify->SetActive(manager->Has_Achievements_Need_Claim());
    }
    if (GameManager* game = GameManager::Instance) {
        PlayerData& data = game->playerData;
        data.SetCoin(data.Coin() + reward);
    }
    if (ui && ui->reward_mission_sfx && SoundManager::Instance) SoundManager::Instance->PlaySFX(ui->reward_mission_sfx);
    engine::DeviceServices::Current().Vibrate();
}

}  // namespace game
