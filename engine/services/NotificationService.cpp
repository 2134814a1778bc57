/*
 * Holds the one current notification backend and lets it be replaced.
 */
#include "engine/services/NotificationService.h"

#include "engine/services/LocalNotificationService.h"

namespace engine {
namespace {
// The default is built on first use, with no store file, so its schedule lasts only for the run.
std::unique_ptr<NotificationService>& Slot() {
    static std::unique_ptr<NotificationService> current = std::make_unique<LocalNotificationService>();
    return current;
}
}  // namespace

NotificationService& NotificationService::Current() { return *Slot(); }

void NotificationService::SetCurrent(std::unique_ptr<NotificationService> service) {
    // A null service is ignored, so Current can always dereference the slot.
    if (service) Slot() = std::move(service);
}

}  // namespace engine
