/*
 * Plays the part of an advertising network on the local machine. Initialisation and loads wait on
 * a TimerService delay; their answers, except a banner's successful load, then go through the
 * AdWorker, which raises them on its own thread or passes them to the main-thread function. A
 * banner builds its own canvas strip, while a full-screen advertisement opens an AdOverlay whose
 * callbacks travel back through the same worker. The service, its advertisements and the pending
 * timers share ownership of the worker, so it outlives the service while one of them still holds
 * it.
 */
#include "engine/services/LocalAdService.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TimerService.h"
#include "engine/core/Workers.h"
#include "engine/services/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace engine {
namespace detail {

// The thread the service answers from; without threads it answers at once
// on the caller's.
class AdWorker {
public:
    AdWorker() {
        // Started in the body, when all members are built, because Run locks the mutex and reads
        // the queue straight away.
        if (Workers::threads()) thread_ = std::thread([this] { Run(); });
    }
    ~AdWorker() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so Run cannot miss it between testing its condition and going
            // to sleep.
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void SetToMainThread(AdService::ToMainThread toMainThread) {
        std::lock_guard lock(mutex_);
        toMainThread_ = std::move(toMainThread);
    }

    // Raises `event` from the worker thread (through the main-thread hand-off
    // when one is set). With the frame clock the caller waits until it has been
    // raised, so its place among the frames does not depend on thread timing.
    void Raise(std::function<void()> event) {
        std::unique_lock lock(mutex_);
        // No thread to hand over to, so the event is delivered here. The lock is released first
        // because the event may call Raise again.
        if (!thread_.joinable()) {
            AdService::ToMainThread toMainThread = toMainThread_;
            lock.unlock();
            Deliver(toMainThread, std::move(event));
            return;
        }
        // Events leave the queue in the order they came, so raised_ reaching this ticket means
        // this event is done. With posted_ at 4 the ticket is 5, and the caller waits until
        // raised_ is 5.
        const uint64_t ticket = ++posted_;
        jobs_.push_back(std::move(event));
        wake_.notify_all();
        // An event that raises another from the worker thread must not wait: only that thread
        // could run the new one, and it would block forever.
        if (TimerService::usesFrameClock() && std::this_thread::get_id() != thread_.get_id())
            done_.wait(lock, [&] { return raised_ >= ticket; });
    }

private:
    static void Deliver(const AdService::ToMainThread& toMainThread, std::function<void()> event) {
        if (toMainThread)
            toMainThread(std::move(event));
        else
            event();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tests the queue and not stopping_, so events still queued at shutdown are delivered
            // before the thread ends.
            if (jobs_.empty()) return;
            std::function<void()> event = std::move(jobs_.front());
            jobs_.pop_front();
            // Copied under the lock and used outside it, so the event can call Raise or
            // SetToMainThread without a deadlock.
            AdService::ToMainThread toMainThread = toMainThread_;
            lock.unlock();
            Deliver(toMainThread, std::move(event));
            lock.lock();
            // Counts deliveries. With a main-thread function set, that means the event has been
            // handed over, not necessarily that it has run.
            ++raised_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;
    AdService::ToMainThread toMainThread_;
    uint64_t posted_ = 0, raised_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace detail

namespace {

using detail::AdWorker;

// A strip at the bottom of the screen, under the game's interface panels.
class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(std::shared_ptr<AdWorker> worker, std::optional<LoadAdError> loadError, AdPosition position)
        : worker_(std::move(worker)), loadError_(std::move(loadError)), position_(position) {}
    ~LocalBanner() override { RemoveView(); }

    void LoadAd() override {
        if (destroyed_) return;
        // A weak reference, so a pending load does not keep a dropped banner alive; the timer then
        // finds nothing and returns.
        std::weak_ptr<LocalBanner> self = weak_from_this();
        TimerService::After(LocalAdService::kLoadSeconds, [self] {
            auto banner = self.lock();
            if (!banner || banner->destroyed_) return;
            if (banner->loadError_) {
                // Captures the banner itself, which keeps it alive until the failure has been
                // raised.
                banner->worker_->Raise([banner] { banner->OnBannerAdLoadFailed.Invoke(*banner->loadError_); });
                return;
            }
            banner->loaded_ = true;
            banner->UpdateView();
        });
    }
    void Show() override {
        visible_ = true;
        UpdateView();
    }
    void Hide() override {
        visible_ = false;
        UpdateView();
    }
    void Destroy() override {
        destroyed_ = true;
        RemoveView();
    }

private:
    void UpdateView() {
        // Show and the end of the load may come in either order; the strip appears once both have
        // happened. A Hide during the load keeps it off, and a later Show needs no new load.
        const bool show = visible_ && loaded_ && !destroyed_;
        if (show && !view_) BuildView();
        if (GameObject* view = view_.get()) view->SetActive(show);
    }
    void RemoveView() {
        if (GameObject* view = view_.get()) GameObject::Destroy(view);
        view_ = {};
    }
    void BuildView() {
        RectTransform& root = RectTransform::Create("AdBanner", nullptr);
        GameObject::DontDestroyOnLoad(&root.gameObject());
        // Behind the game's interface canvas, above the play field.
        root.gameObject().AddComponent<Canvas>()->SetSortingOrder(5);
        RectTransform& strip = RectTransform::Create("Banner", &root.transform());
        // The same y is anchor and pivot, which sets the strip flush with its edge: 0 puts its
        // lower side on the bottom of the screen, 1 its upper side on the top.
        const float y = position_ == AdPosition::Bottom ? 0.f : 1.f;
        strip.SetAnchors({0.5f, y}, {0.5f, y});
        strip.SetPivot({0.5f, y});
        // Three times the standard 320x50 banner: 320 * 3 = 960 and 50 * 3 = 150.
        strip.SetSizeDelta({960.f, 150.f});
        auto* image = strip.gameObject().AddComponent<Image>();
        image->SetSprite(Sprites::Get("panel"));
        image->SetType(Image::Type::Sliced);
        image->SetColor({0.95f, 0.95f, 0.97f, 0.92f});
        image->SetRaycastTarget(false);
        RectTransform& words = RectTransform::Create("Text", &strip.transform());
        words.Stretch();
        auto* text = words.gameObject().AddComponent<Text>();
        text->SetText("Ad  ·  PUZZLE KINGDOM  ·  Play free now");
        text->SetFontSize(42.f);
        text->SetColor({0.15f, 0.2f, 0.35f, 1.f});
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        view_ = &root.gameObject();
    }

    std::shared_ptr<AdWorker> worker_;
    std::optional<LoadAdError> loadError_;
    AdPosition position_;
    Ref<GameObject> view_;
    bool loaded_ = false, visible_ = false, destroyed_ = false;
};

// Shows itself once as an AdOverlay; every event is raised from the worker.
template <class Base>
class LocalFullScreenAd : public Base, public std::enable_shared_from_this<LocalFullScreenAd<Base>> {
public:
    explicit LocalFullScreenAd(std::shared_ptr<AdWorker> worker) : worker_(std::move(worker)) {}
    ~LocalFullScreenAd() override { CloseView(); }

    void Destroy() override {
        destroyed_ = true;
        CloseView();
    }

protected:
    void Open(AdOverlay::Kind kind, std::function<void()> onReward) {
        // Requires the advertisement to be owned by a shared_ptr, as Load creates it. The
        // callbacks hold self, so the object lives as long as they do, even if the game lets go of
        // its own pointer.
        auto self = this->shared_from_this();
        // A second Show, or one after Destroy, is answered with the failed event and opens
        // nothing.
        if (shown_ || destroyed_) {
            worker_->Raise([self] { self->OnAdFullScreenContentFailed.Invoke(); });
            return;
        }
        shown_ = true;
        AdOverlay::Callbacks callbacks;
        // Stays empty for an interstitial, which passes null. The reward goes through the worker
        // like the other events, so it reaches the game on the same thread as they do.
        if (onReward) callbacks.onReward = [self, onReward] { self->worker_->Raise(onReward); };
        callbacks.onClicked = [self] { self->worker_->Raise([self] { self->OnAdClicked.Invoke(); }); };
        callbacks.onClosed = [self] { self->worker_->Raise([self] { self->OnAdFullScreenContentClosed.Invoke(); }); };
        view_ = &AdOverlay::Open(kind, std::move(callbacks));
    }

private:
    void CloseView() {
        // Removed without a close: the advertisement is gone, nobody is told.
        if (AdOverlay* view = view_.get()) GameObject::Destroy(&view->gameObject());
        view_ = {};
    }

    std::shared_ptr<AdWorker> worker_;
    Ref<AdOverlay> view_;
    bool shown_ = false, destroyed_ = false;
};

class LocalInterstitial : public LocalFullScreenAd<InterstitialAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show() override { Open(AdOverlay::Kind::Interstitial, nullptr); }
};

class LocalRewarded : public LocalFullScreenAd<RewardedAd> {
public:
    using LocalFullScreenAd::LocalFullScreenAd;
    void Show(std::function<void()> onUserEarnedReward) override {
        // A missing callback becomes a function that does nothing, so the overlay of a rewarded
        // advertisement still gets an onReward.
        Open(AdOverlay::Kind::Rewarded, onUserEarnedReward ? std::move(onUserEarnedReward) : [] {});
    }
};

// Ad is the interface the caller receives, Local the class built for it. The error is decided when
// the load is requested, and the timer captures copies only, so it does not refer to the service.
template <class Ad, class Local>
void Load(const std::shared_ptr<AdWorker>& worker, std::optional<LoadAdError> error,
          AdService::LoadCompletion<Ad> onComplete) {
    TimerService::After(LocalAdService::kLoadSeconds, [worker, error, onComplete] {
        std::shared_ptr<Ad> ad;
        // An error leaves ad null, which keeps the promise that exactly one of the two is set.
        if (!error) ad = std::make_shared<Local>(worker);
        worker->Raise([ad, error, onComplete] {
            if (onComplete) onComplete(ad, error);
        });
    });
}

}  // namespace

LocalAdService::LocalAdService(Mode mode) : mode_(mode), worker_(std::make_shared<AdWorker>()) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    configuration_ = configuration;
}

