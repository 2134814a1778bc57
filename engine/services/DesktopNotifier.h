#pragma once
// Desktop notifications through the freedesktop notification service on the
// session D-Bus. With no session bus, or no notification service on it, every
// call does nothing (one information line says so): a desktop without one is
// not an error. The bus is reached on the first call. Main thread only.
#include <cstdint>
#include <string>

struct DBusConnection;

namespace engine {

class DesktopNotifier {
public:
    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows a notification; returns the desktop's id for it, or 0 when none was shown.
    uint32_t Show(const std::string& appName, const std::string& title, const std::string& text,
                  const std::string& icon);
    // Closes a notification that Show returned; nothing for 0.
    void Close(uint32_t desktopId);
    // Whether a notification service answered on the session bus (connects on first use).
    bool available();

private:
    bool Connect();

    // The browser build has no bus and never sets it.
    [[maybe_unused]] DBusConnection* connection_ = nullptr;
    bool tried_ = false;
};

}  // namespace engine
