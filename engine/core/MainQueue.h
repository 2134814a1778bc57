#pragma once
// The main thread's queue of work: task continuations and actions handed over
// by other threads. Drained once per frame by the frame loop; an item posted
// while the queue drains runs in the same drain.
#include <functional>

namespace engine {

class MainQueue {
public:
    // Any thread.
    static void Post(std::function<void()> action);
    // Main thread: runs in the drain of the next frame, not this one.
    static void PostNextFrame(std::function<void()> action);
    // Main thread, once per frame.
    static void Drain();
    // Drops everything queued (tests).
    static void Clear();
};

}  // namespace engine
