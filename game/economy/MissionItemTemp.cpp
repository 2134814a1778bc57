/*
 * Shows one mission and handles its claim button. The row works on its own copy of the mission, so
 * it shows later progress only when the missions manager fills it again. A claim first marks and
 * saves the mission through that manager, then refreshes the rows and the notification mark, and
 * last adds the coins to the player record.
 */
#include "game/economy/MissionItemTemp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace game {

void MissionItemTemp::SetValues(const MissionsManager::Mission& mission_) {
    uIManager = UIManager::Instance;
    mission = mission_;
    if (description) description->SetText(mission.Description);
    if (current_value) current_value->SetText(std::to_string(mission.CurrentValue));
    if (target_value) target_value->SetText("/ " + std::to_string(mission.TargetValue));
    if (reward_text) reward_text->SetText(std::to_string(mission.RewardValue));
    if (Claimed_go) Claimed_go->SetActive(mission.IsClaimed);
    if (complete_btn) complete_btn->SetActive(mission.isCompleted);
    // 30 of 40 fills the bar to 0.75; a target of 0 shows an empty bar instead of dividing by
    // zero.
    if (progressBar)
        progressBar->SetFillAmount(mission.TargetValue > 0 ? static_cast<float>(mission.CurrentValue) /
                                                                 static_cast<float>(mission.TargetValue)
                                                           : 0.f);
}

void MissionItemTemp::Claim() {
    // The overlay covers the button, so a row is paid once.
    if (Claimed_go) Claimed_go->SetActive(true);
    // Taken before the refresh below, which can overwrite this row's mission.
    const int32_t reward = mission.RewardValue;
    if (MissionsManager* missions = MissionsManager::Instance) {
        missions->ClaimReward(mission.ID);
        // Other rows of the kind were claimed with it: they show it now, so no row pays twice.
        missions->UpdateView(transform().parent());
        // Asked after the claim, so the mark goes out unless another completed mission is still
        // unclaimed.
        if (uIManager && uIManager->open_MissionUI_btn.notify)
            uIManager->open_MissionUI_btn.notify->SetActive(missions->Has_Missions_Need_Claim());
    }
    if (GameManager* game = GameManager::Instance) {
        PlayerData& data = game->playerData;
        data.SetCoin(data.Coin() + reward);
    }
    if (uIManager && uIManager->reward_mission_sfx && SoundManager::Instance)
        SoundManager::Instance->PlaySFX(uIManager->reward_mission_sfx);
    engine::DeviceServices::Current().Vibrate();
}

}  // namespace game
