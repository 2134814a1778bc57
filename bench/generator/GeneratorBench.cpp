// Level generation speed over the shipped designs: levels 1 to 1000 of a ramp
// that ends at 100, each record written to a level file as it is made (what
// levelgen does, in one thread), reported as levels per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "content/designs/LevelGeneratorSetup.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"
#include "game/levels/LevelFile.h"

namespace {

constexpr int kLevels = 1000;

void BM_GenerateAndWriteLevels1To1000(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    content::RegisterLevelTemplates();
    game::LevelGenerator generator;
    content::SetUpLevelGenerator(generator);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_generator_levels.json";
    size_t bytes = 0;
    for (auto _ : state) {
        engine::Random::InitState(1);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        game::LevelFileWriter writer(out);
        writer.Add(nullptr);
        for (int level = 1; level <= kLevels; ++level) {
            const game::LevelData record = generator.GenerateLevel(level, 100);
            writer.Add(&record);
        }
        writer.Finish();
        out.flush();
        if (!out) {
            state.SkipWithError("the level file could not be written");
            break;
        }
        bytes = writer.bytes();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kLevels), benchmark::Counter::kIsRate);
    state.counters["file MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_GenerateAndWriteLevels1To1000)->Unit(benchmark::kMillisecond);

}  // namespace
