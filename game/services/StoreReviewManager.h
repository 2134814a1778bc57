#pragma once
// Asks for a store review on levels 11, 21, 31 and so on, once each, until a
// review flow has once completed. One per scene: the check runs on its first
// frame, so once at launch and once after every match.
#include <optional>

#include "engine/core/Component.h"
#include "engine/services/ReviewService.h"

namespace game {

class StoreReviewManager : public engine::Component {
public:
    static constexpr const char* RATE_KEY = "HasRatedGame";
    static constexpr const char* LAST_PROMPT_LEVEL_KEY = "last_prompt_level";

    static inline StoreReviewManager* Instance = nullptr;

    // The level check: prompts when the player's level ends in 1 (from 11
    // on), differs from the level last prompted at, and no flow has completed.
    void IncrementSessionCount();
    // "HasRatedGame" is stored as 1.
    static bool HasRatedGame();
    void ShowRatePrompt();

    void Awake() override { Instance = this; }
    void Start() override { IncrementSessionCount(); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    // Requests the flow, then launches it; failures are logged and end it.
    // The launch may end after this scene is gone: what it stores does not
    // depend on the component.
    void RequestAndroidReview();

    engine::ReviewService* _reviewManager = nullptr;
    std::optional<engine::ReviewInfo> _playReviewInfo;
};

}  // namespace game
