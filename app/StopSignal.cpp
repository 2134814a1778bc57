#include "app/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int signal) {
    // Only a second Ctrl-C ends the run at once: a SIGTERM may come twice for
    // one stop (`timeout` signals both the program and its process group).
    if (stopSignalled && signal == SIGINT) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopSignalled = 1;
}

}  // namespace

void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnStopSignal);
}

bool StopSignalled() { return stopSignalled != 0; }

}  // namespace app
