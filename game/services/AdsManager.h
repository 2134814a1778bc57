#pragma once
// Wraps the advertising service: the banner, interstitial and rewarded
// advertisements. Survives scene loads; the first instance stays.
#include "engine/core/Component.h"

namespace game {

class AdsManager : public engine::Component {
public:
    static inline AdsManager* Instance = nullptr;

    bool _AdsManagerInitializd = false;

    // Before the service has finished starting, only logs that it has not.
    void ShowBannerAd();

    void Awake() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace game
