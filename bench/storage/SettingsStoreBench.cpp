// Cost of one settings save as the game does it after a match: one 400-byte
// text changed, then Save, in a store on local disk.
#include "engine/storage/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "shadowshot-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void BM_SaveOneText(benchmark::State& state) {
    ScratchDir dir;
    if (dir.path().empty()) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    engine::SettingsStore store(dir.path());
    std::string text(400, 'a');
    std::size_t i = 0;
    for (auto _ : state) {
        text[i++ % text.size()] ^= 1;  // a different value each time, as a real save would write
        store.SetString("match.record", text);
        if (!store.Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveOneText)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
