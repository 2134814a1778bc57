#pragma once
#include "app/Options.h"

namespace app {

// Opens the window and runs the game at Time::targetFrameRate() until the
// window closes or --frames frames have run; with --screenshot writes the
// last frame as a PNG. Returns the exit code. The browser build has WebRun.cpp
// in its place: it never returns, the page runs the frames.
int RunWindowed(const Options& options);

}  // namespace app
