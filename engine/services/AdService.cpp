/*
 * Holds the one advertising backend the game talks to, a LocalAdService until SetCurrent replaces
 * it.
 */
#include "engine/services/AdService.h"

#include "engine/services/LocalAdService.h"

namespace engine {
namespace {
std::unique_ptr<AdService>& Slot() {
    static std::unique_ptr<AdService> current = std::make_unique<LocalAdService>();
    return current;
}
}  // namespace

AdService& AdService::Current() { return *Slot(); }

void AdService::SetCurrent(std::unique_ptr<AdService> service) {
    // A null service is ignored, so Current() keeps an object to return.
    if (service) Slot() = std::move(service);
}

}  // namespace engine
