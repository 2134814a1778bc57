/*
 * Start runs Initialize, which sets the content rating and asks the service to start; the answer
 * loads all three formats and raises the flag that the Show methods test first. Full-screen loads
 * store their advertisement and raise a ready flag, and closing one lowers the flag and loads the
 * next. The callbacks hold an engine::Ref and test it, since they may arrive after the manager is
 * gone. A rewarded advertisement that paid also holds back the next interstitial request, through
 * _CanShowInterstitialAds.
 */
#include "game/services/AdsManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/PersistentInstance.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kNotInitialized = "Mobile Ads not Initializd.";
constexpr const char* kPlayerAgeKey = "Player_Age";

engine::AdService& Service() { return engine::AdService::Current(); }

}  // namespace

// The bands leave no gap: 17.5 gives PG, 18 and 20 give T, 20.5 gives MA. Zero, a negative age and
// NaN fail every comparison and fall through to G, the strictest rating.
engine::MaxAdContentRating AdsManager::RatingForAge(float age) {
    if (age > 0.f && age < 18.f) return engine::MaxAdContentRating::PG;
    if (age >= 18.f && age <= 20.f) return engine::MaxAdContentRating::T;
    if (age > 20.f) return engine::MaxAdContentRating::MA;
    return engine::MaxAdContentRating::G;
}

void AdsManager::Awake() {
    // A refused claim marks this component, so that its Start and OnDestroy leave the service and
    // Instance alone.
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
}

void AdsManager::Start() {
    if (!duplicate_) Initialize();
}

void AdsManager::OnDestroy() {
    if (duplicate_) return;
    if (_bannerAd) _bannerAd->Destroy();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_rewardedAd) _rewardedAd->Destroy();
    if (Instance == this) Instance = nullptr;
}

void AdsManager::Initialize() {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // With the gate in use, a missing key means that no age is known yet, so nothing may be
    // requested. Without the gate a missing age reads as 0, which rates as G.
    if (UIManager::Instance && UIManager::Instance->UseAgeGate && !store.HasKey(kPlayerAgeKey)) return;
    // The rating and the event routing are set before the service starts, so the first loads, made
    // in its answer, already run under both.
    Service().SetRequestConfiguration({RatingForAge(store.GetFloat(kPlayerAgeKey, 0.f))});
    Service().RaiseEventsOnMainThread(&MainThreadManager::Enqueue);
    engine::Ref<AdsManager> self = this;
    Service().Initialize([self](std::optional<engine::AdInitializationStatus> status) {
        AdsManager* ads = self.get();
        if (!ads) return;
        if (status) {
            ads->LoadBannerAd();
            ads->LoadInterstitialAd();
            ads->LoadRewardedAd();
            engine::Log::Info("AdsManager > Initialize > Mobile Ads initialized.");
            // Says that the service runs, not that anything has loaded; each format has its own
            // ready flag for that.
            ads->_AdsManagerInitializd = true;
        } else {
            engine::Log::Error("AdsManager > Initialize > Mobile Ads failed to initialize.");
            ads->_AdsManagerInitializd = false;
        }
    });
}

void AdsManager::LoadBannerAd() {
    if (_bannerAd) _bannerAd->Destroy();
    _bannerAd = Service().CreateBanner(_bannerAdID, engine::AdSize::Banner, engine::AdPosition::Bottom);
    _bannerAd->LoadAd();
    _isBannerReady = true;
    // Initialize also comes through here, when no banner was asked for, so a new view stays hidden
    // until ShowBannerAd.
    _bannerAd->Hide();
    engine::Ref<AdsManager> self = this;
    // Only the current view's events count: an older view may still answer.
    engine::BannerView* view = _bannerAd.get();
    // The view is captured as a bare address and used for comparison alone, so the handlers don't
    // keep a replaced view alive.
    auto notReady = [self, view] {
        if (AdsManager* ads = self.get(); ads && ads->_bannerAd.get() == view) ads->_isBannerReady = false;
    };
    _bannerAd->OnAdFullScreenContentClosed.Add(notReady);
    _bannerAd->OnBannerAdLoadFailed.Add([notReady](const engine::LoadAdError&) { notReady(); });
}

void AdsManager::ShowBannerAd() {
    if (!_AdsManagerInitializd) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    LoadBannerAd();
    if (_isBannerReady && _bannerAd) _bannerAd->Show();
}

