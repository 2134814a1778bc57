#include "game/services/AdsManager.h"

#include "engine/core/Log.h"

namespace game {

void AdsManager::Awake() {
    if (Instance && Instance != this) {
        duplicate_ = true;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AdsManager::OnDestroy() {
    if (Instance == this && !duplicate_) Instance = nullptr;
}

void AdsManager::ShowBannerAd() {
    if (!_AdsManagerInitializd) {
        engine::Log::Error("Mobile Ads not Initializd.");
        return;
    }
}

}  // namespace game
