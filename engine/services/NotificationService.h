#pragma once
// What a local notification backend provides the game: channels, and
// notifications scheduled for a moment, each with the integer id the
// backend gives it, cancelled by that id or all at once. The desktop build
// uses LocalNotificationService; a phone build wraps its platform's.
// Reached through NotificationService::Current(). Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    std::string largeIcon;  // an icon resource of the app, e.g. "icon_0"; the small icon is the default
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on the channel; returns its id.
    virtual int32_t SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelScheduledNotification(int32_t id) = 0;
    virtual void CancelDisplayedNotification(int32_t id) = 0;
    // Every scheduled and displayed notification of the app.
    virtual void CancelAllNotifications() = 0;

    static NotificationService& Current();
    static void SetCurrent(std::unique_ptr<NotificationService> service);
};

}  // namespace engine
