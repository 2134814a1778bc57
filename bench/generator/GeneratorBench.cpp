// Level generation speed over the shipped designs: levels 1 to 100 of a ramp
// that ends at 100, reported as levels per second.
#include <benchmark/benchmark.h>

#include "content/designs/LevelGeneratorSetup.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/generator/LevelGenerator.h"

namespace {

void BM_GenerateLevels1To100(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    content::RegisterTemplates();
    game::LevelGenerator generator;
    content::SetUpLevelGenerator(generator);
    engine::Random::InitState(1);
    for (auto _ : state)
        for (int level = 1; level <= 100; ++level) {
            game::LevelData record = generator.GenerateLevel(level, 100);
            benchmark::DoNotOptimize(record);
        }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["levels/s"] = benchmark::Counter(static_cast<double>(state.iterations() * 100), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateLevels1To100)->Unit(benchmark::kMillisecond);

}  // namespace
