#pragma once
// The local advertising service's full-screen advertisement: a layer over
// every canvas with "Advertisement", a countdown and a close button named
// "ad_close_btn". An interstitial can be closed once its countdown has run
// out; a rewarded one can be closed at any time and pays only when its
// countdown has run out first. Counts real time (the frame clock in headless
// runs), so it runs on under a slowed or stopped game.
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class Button;
class Text;

class AdOverlay : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    static constexpr float kInterstitialSeconds = 3.f;
    static constexpr float kRewardedSeconds = 6.f;

    struct Callbacks {
        std::function<void()> onReward;   // rewarded only: the countdown ran out
        std::function<void()> onClicked;  // the advertisement itself was tapped
        std::function<void()> onClosed;
    };

    // Opens an overlay in the active scene; it survives scene loads until closed.
    static AdOverlay& Open(Kind kind, Callbacks callbacks);
    // The overlay on screen, or null.
    static AdOverlay* Showing();

    Kind kind() const { return kind_; }
    float remaining() const { return remaining_; }
    bool rewardEarned() const { return rewarded_; }
    bool canClose() const;
    // The close button: reports the close and removes the overlay.
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    Kind kind_ = Kind::Interstitial;
    Callbacks callbacks_;
    float remaining_ = 0.f;
    bool rewarded_ = false;
    bool closed_ = false;
    Text* countdown_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace engine
