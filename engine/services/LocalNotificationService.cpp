/*
 * Sent notifications wait in a schedule that is written out after each change, until a per-frame
 * component finds them due. DeliverDue then takes them off the schedule, records them as
 * displayed, builds a banner for each and, if allowed, passes them to the desktop. The pump
 * component and the service refer to each other: the pump calls DeliverDue, and ShowBanner puts
 * new banners into the pump's list, where they age. Without an active scene there is no pump, so
 * later calls try again to create it.
 */
#include "engine/services/LocalNotificationService.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace engine {

SHADOWSHOT_RECORD(LocalNotificationService::Entry, id, channelId, title, text, largeIcon, fireTime)

namespace {

constexpr const char* kAppName = "Shadowshot";
// Above the game's interface, below a full-screen advertisement.
constexpr int kBannerSortingOrder = 150;

struct StoredSchedule {
    int32_t nextId = 1;
    std::vector<LocalNotificationService::Entry> scheduled;
};
SHADOWSHOT_RECORD(StoredSchedule, nextId, scheduled)

int64_t Seconds(std::chrono::system_clock::time_point when) {
    // The cast drops the fraction, for fire times and for the current time alike. A fire time of
    // 10.9 s is kept as 10, so it is due as soon as the clock reads 10.0.
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

// Looks for due notifications each frame and removes delivered banners when their time is up.
class NotificationPump : public Component {
public:
    // Set by EnsurePump and cleared by the service's destructor; when null, Update only ages the
    // banners.
    LocalNotificationService* service = nullptr;
    struct Banner {
        Ref<GameObject> view;
        float remaining = 0.f;
    };
    std::vector<Banner> banners;

    void Update() override {
        // This runs before the loop because it can add to `banners` through ShowBanner, which
        // would invalidate the iteration. A banner added here already loses this frame's time.
        if (service) service->DeliverDue();
        for (Banner& banner : banners) {
            // Unscaled time keeps the banner's life independent of the game's time scale.
            banner.remaining -= Time::unscaledDeltaTime();
            if (banner.remaining <= 0.f)
                if (GameObject* view = banner.view.get()) GameObject::Destroy(view);
        }
        // Expired entries go in a second pass, with the same test as above, so the loop never
        // erases from the vector it walks.
        std::erase_if(banners, [](const Banner& b) { return b.remaining <= 0.f; });
    }
};

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path storeFile, bool toDesktop)
    : storeFile_(std::move(storeFile)), toDesktop_(toDesktop) {
    Load();
}

// The pump's pointer is cleared before the object is destroyed, so a further Update cannot call
// into a service that is gone.
LocalNotificationService::~LocalNotificationService() {
    if (GameObject* pump = pump_.get()) {
        if (auto* component = pump->GetComponent<NotificationPump>()) component->service = nullptr;
        GameObject::Destroy(pump);
    }
}

void LocalNotificationService::Load() {
    if (storeFile_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(storeFile_, ec)) return;
    std::ifstream in(storeFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto stored = FromJson<StoredSchedule>(text.str(), &why);
    if (!stored) {
        std::filesystem::path aside = storeFile_;
        aside += ".bad";
        std::filesystem::rename(storeFile_, aside, ec);
        Log::Warning("LocalNotificationService > Load > the schedule could not be read (" + why + "); it was moved to " +
                     aside.string());
        return;
    }
    scheduled_ = std::move(stored->scheduled);
    nextId_ = stored->nextId;
    // The next id must lie above every id in use, whatever the file says: a stored nextId of 3
    // beside an entry with id 7 gives 8. Otherwise two entries could share an id and be cancelled
    // together.
    for (const Entry& e : scheduled_) nextId_ = std::max(nextId_, e.id + 1);
}

void LocalNotificationService::Save() const {
    if (storeFile_.empty()) return;
    // The new text goes to a sibling file that then replaces the old one, so a write that breaks
    // off leaves the previous schedule in place.
    std::filesystem::path temporary = storeFile_;
    temporary += ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJson(StoredSchedule{nextId_, scheduled_});
        if (!out) {
            Log::Warning("LocalNotificationService > Save > the schedule could not be written to " + temporary.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, storeFile_, ec);
    if (ec) Log::Warning("LocalNotificationService > Save > " + ec.message());
}

void LocalNotificationService::EnsurePump() {
    // With no active scene nothing is created and `pump_` stays empty; the next registration, send
    // or banner tries again.
    if (pump_ || !Scene::Active()) return;
    GameObject* object = GameObject::Create("NotificationPump");
    GameObject::DontDestroyOnLoad(object);
    object->AddComponent<NotificationPump>()->service = this;
    pump_ = object;
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id a second time replaces the earlier channel, so ids stay unique in the
    // list.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    EnsurePump();
}

int32_t LocalNotificationService::SendNotification(const LocalNotification& notification,
                                                   const std::string& channelId) {
    // An unknown channel only causes a warning; the notification is scheduled all the same.
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; }))
        Log::Warning("LocalNotificationService > SendNotification > no channel \"" + channelId + "\" was registered");
    // The id is used up before Save, so the file holds the advanced counter and a later run that
    // loads it does not give the id out again. A fire time already past is accepted and delivered
    // at the next DeliverDue.
    Entry entry{nextId_++, channelId, notification.title, notification.text, notification.largeIcon,
                Seconds(notification.fireTime)};
    scheduled_.push_back(std::move(entry));
    Save();
    EnsurePump();
    return scheduled_.back().id;
}

