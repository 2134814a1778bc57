#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "game/flow/PersistentInstance.h"

namespace game {

void AdsManager::Awake() {
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
}

void AdsManager::OnDestroy() {
    if (Instance == this && !duplicate_) Instance = nullptr;
}

void AdsManager::ShowBannerAd() {
    if (!_AdsManagerInitializd) engine::Log::Error("Mobile Ads not Initializd.");
}

}  // namespace game
