#pragma once
// Local notifications of the game: registers the game's channel when it is
// created, schedules and cancels notifications at the device's notification
// service and keeps, under "notifications", which service id each of the
// game's own ids ("24_reward") received. One per scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class NotificationsManager : public engine::Component {
public:
    struct Notification {
        std::string uid;              // the game's id of the notification
        int32_t notification_ID = 0;  // the id the service returned
    };
    struct NotificationListWrapper {
        std::vector<Notification> Notifications;
    };

    static inline NotificationsManager* Instance = nullptr;
    static constexpr const char* ChannelId = "game_notifications_channel";
    static constexpr const char* SaveKey = "notifications";

    std::vector<Notification> Notifications;

    // Schedules a notification `delayInSeconds` from now with the app icon
    // `identity_icon` and records it under `uid`, replacing the record of an
    // earlier one (which stays scheduled). A negative delay is refused.
    void PushNotification(const std::string& uid, const std::string& title, const std::string& message,
                          int64_t delayInSeconds, const std::string& identity_icon);
    // Cancels the scheduled and the displayed notification with the service's id.
    void CancelNotification(int32_t notificationId);
    void CancelAllNotifications();
    void InitializeNotificationChannel();
    void Load_Notifications();
    void Save_Notifications();

    void Awake() override;
    void Start() override { Load_Notifications(); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace game
