// The browser build's DesktopNotifier: a page has no desktop notification
// service, so reminders are only kept and delivered by the game itself, as on
// a desktop without one.
#include "engine/services/DesktopNotifier.h"

#include "engine/core/Log.h"

namespace engine {

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Connect() {
    if (!tried_) {
        tried_ = true;
        Log::Info("DesktopNotifier > the browser has no desktop notifications; reminders show in the game only");
    }
    return false;
}

bool DesktopNotifier::available() { return Connect(); }

uint32_t DesktopNotifier::Show(const std::string&, const std::string&, const std::string&, const std::string&) {
    Connect();
    return 0;
}

void DesktopNotifier::Close(uint32_t) {}

}  // namespace engine