void LocalNotificationService::CancelScheduledNotification(int32_t id) {
    if (std::erase_if(scheduled_, [id](const Entry& e) { return e.id == id; }) > 0) Save();
}

void LocalNotificationService::CancelDisplayedNotification(int32_t id) {
    std::erase_if(displayed_, [id](const Entry& e) { return e.id == id; });
    auto it = std::find_if(desktopIds_.begin(), desktopIds_.end(), [id](const Shown& s) { return s.id == id; });
    // There is no desktop id when desktop delivery is off or when Show returned 0.
    if (it == desktopIds_.end()) return;
    desktop_.Close(it->desktopId);
    desktopIds_.erase(it);
}

void LocalNotificationService::CancelAllNotifications() {
    // The ids are copied first because CancelDisplayedNotification erases from `displayed_`, which
    // must not happen while that list is being walked.
    std::vector<int32_t> shown;
    for (const Entry& e : displayed_) shown.push_back(e.id);
    for (int32_t id : shown) CancelDisplayedNotification(id);
    scheduled_.clear();
    Save();
}

// With now at 100 and fire times 90, 120 and 80, the entries at 90 and 80 are taken, delivered as
// 80 then 90, and 2 is returned; 120 stays scheduled.
int LocalNotificationService::DeliverDue() {
    const int64_t now = Seconds(WallClock::Now());
    std::vector<Entry> due;
    for (const Entry& e : scheduled_)
        if (e.fireTime <= now) due.push_back(e);
    if (due.empty()) return 0;
    // Due entries leave the schedule, and the file is saved, before any is shown. If the run ends
    // during delivery, a saved schedule does not bring them back a second time. The test uses the
    // same `now` as the copy above, so both select the same entries.
    std::erase_if(scheduled_, [now](const Entry& e) { return e.fireTime <= now; });
    Save();
    // The stable sort keeps entries with equal fire times in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.fireTime < b.fireTime; });
    for (const Entry& e : due) {
        Log::Info("LocalNotificationService > delivered \"" + e.title + "\"");
        displayed_.push_back(e);
        ShowBanner(e);
        if (!toDesktop_) continue;
        if (uint32_t desktopId = desktop_.Show(kAppName, e.title, e.text, e.largeIcon))
            desktopIds_.push_back({e.id, desktopId});
    }
    return static_cast<int>(due.size());
}

void LocalNotificationService::ShowBanner(const Entry& entry) {
    EnsurePump();
    auto* pump = pump_ ? pump_->GetComponent<NotificationPump>() : nullptr;
    // Without a pump nothing would count the banner down and remove it, so none is made; the entry
    // still counts as displayed.
    if (!pump) return;
    RectTransform& root = RectTransform::Create("NotificationBanner", nullptr);
    GameObject::DontDestroyOnLoad(&root.gameObject());
    root.gameObject().AddComponent<Canvas>()->SetSortingOrder(kBannerSortingOrder);
    RectTransform& card = RectTransform::Create("Card", &root.transform());
    // Anchors are fractions of the parent: the card covers 4% to 96% of the width and 86% to 97%
    // of the height. The zero size delta adds nothing to that.
    card.SetAnchors({0.04f, 0.86f}, {0.96f, 0.97f});
    card.SetSizeDelta({0.f, 0.f});
    auto* panel = card.gameObject().AddComponent<Image>();
    panel->SetSprite(Sprites::Get("panel"));
    panel->SetType(Image::Type::Sliced);
    panel->SetColor({0.96f, 0.96f, 0.98f, 0.97f});
    // The banner's images and labels take no raycasts, so touches reach the game beneath.
    panel->SetRaycastTarget(false);
    // A negative index means there is no such sprite; the icon is left out and the text keeps its
    // place.
    if (Sprites::IndexOf(entry.largeIcon) >= 0) {
        RectTransform& icon = RectTransform::Create("Icon", &card.transform());
        icon.SetAnchors({0.02f, 0.12f}, {0.16f, 0.88f});
        icon.SetSizeDelta({0.f, 0.f});
        auto* image = icon.gameObject().AddComponent<Image>();
        image->SetSprite(Sprites::Get(entry.largeIcon));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
    }
    const auto line = [&](const char* name, const std::string& words, glm::vec2 min, glm::vec2 max, float size,
                          bool bold) {
        RectTransform& rect = RectTransform::Create(name, &card.transform());
        rect.SetAnchors(min, max);
        rect.SetSizeDelta({0.f, 0.f});
        auto* text = rect.gameObject().AddComponent<Text>();
        text->SetText(words);
        text->SetFontSize(size);
        text->SetBold(bold);
        text->SetColor({0.12f, 0.14f, 0.22f, 1.f});
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Rich text is off so that markup characters in a title or text appear as written.
        text->SetRichText(false);
        text->SetRaycastTarget(false);
    };
    line("Title", entry.title, {0.19f, 0.5f}, {0.97f, 0.92f}, 50.f, true);
    line("Text", entry.text, {0.19f, 0.08f}, {0.97f, 0.5f}, 42.f, false);
    pump->banners.push_back({&root.gameObject(), kBannerSeconds});
}

}  // namespace engine
