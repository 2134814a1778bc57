// Cost of one frame of the loop over many objects with one component each.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/TimerService.h"

namespace {

// Gives each object a component whose Update writes its transform, so a timed frame pays for 10000
// virtual calls and position changes, not for an idle loop.
class Spinner : public engine::Component {
public:
    void Update() override { transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.f, 0.f, 0.001f)); }
};

void BM_FrameOverObjects(benchmark::State& state) {
    engine::TimerService::UseFrameClock(true);
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One untimed frame first, keeping work that happens just on the objects' first frame out of
    // the figure.
    scene.Frame(1.f / 60.f);
    for (auto _ : state) scene.Frame(1.f / 60.f);
    state.counters["objects"] = count;
}

}  // namespace

BENCHMARK(BM_FrameOverObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);
