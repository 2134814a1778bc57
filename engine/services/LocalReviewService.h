#pragma once
// The desktop's in-app review service. A request gives review information
// at once; the launch shows a dialog over every canvas ("Enjoying the
// game?", five star buttons "review_star_1".."review_star_5", "review_submit_btn"
// once a star is chosen, and "review_later_btn"); either button ends the
// flow with success, as the store's own flow does. For tests a mode makes
// the request or the launch fail instead.
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/ReviewService.h"

namespace engine {

class Button;
class Image;

class LocalReviewService : public ReviewService {
public:
    enum class Mode { Works, RequestFails, LaunchFails };

    explicit LocalReviewService(Mode mode = Mode::Works) : mode_(mode) {}

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

    int requests() const { return requests_; }
    int launches() const { return launches_; }

private:
    Mode mode_;
    int requests_ = 0;
    int launches_ = 0;
};

// The review dialog of LocalReviewService; it survives scene loads until closed.
class ReviewDialog : public Component {
public:
    // The dialog on screen, or null.
    static ReviewDialog* Showing();
    // Stars chosen, 0 before the first tap.
    int stars() const { return stars_; }

    void OnDestroy() override;

private:
    friend class LocalReviewService;
    static ReviewDialog& Open(ReviewService::LaunchDone done);
    void Choose(int stars);
    void Finish();

    ReviewService::LaunchDone done_;
    int stars_ = 0;
    Button* submit_ = nullptr;
    std::vector<Image*> starImages_;
};

}  // namespace engine
