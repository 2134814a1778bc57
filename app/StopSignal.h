#pragma once
// Ctrl-C, a kill and a closed terminal (SIGINT, SIGTERM, SIGHUP) end the run
// the way closing the window does: after the frame under way, with the input
// record closed and the settings saved. A second Ctrl-C ends the process at
// once, for a run that no longer reaches the end of its frame; a repeated
// SIGTERM or SIGHUP is the same stop asked again.
namespace app {

// Installs the handlers; call once, before the window opens (SDL then
// leaves them in place).
void CatchStopSignals();
// True once a stop signal has arrived.
bool StopSignalled();

}  // namespace app
