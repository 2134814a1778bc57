/*
 * Runs the whole game in one call: set-up, a loop that asks the play session for each time step
 * and hands it to the scene, then the closing steps that decide the exit code.
 */
#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include "app/Composition.h"
#include "app/PlaySession.h"
#include "app/StopSignal.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceServices.h"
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
    PlaySession session(options);
    // The autoplay and a replay end the run themselves; --frames still caps it.
    const bool open = options.autoplay || options.replay;
    // --frames 0 runs nothing, --autoplay alone gives -1 and so no cap, and a plain run gets 600.
    const int frames = options.frames >= 0 ? options.frames : open ? -1 : kDefaultHeadlessFrames;
    int ran = 0;
    for (; frames < 0 || ran < frames; ++ran) {
        const std::optional<float> dt = session.NextFrame(options.frameTime);
        if (!dt) break;
        scene.Frame(*dt);
        if (engine::DeviceServices::Current().quitRequested() || StopSignalled()) break;
    }
    // Sent before Finish, which takes the digest of the player record.
    scene.SendApplicationQuit();
    engine::Log::Info(fmt::format("shadowshot > ran {} frames", ran));
    const bool played = session.Finish();
    // FinishRun stands first so that a failed session still writes its scene dump.
    return FinishRun(scene, options) && played ? 0 : 1;
}

}  // namespace app
