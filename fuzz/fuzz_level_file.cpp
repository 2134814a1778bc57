// The level file: any text opens or is refused without a crash, and each
// record that loads writes and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/levels/LevelFile.h"
#include "game/levels/LevelRecordJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::LevelFile file;
    std::string error;
    if (!file.OpenText(std::string(reinterpret_cast<const char*>(data), size), error)) return 0;
    for (int i = -1; i <= file.count() && i < 16; ++i) {
        auto level = file.Load(i, &error);
        if (!level) continue;
        const std::string text = engine::ToJson(*level);
        auto again = engine::FromJson<game::LevelData>(text);
        if (!again || engine::ToJson(*again) != text) __builtin_trap();
    }
    return 0;
}
