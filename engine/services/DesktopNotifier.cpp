/*
 * Shows and closes desktop notifications by calling the notification service over a private D-Bus
 * connection. Show, Close and available rely on Connect, which tries the bus once and remembers
 * the outcome, so a failed first attempt leaves the notifier off for the life of the object. Show
 * waits for the service's reply because the id it returns comes from there; Close sends that id
 * back and does not wait for an answer.
 */
#include "engine/services/DesktopNotifier.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Bounds how long Show can hold its caller while the service stays silent.
constexpr int kReplyTimeoutMs = 2000;

// The session bus's address: the one the session gives, else the usual socket
// in the user's runtime folder. Empty when there is neither; the library's own
// fallback would start a bus of its own (autolaunch), which a game must not.
std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    // The path must exist and be a socket, so a plain file of that name counts as no bus. With
    // XDG_RUNTIME_DIR at /run/user/1000 the result is unix:path=/run/user/1000/bus.
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
    return "unix:path=" + socket;
}
}  // namespace

DesktopNotifier::~DesktopNotifier() {
    if (connection_) {
        // libdbus wants a private connection closed before its last reference is dropped; the
        // unref alone does not close it.
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
}

bool DesktopNotifier::Connect() {
    if (tried_) return connection_ != nullptr;
    // Set before the attempt, so each early return below also counts as tried and later calls
    // answer false without reaching for the bus or logging again.
    tried_ = true;
    DBusError error;
    dbus_error_init(&error);
    const std::string address = SessionBusAddress();
    // A private connection: closing it leaves any connection the toolkit shares alone.
    DBusConnection* connection = address.empty() ? nullptr : dbus_connection_open_private(address.c_str(), &error);
    // A connection opened by address is not yet known to the bus; registering gives it the unique
    // name it needs before it can call services.
    if (connection && !dbus_bus_register(connection, &error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        connection = nullptr;
    }
    if (!connection) {
        Log::Info("DesktopNotifier > no session bus; desktop notifications are off");
        dbus_error_free(&error);
        return false;
    }
    // With this flag on, libdbus exits the process when the connection drops. Off, losing the
    // session bus cannot end the game.
    dbus_connection_set_exit_on_disconnect(connection, false);
    // Asks only whether the name is owned now; the question does not start a service that would be
    // launched on demand.
    const bool present = dbus_bus_name_has_owner(connection, kService, &error);
    if (dbus_error_is_set(&error) || !present) {
        Log::Info("DesktopNotifier > no notification service on the session bus; desktop notifications are off");
        dbus_error_free(&error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return false;
    }
    // Stored only after both the bus and the service check have passed, so a non-null connection_
    // means Show and Close may use it.
    connection_ = connection;
    return true;
}

bool DesktopNotifier::available() { return Connect(); }

uint32_t DesktopNotifier::Show(const std::string& appName, const std::string& title, const std::string& text,
                               const std::string& icon) {
    if (!Connect()) return 0;
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "Notify");
    if (!call) return 0;
    // libdbus takes the address of a char pointer for a string argument, hence these named locals.
    const char* app = appName.c_str();
    const char* summary = title.c_str();
    const char* body = text.c_str();
    const char* iconName = icon.c_str();
    // Zero asks for a new notification instead of replacing an earlier one.
    dbus_uint32_t replaces = 0;
    dbus_int32_t timeout = -1;  // the desktop's default
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    // The service expects the signature susssasa{sv}i, so the order is fixed and the icon goes
    // before the title. The && chain stops at the first append that runs out of memory, and the
    // call is then never sent.
    bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconName) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                 dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // No actions and no hints are offered, but both arrays must still be present, each with its
    // element type.
    built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
            dbus_message_iter_close_container(&args, &actions);
    built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
            dbus_message_iter_close_container(&args, &hints);
    built = built && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    uint32_t id = 0;
    if (built) {
        DBusError error;
        dbus_error_init(&error);
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection_, call, kReplyTimeoutMs, &error);
        if (reply) {
            dbus_uint32_t answered = 0;
            // A reply of another type leaves id at 0 and fills error, which is logged below like a
            // failed call.
            if (dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &answered, DBUS_TYPE_INVALID)) id = answered;
            dbus_message_unref(reply);
        }
        if (dbus_error_is_set(&error)) {
            Log::Warning(std::string("DesktopNotifier > Show > ") + error.message);
            dbus_error_free(&error);
        }
    }
    dbus_message_unref(call);
    return id;
}

void DesktopNotifier::Close(uint32_t desktopId) {
    if (desktopId == 0 || !Connect()) return;
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kInterface, "CloseNotification");
    if (!call) return;
    dbus_uint32_t id = desktopId;
    if (dbus_message_append_args(call, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        // The send only queues the message and asks for no reply; the flush blocks until it has
        // been written out.
        dbus_connection_send(connection_, call, nullptr);
        dbus_connection_flush(connection_);
    }
    dbus_message_unref(call);
}

}  // namespace engine
