// The desktop half of the local notification service against a private
// session bus with a stand-in notification service: a delivered
// notification reaches the desktop with its title and text, and cancelling
// it closes it there. Skipped where no dbus-daemon is installed.
#include <gtest/gtest.h>

#include <dbus/dbus.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/services/LocalNotificationService.h"
#include "tests/support/CoreFixture.h"

namespace {

// This id is what the desktop side hands out, as distinct from the id that SendNotification
// returns. The test expects it back in CloseNotification, which shows that the service remembers
// the reply to Notify.
constexpr dbus_uint32_t kDesktopId = 77;

// A bus of its own (a dbus-daemon this test starts and ends) and, on a
// thread, a notification service that answers every Notify with kDesktopId.
class PrivateDesktop {
public:
    PrivateDesktop() {
        // With --fork the daemon goes to the background, so the pipe ends and pclose can return
        // while the bus keeps running. The address is printed first and the process id second, the
        // order in which the two reads below take them.
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out) return;
        char line[512];
        if (fgets(line, sizeof line, out)) address_ = Trim(line);
        if (fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
        // Every early return leaves the thread unstarted, which is how ready() reports failure. A
        // process id that was read is still ended by the destructor.
        if (address_.empty() || pid_ <= 0) return;
        DBusError error;
        dbus_error_init(&error);
        // A private connection isn't shared with other users of libdbus in this process, so the
        // service under test gets its own and the two sides really talk over the bus.
        connection_ = dbus_connection_open_private(address_.c_str(), &error);
        // The connection must be registered with the bus before it can ask for a name.
        // DO_NOT_QUEUE makes the request fail at once if the name is taken, instead of waiting in
        // line for it.
        if (!connection_ || !dbus_bus_register(connection_, &error) ||
            dbus_bus_request_name(connection_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_error_free(&error);
            return;
        }
        // The thread starts last, when the connection is registered and owns the name, so Serve
        // never sees a half-made one.
        thread_ = std::thread([this] { Serve(); });
    }
    ~PrivateDesktop() {
        // The order matters: the thread is stopped and joined before the connection it reads from
        // is closed, and the daemon goes last. libdbus requires a private connection to be closed
        // before its last reference is dropped.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    bool ready() const { return thread_.joinable(); }
    const std::string& address() const { return address_; }
    // Returns a copy made under the lock, because the serving thread may append at any moment.
    std::vector<std::string> shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    std::vector<dbus_uint32_t> closed() {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    static std::string Trim(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }
    void Serve() {
        // The wait is limited to 20 milliseconds so that a raised stop_ is noticed soon. The call
        // returns false once the connection is lost, which ends the loop too.
        while (!stop_ && dbus_connection_read_write(connection_, 20)) {
            // One read can bring in several messages, so the queue is emptied before waiting
            // again.
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                Answer(message);
                dbus_message_unref(message);
            }
        }
    }
    // Records the call and sends its reply. Other messages, such as the bus's own signals, leave
    // reply null and go unanswered.
    void Answer(DBusMessage* message) {
        const char* iface = "org.freedesktop.Notifications";
        DBusMessage* reply = nullptr;
        if (dbus_message_is_method_call(message, iface, "Notify")) {
            const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            dbus_uint32_t replaces = 0;
            DBusError error;
            dbus_error_init(&error);
            // The first five arguments; the lists and the timeout follow.
            DBusMessageIter args;
            dbus_message_iter_init(message, &args);
            dbus_message_iter_get_basic(&args, &app);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &replaces);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &icon);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &summary);
            dbus_message_iter_next(&args);
            dbus_message_iter_get_basic(&args, &body);
            {
                // The record is made before the reply is sent, so a caller that has its reply will
                // find the notification in shown(). The strings point into the message and are
                // copied here, while it is still held. The icon is written last, though it arrives
                // ahead of the title.
                std::lock_guard lock(mutex_);
                shown_.push_back(std::string(app) + "|" + summary + "|" + body + "|" + icon);
            }
            reply = dbus_message_new_method_return(message);
            dbus_uint32_t id = kDesktopId;
            dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        } else if (dbus_message_is_method_call(message, iface, "CloseNotification")) {
            dbus_uint32_t id = 0;
            dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            {
                std::lock_guard lock(mutex_);
                closed_.push_back(id);
            }
            reply = dbus_message_new_method_return(message);
        }
        if (reply) {
            dbus_connection_send(connection_, reply, nullptr);
            // Sending only queues the reply; flushing writes it out now. The connection holds its
            // own reference, so ours can be dropped right after.
            dbus_connection_flush(connection_);
            dbus_message_unref(reply);
        }
    }

    std::string address_;
    pid_t pid_ = 0;
    DBusConnection* connection_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> shown_;
    std::vector<dbus_uint32_t> closed_;
};

class DesktopNotifierTest : public test::CoreFixture {
protected:
    DesktopNotifierTest() {
        if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = a;
    }
    ~DesktopNotifierTest() override {
        // An empty optional means the variable was not set at all, so it is removed again rather
        // than left as an empty string.
        if (saved_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        engine::WallClock::Pin(std::nullopt);
    }
    std::optional<std::string> saved_;
};

TEST_F(DesktopNotifierTest, ADeliveredNotificationReachesTheDesktopAndCancellingClosesIt) {
    PrivateDesktop desktop;
    if (!desktop.ready()) GTEST_SKIP() << "no dbus-daemon to start a private session bus";
    // The address is in the environment before the service is constructed, so it is there whenever
    // the service looks for its session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", desktop.address().c_str(), 1);
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    engine::WallClock::Pin(now);

    engine::LocalNotificationService service;
    service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
    // Due at exactly the pinned time, so the single Step below is enough to deliver it.
    const int32_t id = service.SendNotification({"We miss you!", "New missions have arrived!", now, "icon_0"}, "game");
    Step();
    EXPECT_TRUE(service.desktop().available());
    EXPECT_EQ(desktop.shown(), (std::vector<std::string>{"Shadowshot|We miss you!|New missions have arrived!|icon_0"}));

    service.CancelDisplayedNotification(id);
    // The close request is recorded on the other thread, so the test polls for up to 100 times 10
    // milliseconds, one second in all, and goes on as soon as it arrives.
    for (int i = 0; i < 100 && desktop.closed().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(desktop.closed(), (std::vector<dbus_uint32_t>{kDesktopId}));
}

}  // namespace
