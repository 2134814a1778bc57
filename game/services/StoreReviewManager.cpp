/*
 * Checks the player's level when a scene starts and, if a prompt is due, runs the review service's
 * request and launch as nested callbacks; the settings store carries the last prompted level and
 * the completed mark from one scene to the next.
 */
#include "game/services/StoreReviewManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/GameManager.h"

namespace game {

bool StoreReviewManager::HasRatedGame() { return engine::SettingsStore::Instance().GetInt(RATE_KEY, 0) == 1; }

void StoreReviewManager::IncrementSessionCount() {
    if (!GameManager::Instance) return;
    const int32_t level = GameManager::Instance->playerData.Level();
    auto& store = engine::SettingsStore::Instance();
    const int32_t last = store.GetInt(LAST_PROMPT_LEVEL_KEY, 0);
    // With 11 stored, level 21 passes; a later scene still at 21 finds 21 stored and stops here.
    if (level < 11 || level % 10 != 1 || level == last || HasRatedGame()) return;
    // Stored before the request, so a flow that fails is not retried until the level ends in 1
    // again.
    store.SetInt(LAST_PROMPT_LEVEL_KEY, level);
    store.Save();
    ShowRatePrompt();
}

void StoreReviewManager::ShowRatePrompt() { RequestAndroidReview(); }

void StoreReviewManager::RequestAndroidReview() {
    _reviewManager = &engine::ReviewService::Current();
    // The callbacks hold this Ref and test it before touching a member, since the component may be
    // gone when they run.
    engine::Ref<StoreReviewManager> self = this;
    engine::ReviewService* service = _reviewManager;
    service->RequestReviewFlow([self, service](std::optional<engine::ReviewInfo> info, engine::ReviewErrorCode error) {
        // Missing info ends the flow even without an error code, because it is dereferenced below.
        if (error != engine::ReviewErrorCode::NoError || !info) {
            engine::Log::Error("Failed to request review flow: " + std::string(engine::ReviewErrorName(error)));
            return;
        }
        if (StoreReviewManager* manager = self.get()) manager->_playReviewInfo = info;
        service->LaunchReviewFlow(*info, [self](engine::ReviewErrorCode launched) {
            if (StoreReviewManager* manager = self.get()) manager->_playReviewInfo.reset();
            if (launched != engine::ReviewErrorCode::NoError) {
                engine::Log::Error("Failed to launch review flow: " + std::string(engine::ReviewErrorName(launched)));
                return;
            }
            auto& store = engine::SettingsStore::Instance();
            store.SetInt(RATE_KEY, 1);
            store.Save();
            engine::Log::Info("Review Flow completed successfully");
        });
    });
}

}  // namespace game
