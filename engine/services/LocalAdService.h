#pragma once
// The desktop's advertising service. It behaves like a network's: it
// initialises and loads after a short delay and answers from a worker
// thread; a shown interstitial or rewarded advertisement is an AdOverlay.
// Its mode stands for the network's answer: every load filled, no
// advertisement to give (no fill), or no connection at all (offline: the
// service still starts, as phone SDKs do, but every load fails).
//
// Delays are measured by TimerService; with its frame clock (headless runs,
// tests) the main thread waits for each of the worker's answers, so a run
// with the same input ends the same way.
#include <memory>

#include "engine/services/AdService.h"

namespace engine {

namespace detail {
class AdWorker;
}

class LocalAdService : public AdService {
public:
    enum class Mode { Fill, NoFill, Offline };
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr int kNoFillCode = 3;   // the codes a network gives for these answers
    static constexpr int kNetworkCode = 2;

    explicit LocalAdService(Mode mode = Mode::Fill);
    ~LocalAdService() override;

    Mode mode() const { return mode_; }
    // The configuration last set, for checks of what the game asked for.
    AdRequestConfiguration requestConfiguration() const { return configuration_; }

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void RaiseEventsOnMainThread(ToMainThread toMainThread) override;
    void Initialize(std::function<void(std::optional<AdInitializationStatus>)> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(const std::string& adUnitId, LoadCompletion<InterstitialAd> onComplete) override;
    void LoadRewarded(const std::string& adUnitId, LoadCompletion<RewardedAd> onComplete) override;

private:
    // The error of a load in this mode, or none when it fills.
    std::optional<LoadAdError> LoadError() const;

    Mode mode_;
    AdRequestConfiguration configuration_;
    std::shared_ptr<detail::AdWorker> worker_;
};

}  // namespace engine
