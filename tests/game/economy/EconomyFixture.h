#pragma once
// The real game scene for the missions and achievements tests: a pinned
// wall clock, a fresh local notification service, ten sample levels, and
// helpers to seed the store before the managers' first frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/UiDriver.h"
#include "tests/support/game/GameHarness.h"

namespace test {

inline std::vector<std::optional<game::LevelData>> TenLevels() {
    std::vector<std::optional<game::LevelData>> levels;
    for (int i = 0; i < 10; ++i) levels.push_back(SampleLevel(i, 1));
    return levels;
}

// The key a warning of `log` says the stored text of `key` was kept under
// ("<key>.unread-..." in double quotes); empty when no warning says so.
inline std::string KeptAside(const engine::LogCapture& log, std::string_view key) {
    const std::string start = "\"" + std::string(key) + ".unread-";
    for (const engine::LogEntry& e : log.Entries())
        if (const size_t at = e.message.find(start); at != std::string::npos)
            return e.message.substr(at + 1, e.message.find('"', at + 1) - at - 1);
    return {};
}

inline constexpr std::chrono::system_clock::time_point kEconomyNow{std::chrono::seconds(1'800'000'000)};

// Pins the wall clock and puts a fresh local notification service in place.
inline engine::LocalNotificationService& UseNotifications() {
    engine::WallClock::Pin(kEconomyNow);
    auto service = std::make_unique<engine::LocalNotificationService>(std::filesystem::path{}, false);
    engine::LocalNotificationService& local = *service;
    engine::NotificationService::SetCurrent(std::move(service));
    return local;
}

class EconomyFixture : public ::testing::Test {
protected:

    EconomyFixture() : notifications(UseNotifications()), game(TenLevels()) {}
    ~EconomyFixture() override { engine::WallClock::Pin(std::nullopt); }

    engine::SettingsStore& store() { return engine::SettingsStore::Instance(); }
    bool Press(std::string_view name) {
        return static_cast<bool>(ui::Press(game.scene(), name, [this](int frames) { game.Step(frames); }));
    }

    static constexpr auto kNow = kEconomyNow;
    engine::LocalNotificationService& notifications;
    GameHarness game;
};

}  // namespace test
