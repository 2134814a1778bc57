/*
 * Keeps the device backend in use, a LocalDeviceServices until another is set, and decides which
 * strings count as web addresses.
 */
#include "engine/services/DeviceServices.h"

#include "engine/services/LocalDeviceServices.h"

namespace engine {
namespace {
std::unique_ptr<DeviceServices>& Slot() {
    static std::unique_ptr<DeviceServices> current = std::make_unique<LocalDeviceServices>();
    return current;
}
}  // namespace

DeviceServices& DeviceServices::Current() { return *Slot(); }

void DeviceServices::SetCurrent(std::unique_ptr<DeviceServices> services) {
    if (services) Slot() = std::move(services);
}

bool IsWebAddress(std::string_view url) {
    const bool http = url.rfind("http://", 0) == 0;
    const bool https = url.rfind("https://", 0) == 0;
    if (!http && !https) return false;
    if (url.size() <= (https ? 8u : 7u)) return false;
    // The cast keeps UTF-8 bytes from looking negative where char is signed. Spaces (0x20) are
    // refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    return true;
}

}  // namespace engine
