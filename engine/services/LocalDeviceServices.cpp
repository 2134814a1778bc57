/*
 * Web addresses go to the desktop's opener as a child process, while a vibration request only
 * leaves a log line.
 */
#include "engine/services/LocalDeviceServices.h"

#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

void LocalDeviceServices::Vibrate() { Log::Info("Device > Vibrate"); }

bool LocalDeviceServices::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Device > OpenURL > only http and https addresses are opened");
        return false;
    }
    // The argument list needs writable, null-terminated strings, which a string_view does not
    // promise, so the address is copied.
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Device > OpenURL > no browser could be started (xdg-open)");
        return false;
    }
    // The opener returns at once; its exit is collected so it leaves no zombie.
    int status = 0;
    // The exit status is not examined: true means the opener was started, not that a page
    // appeared.
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace engine
