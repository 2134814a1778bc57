#pragma once
#include "app/Options.h"

namespace app {

// Runs the game with no window, GPU or sound device, at the fixed frame time
// (600 frames unless --frames says otherwise). Returns the exit code.
int RunHeadless(const Options& options);

}  // namespace app
