#pragma once
// One row of the missions screen: the mission's text, its progress as a
// number and a bar, the claim button while it is completed and the claimed
// overlay (which covers the button) once it is paid.
#include "engine/core/Component.h"
#include "game/economy/MissionsManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIManager;

class MissionItemTemp : public engine::Component {
public:
    UIManager* uIManager = nullptr;  // fetched when the row is filled
    MissionsManager::Mission mission;  // the row's mission as last filled
    engine::Text* description = nullptr;
    engine::Text* current_value = nullptr;
    engine::Text* target_value = nullptr;  // "/ target" beside the progress
    engine::Text* reward_text = nullptr;   // the coins the claim pays
    engine::GameObject* complete_btn = nullptr;
    engine::GameObject* Claimed_go = nullptr;
    engine::Image* progressBar = nullptr;

    void SetValues(const MissionsManager::Mission& mission_);
    // The claim button: pays the row's reward once and marks its kind claimed.
    void Claim();
};

}  // namespace game
