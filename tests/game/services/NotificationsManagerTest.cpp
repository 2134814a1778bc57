// The notifications manager on the local notification service: its channel,
// scheduling with the stored list of the game's ids, a repeated id, the
// delays 0 and -1, cancelling, and a stored text that is no list (kept aside).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/NotificationsManager.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/TempDir.h"

using game::NotificationsManager;
using namespace std::chrono_literals;

namespace {

// Gives each test its own settings folder, a clock that stands still and a local service whose
// lists can be read. Tests call Create themselves, so they can prepare the store before the
// manager reads it.
class NotificationsManagerTest : public test::CoreFixture {
protected:
    NotificationsManagerTest() {
        engine::SettingsStore::Open(dir.path());
        // With the clock pinned, fire times can be compared exactly instead of within a tolerance.
        engine::WallClock::Pin(kNow);
        auto owned = std::make_unique<engine::LocalNotificationService>(std::filesystem::path{}, false);
        // The plain pointer is taken before ownership moves into SetCurrent; it is for looking
        // only.
        service = owned.get();
        engine::NotificationService::SetCurrent(std::move(owned));
    }
    ~NotificationsManagerTest() override {
        engine::WallClock::Pin(std::nullopt);
        // The base class would release the scene only after `dir` has been destroyed. Resetting it
        // here ends the manager while its settings folder still exists, and before the store is
        // opened elsewhere.
        scene.reset();
        engine::SettingsStore::Open(dir.path() / "closed");
    }
    // The step gives the manager its first frame before a test uses it. The reference is good
    // until the test destroys the object.
    NotificationsManager& Create() {
        auto* manager = engine::GameObject::Create("NotificationsManager")->AddComponent<NotificationsManager>();
        Step();
        return *manager;
    }
    // Returns the raw stored text, so that tests pin the exact saved format and not only the list
    // in memory.
    std::string Stored() { return engine::SettingsStore::Instance().GetString("notifications"); }
    static int64_t Seconds(std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    }

    static constexpr std::chrono::system_clock::time_point kNow{std::chrono::seconds(1'800'000'000)};
    test::TempDir dir;
    engine::LocalNotificationService* service = nullptr;
};

TEST_F(NotificationsManagerTest, TheGameChannelIsRegisteredWhenTheManagerIsCreated) {
    Create();
    ASSERT_EQ(service->channels().size(), 1u);
    const auto& channel = service->channels()[0];
    EXPECT_EQ(channel.id, "game_notifications_channel");
    EXPECT_EQ(channel.name, "Game Notifications");
    EXPECT_EQ(channel.description, "Notifications for game updates, rewards, and reminders.");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
}

// The uid identifies the record, but the service gives each push an id of its own. Two pushes
// therefore leave two scheduled entries and one record, which points to the second.
TEST_F(NotificationsManagerTest, PushingAnIdAgainKeepsOneRecordWithTheNewServiceId) {
    NotificationsManager& manager = Create();
    manager.PushNotification("24_reward", "We miss you!", "New missions have arrived!", 86400, "icon_0");
    manager.PushNotification("24_reward", "We miss you!", "New missions have arrived!", 86400, "icon_0");
    ASSERT_EQ(service->scheduled().size(), 2u);  // the first one stays scheduled
    const auto& second = service->scheduled()[1];
    // The delay is in seconds: 86400 is 24 h, so the expected time is 1,800,000,000 + 86,400 =
    // 1,800,086,400.
    EXPECT_EQ(second.fireTime, Seconds(kNow + 24h));
    EXPECT_EQ(second.channelId, "game_notifications_channel");
    EXPECT_EQ(second.largeIcon, "icon_0");
    EXPECT_EQ(Stored(),
              "{\"Notifications\":[{\"uid\":\"24_reward\",\"notification_ID\":" + std::to_string(second.id) + "}]}");

    // A new scene reads the list back.
    engine::GameObject::Destroy(&manager.gameObject());
    // Lets the destruction go through before a second manager is created, so the record found
    // afterwards can only come from the store.
    Step();
    EXPECT_EQ(Create().Notifications.size(), 1u);
}

TEST_F(NotificationsManagerTest, ADelayOfZeroIsNowAndANegativeOneIsRefused) {
    NotificationsManager& manager = Create();
    engine::LogCapture log;
    // A refused push must leave no trace: one error in the log, nothing at the service and no
    // record in the list.
    manager.PushNotification("late", "t", "m", -1, "icon_0");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Notification FireTime cannot be in the past!"), 1);
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_TRUE(manager.Notifications.empty());

    manager.PushNotification("now", "t", "m", 0, "icon_0");
    ASSERT_EQ(service->scheduled().size(), 1u);
    EXPECT_EQ(service->scheduled()[0].fireTime, Seconds(kNow));
    // The fire time equals the pinned present, so a single frame is enough for the service to
    // display it.
    Step();
    EXPECT_EQ(service->displayed().size(), 1u);
}

TEST_F(NotificationsManagerTest, CancellingRemovesTheRecordAndTheScheduledNotification) {
    NotificationsManager& manager = Create();
    manager.PushNotification("a", "t", "m", 60, "icon_0");
    manager.PushNotification("b", "t", "m", 60, "icon_0");
    // Cancelling goes by the service's id, not by the uid; the first record is "a", so "b" must
    // remain.
    manager.CancelNotification(manager.Notifications[0].notification_ID);
    ASSERT_EQ(manager.Notifications.size(), 1u);
    EXPECT_EQ(manager.Notifications[0].uid, "b");
    EXPECT_EQ(service->scheduled().size(), 1u);
    manager.CancelAllNotifications();
    EXPECT_TRUE(service->scheduled().empty());
    // Cancelling everything stores an empty list in the usual format and does not remove the key.
    EXPECT_EQ(Stored(), "{\"Notifications\":[]}");
}

TEST_F(NotificationsManagerTest, AStoredTextThatIsNoListStartsEmptyAndIsKeptAside) {
    // Three ways of not being a list: the right key with a number in it, text that is not JSON at
    // all, and valid JSON whose top level is an array instead of an object.
    for (const char* text : {"{\"Notifications\":5}", "not json", "[]"}) {
        engine::SettingsStore::Instance().SetString("notifications", text);
        // A new capture in each pass, so the expected count of one belongs to this text alone.
        engine::LogCapture log;
        NotificationsManager& manager = Create();
        EXPECT_TRUE(manager.Notifications.empty()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'notifications.unread-"), 1) << text;
        // The old manager is gone before the next text is stored, so nothing it does on its way
        // out can replace that text.
        engine::GameObject::Destroy(&manager.gameObject());
        Step();
    }
}

}  // namespace
