/*
 * Builds a full-screen advertisement from interface objects and runs its countdown. Open creates
 * the object tree, then adds the component that holds the timer and the callbacks. Update counts
 * down and grants the reward, Refresh shows the timer's state in the text and the close button,
 * and Close ends it all and reports back.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/OverlayParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using overlay::Area;
using overlay::Fill;
using overlay::Words;

// Above the game's interface and its loading screen.
constexpr int kOverlaySortingOrder = 200;
constexpr glm::vec4 kBackdrop{0.02f, 0.02f, 0.04f, 0.97f};
constexpr glm::vec4 kBar{0.f, 0.f, 0.f, 0.55f};
constexpr glm::vec4 kCardTop{0.16f, 0.42f, 0.86f, 1.f};
constexpr glm::vec4 kCardBottom{0.1f, 0.2f, 0.5f, 1.f};
constexpr glm::vec4 kYellow{1.f, 0.8f, 0.15f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kPale{0.8f, 0.85f, 0.95f, 1.f};

// Does not own the overlay. It follows the one opened last; Close and OnDestroy clear it only if
// it still points to themselves, so an older overlay going away does not hide a newer one.
AdOverlay* g_showing = nullptr;

}  // namespace

AdOverlay& AdOverlay::Open(Kind kind, Callbacks callbacks) {
    RectTransform& root = RectTransform::Create("AdOverlay", nullptr);
    GameObject::DontDestroyOnLoad(&root.gameObject());
    root.gameObject().AddComponent<Canvas>()->SetSortingOrder(kOverlaySortingOrder);
    // Takes every touch: nothing under the advertisement can be pressed.
    Fill(root.gameObject(), kBackdrop);

    RectTransform& bar = Area("TopBar", root.transform(), {0.f, 0.93f}, {1.f, 1.f});
    Fill(bar.gameObject(), kBar);
    RectTransform& label = Area("Label", bar.transform(), {0.04f, 0.f}, {0.5f, 1.f});
    Words(label.gameObject(), "Advertisement", 44.f, kPale, true, TextAnchor::MiddleLeft);
    RectTransform& countdown = Area("Countdown", bar.transform(), {0.45f, 0.f}, {0.84f, 1.f});
    Text* countdownText = Words(countdown.gameObject(), "", 44.f, kWhite, true, TextAnchor::MiddleRight);
    RectTransform& close = RectTransform::Create("ad_close_btn", &bar.transform());
    close.SetAnchors({0.92f, 0.5f}, {0.92f, 0.5f});
    close.SetSizeDelta({110.f, 110.f});
    Fill(close.gameObject(), {1.f, 1.f, 1.f, 0.18f}, "circle");
    auto* closeButton = close.gameObject().AddComponent<Button>();
    RectTransform& cross = Area("Icon", close.transform(), {0.28f, 0.28f}, {0.72f, 0.72f});
    Fill(cross.gameObject(), kWhite, "cross")->SetRaycastTarget(false);

    // The advertised game: a card with a picture, a name, stars and an install button.
    RectTransform& card = Area("Creative", root.transform(), {0.08f, 0.18f}, {0.92f, 0.86f});
    Fill(card.gameObject(), kCardBottom, "panel");
    // The whole card is one button. The picture, the star and the install panel on it turn their
    // raycasts off, so they do not take touches from it.
    auto* clickArea = card.gameObject().AddComponent<Button>();
    RectTransform& picture = Area("Picture", card.transform(), {0.f, 0.45f}, {1.f, 1.f});
    Fill(picture.gameObject(), kCardTop, "panel")->SetRaycastTarget(false);
    RectTransform& sun = Area("Sun", picture.transform(), {0.3f, 0.18f}, {0.7f, 0.82f});
    Fill(sun.gameObject(), kYellow, "star")->SetRaycastTarget(false);
    sun.gameObject().GetComponent<Image>()->SetPreserveAspect(true);
    RectTransform& name = Area("Name", card.transform(), {0.05f, 0.32f}, {0.95f, 0.43f});
    Words(name.gameObject(), "PUZZLE KINGDOM", 84.f, kWhite, true);
    RectTransform& pitch = Area("Pitch", card.transform(), {0.05f, 0.24f}, {0.95f, 0.32f});
    Words(pitch.gameObject(), "Match, build and rule. Free to play!", 44.f, kPale, false);
    RectTransform& install = Area("Install", card.transform(), {0.2f, 0.06f}, {0.8f, 0.18f});
    Fill(install.gameObject(), {0.25f, 0.78f, 0.4f, 1.f}, "panel")->SetRaycastTarget(false);
    RectTransform& installText = Area("Caption", install.transform(), {0.f, 0.f}, {1.f, 1.f});
    Words(installText.gameObject(), "INSTALL", 64.f, kWhite, true);

    RectTransform& footer = Area("Footer", root.transform(), {0.f, 0.08f}, {1.f, 0.15f});
    Words(footer.gameObject(),
          kind == Kind::Rewarded ? "Watch to the end to get your reward" : "Your game continues after this message",
          40.f, kPale, false);

    auto* overlay = root.gameObject().AddComponent<AdOverlay>();
    overlay->kind_ = kind;
    overlay->callbacks_ = std::move(callbacks);
    overlay->remaining_ = kind == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    overlay->countdown_ = countdownText;
    overlay->close_ = closeButton;
    // The listeners hold a plain pointer to the overlay, whose object is the root of the tree
    // these buttons are in.
    closeButton->onClick.AddListener([overlay] { overlay->Close(); });
    clickArea->onClick.AddListener([overlay] {
        // A click neither closes the overlay nor stops the countdown, and each further click calls
        // this again.
        if (overlay->callbacks_.onClicked) overlay->callbacks_.onClicked();
    });
    // Needs the kind, time, text and button set above. Without it the countdown would stay empty
    // and the close button unset until the first Update.
    overlay->Refresh();
    g_showing = overlay;
    return *overlay;
}

AdOverlay* AdOverlay::Showing() { return g_showing; }

// A rewarded advertisement can be closed at any time, but before the countdown ends that forgoes
// the reward. The other kind has to run out first.
bool AdOverlay::canClose() const { return kind_ == Kind::Rewarded || remaining_ <= 0.f; }

void AdOverlay::Refresh() {
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1: the text does not show 0 while time
    // remains.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (countdown_) {
        if (remaining_ > 0.f)
            countdown_->SetText((kind_ == Kind::Rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        else
            countdown_->SetText(kind_ == Kind::Rewarded ? "Reward earned" : "");
    }
    if (close_) close_->SetInteractable(canClose());
}

void AdOverlay::Update() {
    // Once the time is at zero nothing below runs again, which is what keeps the reward to a
    // single call.
    if (closed_ || remaining_ <= 0.f) return;
    // Unscaled time, so the countdown does not depend on the game's time scale.
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0.f) {
        remaining_ = 0.f;
        if (kind_ == Kind::Rewarded) {
            // Set before the callback, so code it calls already finds the reward earned.
            rewarded_ = true;
            if (callbacks_.onReward) callbacks_.onReward();
        }
    }
    Refresh();
}

// The order matters. closed_ is set first so that a callback calling Close again does nothing;
// g_showing is cleared before onClosed, which can then open another overlay; the object is
// destroyed last, since the callbacks live in it.
void AdOverlay::Close() {
    if (closed_ || !canClose()) return;
    closed_ = true;
    if (g_showing == this) g_showing = nullptr;
    if (callbacks_.onClosed) callbacks_.onClosed();
    GameObject::Destroy(&gameObject());
}

// Covers an overlay destroyed without Close, in which case onClosed is not called.
void AdOverlay::OnDestroy() {
    if (g_showing == this) g_showing = nullptr;
}

}  // namespace engine
