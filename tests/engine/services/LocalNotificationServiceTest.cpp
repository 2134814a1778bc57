// The local notification service: its schedule, delivery when due (once, on
// the wall clock), cancellation, the in-game banner, the schedule kept in its
// file between runs, and a desktop without a session bus.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/ui/Text.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using engine::LocalNotificationService;

// No desktop in reach: the service's desktop half must stay quiet.
class NoSessionBus {
public:
    NoSessionBus() {
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = address;
        // The variable is pointed at a socket that doesn't exist rather than removed, because
        // without it libdbus may look for or launch a session bus by other means.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/shadowshot-test-bus", 1);
    }
    ~NoSessionBus() {
        if (saved_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    std::optional<std::string> saved_;
};

class LocalNotificationServiceTest : public test::CoreFixture {
protected:
    // Members are initialised before this body runs, so start already has its value and noBus has
    // already replaced the bus address.
    LocalNotificationServiceTest() { engine::WallClock::Pin(start); }
    // Clears the pinned time so that it doesn't carry over into later tests of the same process.
    ~LocalNotificationServiceTest() override { engine::WallClock::Pin(std::nullopt); }

    // The due time counts from start, not from the clock's present setting. With the clock pinned
    // at start + 1h, At(2h) is therefore still one hour ahead.
    engine::LocalNotification At(std::chrono::seconds after, const std::string& title) const {
        return {title, "text of " + title, start + after, "icon_0"};
    }
    int Banners() const {
        int count = 0;
        for (engine::GameObject* root : scene->roots())
            if (root->name() == "NotificationBanner") ++count;
        return count;
    }

    const std::chrono::system_clock::time_point start =
        std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    NoSessionBus noBus;
};

TEST_F(LocalNotificationServiceTest, DueNotificationsAreDeliveredOnceAndCancelledOnesNever) {
    LocalNotificationService service;
    service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
    // The first two share a due time, so only the cancellation can explain why one is delivered
    // and the other is not.
    const int32_t soon = service.SendNotification(At(10s, "soon"), "game");
    const int32_t cancelled = service.SendNotification(At(10s, "cancelled"), "game");
    const int32_t later = service.SendNotification(At(60s, "later"), "game");
    EXPECT_NE(soon, cancelled);
    service.CancelScheduledNotification(cancelled);

    // Steps run frames but don't move the pinned wall clock, so nothing falls due however many of
    // them pass.
    Step(3);
    EXPECT_TRUE(service.displayed().empty());
    EXPECT_EQ(Banners(), 0);

    // The clock is set to the due time exactly, which pins down that a notification is due at its
    // moment and not only after it.
    engine::WallClock::Pin(start + 10s);
    Step();
    ASSERT_EQ(service.displayed().size(), 1u);
    EXPECT_EQ(service.displayed()[0].id, soon);
    EXPECT_EQ(Banners(), 1);
    Step(30);
    EXPECT_EQ(service.displayed().size(), 1u);  // not again
    ASSERT_EQ(service.scheduled().size(), 1u);
    EXPECT_EQ(service.scheduled()[0].id, later);

    // The banner goes after its seconds; the notification stays displayed until cancelled.
    Step(static_cast<int>(LocalNotificationService::kBannerSeconds * 60.f) + 2);
    // The frames just stepped are the banner's seconds at 60 frames each plus two to spare, on top
    // of the 30 run before, so it must have timed out.
    EXPECT_EQ(Banners(), 0);
    service.CancelDisplayedNotification(soon);
    EXPECT_TRUE(service.displayed().empty());

    // The notification due at 60 seconds is still scheduled here. If this call missed it, moving
    // the clock on by an hour would deliver it and the last check would fail.
    service.CancelAllNotifications();
    engine::WallClock::Pin(start + 1h);
    Step(2);
    EXPECT_TRUE(service.displayed().empty());
}

TEST_F(LocalNotificationServiceTest, TheBannerShowsTitleAndText) {
    LocalNotificationService service;
    service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
    service.SendNotification(At(0s, "We miss you!"), "game");
    Step();
    engine::GameObject* banner = nullptr;
    for (engine::GameObject* root : scene->roots())
        if (root->name() == "NotificationBanner") banner = root;
    ASSERT_NE(banner, nullptr);
    std::vector<std::string> texts;
    for (engine::Text* text : banner->GetComponentsInChildren<engine::Text>()) texts.push_back(text->text());
    // The comparison is exact, so the banner may hold no further Text, and the title has to come
    // before the body.
    EXPECT_EQ(texts, (std::vector<std::string>{"We miss you!", "text of We miss you!"}));
}

TEST_F(LocalNotificationServiceTest, TheScheduleOutlivesTheRunAndOverdueOnesComeAtTheNextStart) {
    test::TempDir dir;
    const auto file = dir.path() / "scheduled.json";
    int32_t first = 0;
    {
        // This service ends with its block before the next is built, so the file is all that links
        // the two.
        LocalNotificationService service(file);
        service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
        first = service.SendNotification(At(30s, "reminder"), "game");
    }
    engine::WallClock::Pin(start + 1h);
    LocalNotificationService service(file);
    service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
    // The reminder is half an hour and more overdue, yet loading alone doesn't deliver it: it
    // stays in the schedule until DeliverDue or a frame takes it.
    ASSERT_EQ(service.scheduled().size(), 1u);
    EXPECT_EQ(service.scheduled()[0].title, "reminder");
    EXPECT_GT(service.SendNotification(At(2h, "next"), "game"), first);  // ids are never reused
    // Only the reminder counts. The one just sent is due at start + 2h while the clock stands at
    // start + 1h.
    EXPECT_EQ(service.DeliverDue(), 1);
    EXPECT_EQ(service.DeliverDue(), 0);
    // A third service reads the file while the second is still alive, so both the new entry and
    // the removal of the delivered one must be on disk already, not written when the service ends.
    LocalNotificationService again(file);
    ASSERT_EQ(again.scheduled().size(), 1u);
    EXPECT_EQ(again.scheduled()[0].title, "next");
}

TEST_F(LocalNotificationServiceTest, AnUnreadableScheduleIsSetAsideAndTheServiceStartsEmpty) {
    test::TempDir dir;
    const auto file = dir.path() / "scheduled.json";
    // The temporary stream closes at the end of this statement, so the text is complete on disk
    // before the service reads it.
    std::ofstream(file) << "{not json";
    // The capture has to exist before the service does, because the schedule is read, and the
    // warning logged, during construction.
    engine::LogCapture log;
    LocalNotificationService service(file);
    EXPECT_TRUE(service.scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "scheduled.json.bad"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "could not be read"), 1);
}

TEST_F(LocalNotificationServiceTest, WithoutASessionBusDeliveryStillWorksAndNothingIsAnError) {
    engine::LogCapture log;
    LocalNotificationService service;
    service.RegisterChannel({"game", "Game", "", engine::NotificationImportance::High});
    service.SendNotification(At(0s, "now"), "game");
    Step();
    EXPECT_EQ(service.displayed().size(), 1u);
    EXPECT_FALSE(service.desktop().available());
    // With no bus, Show returns 0, the value for a notification that never reached the desktop.
    EXPECT_EQ(service.desktop().Show("Shadowshot", "t", "x", ""), 0u);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    // Delivery and the direct Show both met the missing bus, but it is reported just once.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "no session bus"), 1);
}

}  // namespace
