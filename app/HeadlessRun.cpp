#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include "app/Composition.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TimerService.h"
#include "engine/render/NullRenderBackend.h"

namespace app {
namespace {
constexpr int kDefaultHeadlessFrames = 600;
}

int RunHeadless(const Options& options) {
    // Timers follow the engine clock so a headless run repeats exactly.
    engine::TimerService::UseFrameClock(true);
    PrepareRun(options);
    engine::Scene scene;
    scene.MakeActive();
    AddSystems(scene, std::make_unique<engine::NullAudioBackend>(), std::make_unique<engine::NullRenderBackend>());
    LoadFirstScene(scene, options);
    const int frames = options.frames < 0 ? kDefaultHeadlessFrames : options.frames;
    for (int i = 0; i < frames; ++i) scene.Frame(options.frameTime);
    scene.SendApplicationQuit();
    engine::Log::Info(fmt::format("shadowshot > ran {} frames", frames));
    return FinishRun(scene, options) ? 0 : 1;
}

}  // namespace app
