#pragma once
// Work beside the main thread, in one place that decides how it runs. The
// desktop runs it on threads. The browser build has no threads (it is built
// without pthreads), so there the same calls run the work on the main thread:
// an Async result is made when it is first asked for, a Job is queued and
// runs between frames (RunQueued) or as soon as someone waits for what it
// makes (WaitUntil). Tests can turn threads off to run the browser's way.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Asks a Job to stop early; the job polls stopRequested between its steps.
class StopToken {
public:
    StopToken() = default;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    bool stopRequested() const { return flag_ && flag_->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<const std::atomic<bool>> flag_;
};

class Workers {
public:
    // True where the platform has threads and they are not turned off.
    static bool threads();
    // Off runs everything on the calling thread from then on (tests); on has
    // no effect where the platform has no threads.
    static void UseThreads(bool enabled);

    // Starts `work` on a thread; without threads it runs on the first get() or wait() of the result.
    template <class F>
    static auto Async(F&& work) {
        return std::async(threads() ? std::launch::async : std::launch::deferred, std::forward<F>(work));
    }

    // Called with `lock` held on the mutex that guards `done`: waits on
    // `changed` until done() holds. Without threads it runs queued jobs, in
    // their order and with the lock released, until done() holds; throws
    // std::logic_error when none is left and done() still does not hold.
    static void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                          const std::function<bool()>& done);

    // Main thread, once a frame: runs the oldest queued job. False when none was queued.
    static bool RunQueued();
};

// A piece of work on a thread of its own: stopped (asked to) and joined when
// the handle is destroyed. Without threads it is queued; see Workers.
class Job {
public:
    explicit Job(std::function<void(StopToken)> work);
    Job(Job&&) noexcept;
    Job& operator=(Job&&) = delete;
    ~Job();

    // Returns once the work has run (running it now when it is still queued).
    void Join();

    struct Queued;

private:
    std::shared_ptr<std::atomic<bool>> stop_;
    std::thread thread_;
    std::shared_ptr<Queued> queued_;
};

}  // namespace engine
