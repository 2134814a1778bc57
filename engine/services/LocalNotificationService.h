#pragma once
// The desktop's local notification service. It keeps the schedule (in a file
// when given one, so a reminder outlives the run) and delivers each
// notification once, when its moment has come on the WallClock: while the
// game runs it shows a banner over the interface for a few seconds, and it
// also hands it to the desktop (DesktopNotifier) when the desktop has a
// notification service. Due notifications are looked for once a frame by a
// small component the service places in the active scene the first time it
// is used there (a channel registered, a notification sent); it survives
// scene loads. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/DesktopNotifier.h"
#include "engine/services/NotificationService.h"

namespace engine {

class GameObject;

class LocalNotificationService : public NotificationService {
public:
    static constexpr float kBannerSeconds = 4.f;

    // One notification the service holds. `fireTime` counts whole seconds of
    // the system clock's epoch.
    struct Entry {
        int32_t id = 0;
        std::string channelId;
        std::string title;
        std::string text;
        std::string largeIcon;
        int64_t fireTime = 0;
    };

    // `storeFile`, when not empty, keeps the schedule between runs; a file that
    // cannot be read is set aside (".bad") with a warning and the schedule starts
    // empty. Without `toDesktop` notifications show only in the game (tests).
    explicit LocalNotificationService(std::filesystem::path storeFile = {}, bool toDesktop = true);
    ~LocalNotificationService() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int32_t SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelScheduledNotification(int32_t id) override;
    void CancelDisplayedNotification(int32_t id) override;
    void CancelAllNotifications() override;

    // Delivers every scheduled notification whose moment has come, in the
    // order of their moments; returns how many. Called once a frame.
    int DeliverDue();

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Entry>& scheduled() const { return scheduled_; }
    // Delivered and not cancelled, oldest first.
    const std::vector<Entry>& displayed() const { return displayed_; }
    DesktopNotifier& desktop() { return desktop_; }

private:
    struct Shown {
        int32_t id = 0;
        uint32_t desktopId = 0;
    };
    void Load();
    void Save() const;
    void EnsurePump();
    void ShowBanner(const Entry& entry);

    std::filesystem::path storeFile_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    std::vector<Entry> displayed_;
    std::vector<Shown> desktopIds_;
    int32_t nextId_ = 1;
    bool toDesktop_ = true;
    DesktopNotifier desktop_;
    Ref<GameObject> pump_;
};

}  // namespace engine
