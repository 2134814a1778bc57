#pragma once
// What the device offers the game: vibration, quitting the app and opening a
// web address. One interface; the desktop build uses LocalDeviceServices, a
// phone build its platform's. Reached through DeviceServices::Current().
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void Vibrate() = 0;
    // Asks the app to end after the current frame.
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
    // Opens an http or https address in the user's browser; anything else is
    // refused (false). Never goes through a shell.
    virtual bool OpenURL(std::string_view url) = 0;

    static DeviceServices& Current();
    static void SetCurrent(std::unique_ptr<DeviceServices> services);
};

// True for an absolute http:// or https:// address without control characters.
bool IsWebAddress(std::string_view url);

}  // namespace engine
