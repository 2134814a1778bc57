/*
 * Keeps a list of records beside the device's notification service and writes it to the settings
 * store after each change. Load_Notifications replaces the whole list and runs in Start, so it has
 * to come before the first push, whose save would otherwise overwrite the stored records.
 */
#include "game/services/NotificationsManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/NotificationService.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredRecord.h"

namespace game {

SHADOWSHOT_RECORD(NotificationsManager::Notification, uid, notification_ID)
SHADOWSHOT_RECORD(NotificationsManager::NotificationListWrapper, Notifications)

void NotificationsManager::Awake() {
    Instance = this;
    // Registered in Awake, so that the channel exists before other components send from their
    // Start.
    InitializeNotificationChannel();
}

void NotificationsManager::InitializeNotificationChannel() {
    engine::NotificationService::Current().RegisterChannel(
        {ChannelId, "Game Notifications", "Notifications for game updates, rewards, and reminders.",
         engine::NotificationImportance::High});
}

void NotificationsManager::Load_Notifications() {
    // What reads is kept; damaged text is set aside where a person can find it.
    NotificationListWrapper stored;
    engine::LoadStoredRecord(SaveKey, stored);
    Notifications = std::move(stored.Notifications);
}

void NotificationsManager::Save_Notifications() {
    auto& store = engine::SettingsStore::Instance();
    // Load_Notifications reads this text back through the same wrapper and key, so a change to
    // either must be made on both sides.
    store.SetString(SaveKey, engine::ToJson(NotificationListWrapper{Notifications}));
    store.Save();
}

void NotificationsManager::PushNotification(const std::string& uid, const std::string& title,
                                            const std::string& message, int64_t delayInSeconds,
                                            const std::string& identity_icon) {
    // Zero passes and gives a fire time of now.
    if (delayInSeconds < 0) {
        engine::Log::Error("Notification FireTime cannot be in the past!");
        return;
    }
    const auto fire = engine::WallClock::Now() + std::chrono::seconds(delayInSeconds);
    auto it = std::find_if(Notifications.begin(), Notifications.end(),
                           [&](const Notification& n) { return n.uid == uid; });
    // Keeps one record per uid: if "24_reward" got id 7 and is pushed again with id 8, the list
    // holds only 8, and 7 can no longer be found by its uid.
    if (it != Notifications.end()) Notifications.erase(it);
    const int32_t id =
        engine::NotificationService::Current().SendNotification({title, message, fire, identity_icon}, ChannelId);
    Notifications.push_back({uid, id});
    Save_Notifications();
}

void NotificationsManager::CancelNotification(int32_t notificationId) {
    auto& service = engine::NotificationService::Current();
    // The service is asked before the list is searched, so an id without a record is cancelled
    // too; the store is written only when a record was removed.
    service.CancelScheduledNotification(notificationId);
    service.CancelDisplayedNotification(notificationId);
    auto it = std::find_if(Notifications.begin(), Notifications.end(),
                           [&](const Notification& n) { return n.notification_ID == notificationId; });
    if (it == Notifications.end()) return;
    Notifications.erase(it);
    Save_Notifications();
}

void NotificationsManager::CancelAllNotifications() {
    engine::NotificationService::Current().CancelAllNotifications();
    Notifications.clear();
    // Storing the empty list keeps the next Load_Notifications from bringing cancelled ids back.
    Save_Notifications();
}

}  // namespace game
