// The stored player record: any text under "gameData" loads without a crash,
// and what it yields writes and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredRecord.h"
#include "game/flow/PlayerDataJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input warns; only errors are worth printing.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process-wide store works in memory until it is opened.
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.DeleteAll();
    store.SetString("gameData", std::string_view(reinterpret_cast<const char*>(data), size));
    game::PlayerData record;
    engine::LoadStoredRecord("gameData", record);
    const std::string text = engine::ToJson(record);
    auto again = engine::FromJson<game::PlayerData>(text);
    if (!again || engine::ToJson(*again) != text) __builtin_trap();
    return 0;
}