void LocalAdService::RaiseEventsOnMainThread(ToMainThread toMainThread) {
    worker_->SetToMainThread(std::move(toMainThread));
}

void LocalAdService::Initialize(std::function<void(std::optional<AdInitializationStatus>)> onComplete) {
    // Copied out so the timer does not capture this and cannot touch a service destroyed during
    // the delay.
    auto worker = worker_;
    const bool online = mode_ != Mode::Offline;
    TimerService::After(kInitializeSeconds, [worker, online, onComplete] {
        worker->Raise([online, onComplete] {
            // Offline still gives a status, with ready false; this service never completes with an
            // empty one.
            if (onComplete) onComplete(AdInitializationStatus{"local", online});
        });
    });
}

std::optional<LoadAdError> LocalAdService::LoadError() const {
    switch (mode_) {
        case Mode::Fill: return std::nullopt;
        case Mode::NoFill: return LoadAdError{kNoFillCode, "No fill."};
        case Mode::Offline: return LoadAdError{kNetworkCode, "Network error."};
    }
    // Reached only if mode_ holds a value outside the enum; such a load counts as filled.
    return std::nullopt;
}

std::shared_ptr<BannerView> LocalAdService::CreateBanner(const std::string&, AdSize, AdPosition position) {
    // The answer is fixed when the banner is created, so repeated LoadAd calls on it all end the
    // same way.
    return std::make_shared<LocalBanner>(worker_, LoadError(), position);
}

void LocalAdService::LoadInterstitial(const std::string&, LoadCompletion<InterstitialAd> onComplete) {
    Load<InterstitialAd, LocalInterstitial>(worker_, LoadError(), std::move(onComplete));
}

void LocalAdService::LoadRewarded(const std::string&, LoadCompletion<RewardedAd> onComplete) {
    Load<RewardedAd, LocalRewarded>(worker_, LoadError(), std::move(onComplete));
}

}  // namespace engine
