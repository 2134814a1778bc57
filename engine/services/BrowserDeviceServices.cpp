// The browser build's LocalDeviceServices: the page vibrates the phone where
// it can and opens web addresses in a new tab.
#include "engine/services/LocalDeviceServices.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

EM_JS(void, PageVibrate, (), {
    if (navigator.vibrate) navigator.vibrate(40);
});

EM_JS(int, PageOpen, (const char* url), {
    return window.open(UTF8ToString(url), "_blank", "noopener") ? 1 : 0;
});

}  // namespace

void LocalDeviceServices::Vibrate() {
    Log::Info("Device > Vibrate");
    PageVibrate();
}

bool LocalDeviceServices::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Device > OpenURL > only http and https addresses are opened");
        return false;
    }
    // With noopener the page gets no handle back, so success cannot be told from a blocked pop-up.
    PageOpen(std::string(url).c_str());
    return true;
}

}  // namespace engine
