// shadowshot: parses the options, composes the scene and runs the frame loop.
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TimerService.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "shadowshot: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (!options->headless) {
        engine::Log::Warning("shadowshot > no window yet; running headless");
        options->headless = true;
    }
    engine::TimerService::UseFrameClock(true);
    engine::Scene scene;
    const int frames = options->frames < 0 ? 600 : options->frames;
    for (int i = 0; i < frames; ++i) scene.Frame(options->frameTime);
    scene.SendApplicationQuit();
    engine::Log::Info("shadowshot > ran " + std::to_string(frames) + " frames");
    return 0;
}
