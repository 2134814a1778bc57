#pragma once
// The desktop's device services: vibration is logged, quitting ends the
// frame loop, and web addresses open with xdg-open started directly (no shell).
#include <atomic>

#include "engine/services/DeviceServices.h"

namespace engine {

class LocalDeviceServices : public DeviceServices {
public:
    void Vibrate() override;
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    bool OpenURL(std::string_view url) override;

private:
    std::atomic<bool> quit_{false};
};

}  // namespace engine
