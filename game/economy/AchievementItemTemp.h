#pragma once
// One row of the achievements screen: icon, name, text, progress as a
// number and a bar, the reward, and the claim button, which is live only
// while the achievement is completed and not yet claimed.
#include "engine/core/Component.h"
#include "game/economy/AchievementsManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AchievementItemTemp : public engine::Component {
public:
    AchievementsManager::Achievement achievement;  // the row's achievement as last filled
    engine::Image* Icon = nullptr;
    engine::Text* name_text = nullptr;
    engine::Text* description = nullptr;
    engine::Text* reward_text = nullptr;
    engine::Text* current_value = nullptr;
    engine::Text* target_value = nullptr;  // "/ target" beside the progress
    engine::GameObject* reward_go = nullptr;
    engine::GameObject* Complete_go = nullptr;
    engine::GameObject* Claimed_go = nullptr;
    engine::Image* progressBar = nullptr;
    engine::Button* claim_btn = nullptr;

    void SetValues(const AchievementsManager::Achievement& achievement_);
    // The claim button: pays the reward once.
    void Claim();
};

}  // namespace game
