/*
 * Holds the one current review backend, replaceable at run time, and turns error codes into names
 * for the log.
 */
#include "engine/services/ReviewService.h"

#include "engine/services/LocalReviewService.h"

namespace engine {
namespace {
// The default backend is made on the first call, in its normal working mode.
std::unique_ptr<ReviewService>& Slot() {
    static std::unique_ptr<ReviewService> current = std::make_unique<LocalReviewService>();
    return current;
}
}  // namespace

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::InternalError: return "InternalError";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enumerators; with no default label, compilers can warn
    // when a new one lacks a case.
    return "Unknown";
}

ReviewService& ReviewService::Current() { return *Slot(); }

void ReviewService::SetCurrent(std::unique_ptr<ReviewService> service) {
    // Null leaves the present backend in place, so the slot is never emptied here.
    if (service) Slot() = std::move(service);
}

}  // namespace engine
