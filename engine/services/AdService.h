#pragma once
// What an advertising backend provides the game: a request configuration,
// initialisation, a banner view, and interstitial and rewarded
// advertisements, each loaded for an ad unit id and then shown once. The
// desktop build uses LocalAdService; a phone build wraps its platform's SDK.
// Reached through AdService::Current().
//
// Threads: completions and events come on the backend's own thread. With
// RaiseEventsOnMainThread the backend hands each of them to the given
// function instead, which is expected to run it on the main thread.
// Operations are called on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class MaxAdContentRating { G, PG, T, MA };

struct AdRequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
};

// Present on a finished initialisation; its absence means the service failed.
struct AdInitializationStatus {
    std::string adapter;
    bool ready = false;
};

struct LoadAdError {
    int code = 0;
    std::string message;
};

enum class AdSize { Banner };            // the standard 320x50 banner
enum class AdPosition { Top, Bottom };

// Listeners added from the main thread, raised from any thread.
template <class... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;
    void Add(Listener listener) {
        std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }
    void Invoke(Args... args) {
        std::vector<Listener> listeners;
        {
            std::lock_guard lock(mutex_);
            listeners = listeners_;
        }
        for (auto& listener : listeners) listener(args...);
    }

private:
    std::mutex mutex_;
    std::vector<Listener> listeners_;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<LoadAdError> OnBannerAdLoadFailed;
};

// An interstitial or rewarded advertisement: shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void Destroy() = 0;

    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<> OnAdFullScreenContentFailed;
    AdEvent<> OnAdClicked;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // `onUserEarnedReward` comes once, when the advertisement was watched to its end.
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;
};

class AdService {
public:
    using ToMainThread = std::function<void(std::function<void()>)>;
    // Exactly one of the two is set.
    template <class Ad>
    using LoadCompletion = std::function<void(std::shared_ptr<Ad> ad, std::optional<LoadAdError> error)>;

    virtual ~AdService() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void RaiseEventsOnMainThread(ToMainThread toMainThread) = 0;
    virtual void Initialize(std::function<void(std::optional<AdInitializationStatus>)> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, LoadCompletion<InterstitialAd> onComplete) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadCompletion<RewardedAd> onComplete) = 0;

    static AdService& Current();
    static void SetCurrent(std::unique_ptr<AdService> service);
};

}  // namespace engine