void AdsManager::HideBannerAd() {
    if (_bannerAd) _bannerAd->Hide();
}

void AdsManager::LoadInterstitialAd() {
    engine::Ref<AdsManager> self = this;
    Service().LoadInterstitial(_interstitialAdID, [self](std::shared_ptr<engine::InterstitialAd> ad,
                                                         std::optional<engine::LoadAdError> error) {
        AdsManager* ads = self.get();
        if (!ads) return;
        // A failed load keeps whatever object was there before, which is why ShowInterstitialAd
        // tests the flag as well as the pointer. No retry is made here.
        if (error || !ad) {
            ads->_isInterstitialReady = false;
            return;
        }
        ads->_interstitialAd = ad;
        ads->_isInterstitialReady = true;
        ad->OnAdFullScreenContentClosed.Add([self] {
            if (AdsManager* a = self.get()) {
                a->_isInterstitialReady = false;
                a->LoadInterstitialAd();
            }
        });
        ad->OnAdFullScreenContentFailed.Add([self] {
            if (AdsManager* a = self.get()) a->_isInterstitialReady = false;
        });
    });
}

// None means the service has not started, FailedShow that showing was allowed but nothing was
// ready. After a paid reward the first request gives CantShow and restores the permission, so the
// second can show.
AdsManager::AdStates AdsManager::ShowInterstitialAd() {
    if (!_AdsManagerInitializd) {
        engine::Log::Error(kNotInitialized);
        return AdStates::None;
    }
    if (_interstitialAd && _isInterstitialReady && _CanShowInterstitialAds) {
        _interstitialAd->Show();
        return AdStates::Show;
    }
    if (_CanShowInterstitialAds) return AdStates::FailedShow;
    _CanShowInterstitialAds = true;
    return AdStates::CantShow;
}

void AdsManager::LoadRewardedAd() {
    engine::Ref<AdsManager> self = this;
    Service().LoadRewarded(_rewardedAdID, [self](std::shared_ptr<engine::RewardedAd> ad,
                                                 std::optional<engine::LoadAdError> error) {
        AdsManager* ads = self.get();
        if (!ads) return;
        if (error || !ad) {
            ads->_isRewardedReady = false;
            return;
        }
        ads->_rewardedAd = ad;
        ads->_isRewardedReady = true;
        ad->OnAdFullScreenContentClosed.Add([self] {
            if (AdsManager* a = self.get()) {
                a->_isRewardedReady = false;
                a->LoadRewardedAd();
            }
        });
        ad->OnAdFullScreenContentFailed.Add([self] {
            if (AdsManager* a = self.get()) a->_isRewardedReady = false;
        });
    });
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> onComplete) {
    if (!_AdsManagerInitializd) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    if (!_isRewardedReady || !_rewardedAd) {
        if (onComplete) onComplete(false);
        _rewardAdActive = false;
        return;
    }
    // Events come on the main thread, one after another: the flag needs no lock.
    auto earned = std::make_shared<bool>(false);
    engine::Ref<AdsManager> self = this;
    // `earned` is shared by pointer because this handler and the reward callback both run after
    // the method has returned. If the reward came before closing, onComplete gets true and
    // interstitials are held back for one request; otherwise it gets false and they are allowed.
    _rewardedAd->OnAdFullScreenContentClosed.Add([self, earned, onComplete] {
        AdsManager* ads = self.get();
        if (!ads) return;
        ads->_isRewardedReady = false;
        ads->LoadRewardedAd();
        if (onComplete) onComplete(*earned);
        ads->_CanShowInterstitialAds = !*earned;
    });
    _rewardedAd->OnAdFullScreenContentFailed.Add([self, onComplete] {
        AdsManager* ads = self.get();
        if (!ads) return;
        ads->_isRewardedReady = false;
        if (onComplete) onComplete(false);
    });
    // The handlers above are attached before Show, so that no closing or failure can come before
    // they listen.
    _rewardedAd->Show([earned] { *earned = true; });
    // Lowered at once: a second request while this one is on screen is answered with false instead
    // of showing the same object again.
    _isRewardedReady = false;
    _rewardAdActive = true;
}

bool AdsManager::IsAdAvailable(AdType adType) const {
    switch (adType) {
        case AdType::Banner: return _isBannerReady;
        case AdType::Interstitial: return _isInterstitialReady;
        case AdType::Rewarded: return _isRewardedReady;
    }
    return false;
}

}  // namespace game
