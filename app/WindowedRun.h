#pragma once
#include "app/Options.h"

namespace app {

// Opens the window and runs the game at Time::targetFrameRate() until the
// window closes or --frames frames have run; with --screenshot writes the
// last frame as a PNG. Returns the exit code.
int RunWindowed(const Options& options);

}  // namespace app
