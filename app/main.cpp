// shadowshot: parses the options and runs the game in a window or headless.
#include <cstdio>
#include <exception>
#include <string>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/StopSignal.h"
#include "app/WindowedRun.h"

// Turns each outcome into the process's exit status: 2 when the options are rejected, 0 after
// printing help, 1 when an exception leaves the run, otherwise whatever the chosen run returns.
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
    // Comes after both early returns, so it is called just once a run will follow.
    app::CatchStopSignals();
    try {
        return options->headless ? app::RunHeadless(*options) : app::RunWindowed(*options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "shadowshot: %s\n", failure.what());
        return 1;
    }
}
