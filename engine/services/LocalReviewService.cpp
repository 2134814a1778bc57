/*
 * A review request is answered at once, and a launch builds a modal dialog whose buttons end the
 * flow. Open takes over the launch callback and wires the stars to Choose and both lower buttons
 * to Finish, which calls back with NoError. The chosen stars stay in the dialog and are not passed
 * to the callback. A file-wide pointer tracks the dialog last opened until it is destroyed.
 */
#include "engine/services/LocalReviewService.h"

#include <string>

#include "engine/core/GameObject.h"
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

// Above the game's interface, like the store's own sheet.
constexpr int kDialogSortingOrder = 190;
constexpr glm::vec4 kBackdrop{0.f, 0.f, 0.f, 0.6f};
constexpr glm::vec4 kSheet{0.97f, 0.97f, 0.99f, 1.f};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.18f, 1.f};
constexpr glm::vec4 kGrey{0.45f, 0.47f, 0.52f, 1.f};
constexpr glm::vec4 kStarOff{0.8f, 0.81f, 0.85f, 1.f};
constexpr glm::vec4 kStarOn{1.f, 0.76f, 0.1f, 1.f};
constexpr glm::vec4 kAccent{0.1f, 0.45f, 0.9f, 1.f};

// Not owned: Open sets it and OnDestroy clears it.
ReviewDialog* g_showing = nullptr;

}  // namespace

// The callback runs before this returns. Failed requests count too, and the count serves as the
// token, so the first request gives 1 if it works.
void LocalReviewService::RequestReviewFlow(RequestDone done) {
    ++requests_;
    if (mode_ == Mode::RequestFails) {
        done(std::nullopt, ReviewErrorCode::NetworkError);
        return;
    }
    done(ReviewInfo{requests_}, ReviewErrorCode::NoError);
}

// The review information is not checked. In LaunchFails mode the callback runs before this
// returns; otherwise it waits in the dialog until a button is pressed.
void LocalReviewService::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
    ++launches_;
    if (mode_ == Mode::LaunchFails) {
        done(ReviewErrorCode::ErrorLaunchingFlow);
        return;
    }
    ReviewDialog::Open(std::move(done));
}

ReviewDialog& ReviewDialog::Open(ReviewService::LaunchDone done) {
    RectTransform& root = RectTransform::Create("ReviewDialog", nullptr);
    GameObject::DontDestroyOnLoad(&root.gameObject());
    root.gameObject().AddComponent<Canvas>()->SetSortingOrder(kDialogSortingOrder);
    Fill(root.gameObject(), kBackdrop);
    auto* dialog = root.gameObject().AddComponent<ReviewDialog>();
    dialog->done_ = std::move(done);

    RectTransform& sheet = Area("Sheet", root.transform(), {0.06f, 0.33f}, {0.94f, 0.67f});
    Fill(sheet.gameObject(), kSheet, "panel");
    RectTransform& badge = Area("Badge", sheet.transform(), {0.41f, 0.72f}, {0.59f, 0.94f});
    Fill(badge.gameObject(), kAccent, "panel")->SetRaycastTarget(false);
    RectTransform& badgeStar = Area("Icon", badge.transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
    Fill(badgeStar.gameObject(), {1.f, 1.f, 1.f, 1.f}, "star")->SetRaycastTarget(false);
    RectTransform& title = Area("Title", sheet.transform(), {0.05f, 0.58f}, {0.95f, 0.7f});
    Words(title.gameObject(), "Enjoying the game?", 66.f, kInk, true);
    RectTransform& line = Area("Text", sheet.transform(), {0.05f, 0.49f}, {0.95f, 0.58f});
    Words(line.gameObject(), "Tap a star to rate it in the store.", 42.f, kGrey, false);
    for (int k = 1; k <= 5; ++k) {
        // Five columns, each 0.16 wide, start at 0.1: star 1 spans 0.10 to 0.26 and star 5 spans
        // 0.74 to 0.90, which leaves equal margins.
        const float x = 0.1f + 0.16f * static_cast<float>(k - 1);
        RectTransform& star = Area("review_star_" + std::to_string(k), sheet.transform(), {x, 0.26f}, {x + 0.16f, 0.47f});
        Image* image = Fill(star.gameObject(), kStarOff, "star");
        image->SetPreserveAspect(true);
        // The order matters to Choose: star k sits at index k - 1.
        dialog->starImages_.push_back(image);
        // The listener holds a plain pointer to the dialog, which is on the root object above this
        // button.
        star.gameObject().AddComponent<Button>()->onClick.AddListener([dialog, k] { dialog->Choose(k); });
    }
    RectTransform& later = Area("review_later_btn", sheet.transform(), {0.08f, 0.06f}, {0.46f, 0.2f});
    // A fully transparent image leaves only the caption visible.
    Fill(later.gameObject(), {0.f, 0.f, 0.f, 0.f});
    Words(Area("Caption", later.transform(), {0.f, 0.f}, {1.f, 1.f}).gameObject(), "NOT NOW", 46.f, kGrey, true);
    later.gameObject().AddComponent<Button>()->onClick.AddListener([dialog] { dialog->Finish(); });
    RectTransform& submit = Area("review_submit_btn", sheet.transform(), {0.54f, 0.06f}, {0.92f, 0.2f});
    Fill(submit.gameObject(), kAccent, "panel");
    Words(Area("Caption", submit.transform(), {0.f, 0.f}, {1.f, 1.f}).gameObject(), "SUBMIT", 46.f, {1.f, 1.f, 1.f, 1.f}, true);
    dialog->submit_ = submit.gameObject().AddComponent<Button>();
    // Submit stays disabled until Choose has run once.
    dialog->submit_->SetInteractable(false);
    dialog->submit_->onClick.AddListener([dialog] { dialog->Finish(); });
    g_showing = dialog;
    return *dialog;
}

ReviewDialog* ReviewDialog::Showing() { return g_showing; }

// Indexes count from 0, so a choice of 3 lights images 0, 1 and 2 and greys 3 and 4. A later tap
// may raise or lower the choice.
void ReviewDialog::Choose(int stars) {
    stars_ = stars;
    for (size_t k = 0; k < starImages_.size(); ++k)
        starImages_[k]->SetColor(static_cast<int>(k) < stars ? kStarOn : kStarOff);
    if (submit_) submit_->SetInteractable(true);
}

void ReviewDialog::Finish() {
    if (!done_) return;
    // The callback is moved to a local before the dialog is destroyed, so it does not depend on
    // the component's life. Emptying `done_` makes a second press do nothing, so the flow ends
    // once.
    ReviewService::LaunchDone done = std::move(done_);
    done_ = nullptr;
    GameObject::Destroy(&gameObject());
    done(ReviewErrorCode::NoError);
}

void ReviewDialog::OnDestroy() {
    // The check keeps an older dialog's end from clearing the pointer to a newer one.
    if (g_showing == this) g_showing = nullptr;
}

}  // namespace engine
