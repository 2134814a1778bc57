#pragma once
// What an in-app review backend provides the game: a request for a review
// flow, which ends with review information or an error, and the launch of
// that flow, which ends with success or an error. Whether the player wrote a
// review is never reported. The desktop build uses LocalReviewService; a
// phone build wraps its store's service. Reached through
// ReviewService::Current(). Main thread only; the callbacks run on the main
// thread, possibly before the call returns.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, NetworkError, InternalError, ErrorLaunchingFlow };

// The code's name, as written into log lines ("NetworkError").
std::string_view ReviewErrorName(ReviewErrorCode code);

// The result of a request, handed to the launch.
struct ReviewInfo {
    int token = 0;
};

class ReviewService {
public:
    using RequestDone = std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)>;
    using LaunchDone = std::function<void(ReviewErrorCode error)>;

    virtual ~ReviewService() = default;

    // Ends with the information (and NoError) or with an error and none.
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;

    static ReviewService& Current();
    static void SetCurrent(std::unique_ptr<ReviewService> service);
};

}  // namespace engine
