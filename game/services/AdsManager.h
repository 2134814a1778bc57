#pragma once
// Wraps the advertising service: starts it once per run (after the age gate
// when the gate is in use), keeps one banner, one interstitial and one
// rewarded advertisement loaded, and shows them for the game. The service's
// answers reach this manager on the main thread through
// MainThreadManager::Enqueue. Survives scene loads; the first instance stays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdService.h"

namespace game {

class AdsManager : public engine::Component {
public:
    enum class AdType : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
    enum class AdStates : int32_t { None = 0, CantShow = 1, Show = 2, FailedShow = 3, Rewarded = 4, FailedRewarded = 5 };

    static inline AdsManager* Instance = nullptr;

    // The advertising network's public test units; a release build sets its own.
    std::string _bannerAdID = "ca-app-pub-3940256099942544/6300978111";
    std::string _interstitialAdID = "ca-app-pub-3940256099942544/1033173712";
    std::string _rewardedAdID = "ca-app-pub-3940256099942544/5224354917";
    bool _AdsManagerInitializd = false;
    std::shared_ptr<engine::BannerView> _bannerAd;
    std::shared_ptr<engine::InterstitialAd> _interstitialAd;
    std::shared_ptr<engine::RewardedAd> _rewardedAd;
    bool _isBannerReady = false;
    bool _isInterstitialReady = false;
    // Read by the screens to enable their advertisement buttons.
    bool _isRewardedReady = false;
    bool _rewardAdActive = false;
    // Cleared for one request after a rewarded advertisement that paid.
    bool _CanShowInterstitialAds = true;

    // The content rating allowed for a player of this stated age (0: not stated).
    static engine::MaxAdContentRating RatingForAge(float age);

    // Starts the service; held back while the age gate waits for an age. The
    // gate calls it again once the age is stored.
    void Initialize();

    void ShowBannerAd();
    void HideBannerAd();
    void LoadBannerAd();
    void LoadInterstitialAd();
    bool IsInterstitialReady() const { return _isInterstitialReady; }
    AdStates ShowInterstitialAd();
    void LoadRewardedAd();
    bool IsRewardedReady() const { return _isRewardedReady; }
    // `onComplete(earned)` comes once on the main thread, after the
    // advertisement closed or failed; at once with false when none is loaded;
    // never when the service has not started.
    void ShowRewardedAd(std::function<void(bool)> onComplete);
    bool IsAdAvailable(AdType adType) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace game
