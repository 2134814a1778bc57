/*
 * Runs each Job on its own thread or, when threads are off, from a queue that RunQueued and
 * WaitUntil work through on the calling thread. The handle and the queue share ownership of a
 * queued job, so it still runs in its turn after the handle is gone.
 */
#include "engine/core/Workers.h"

#include <deque>
#include <stdexcept>

namespace engine {

struct Job::Queued {
    std::function<void(StopToken)> work;
    StopToken stop;
    bool ran = false;

    void Run() {
        if (ran) return;
        // Set before the work starts, so that a nested wait or Join that reaches this job does not
        // start it again.
        ran = true;
        std::function<void(StopToken)> taken = std::move(work);
        taken(stop);
    }
};

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kPlatformThreads = false;
#else
constexpr bool kPlatformThreads = true;
#endif

std::atomic<bool> g_threads{kPlatformThreads};

// Jobs waiting for the main thread. Only filled without threads, so only the main thread touches it.
std::deque<std::shared_ptr<Job::Queued>>& queue() {
    static std::deque<std::shared_ptr<Job::Queued>> jobs;
    return jobs;
}

}  // namespace

bool Workers::threads() { return g_threads.load(std::memory_order_relaxed); }

void Workers::UseThreads(bool enabled) { g_threads = enabled && kPlatformThreads; }

void Workers::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                        const std::function<bool()>& done) {
    if (threads()) {
        changed.wait(lock, done);
        return;
    }
    while (!done()) {
        // The job may need this same mutex to publish its result; running it under the lock would
        // deadlock.
        lock.unlock();
        const bool ran = RunQueued();
        lock.lock();
        // With the queue empty, the loop would otherwise spin forever.
        if (!ran && !done()) throw std::logic_error("Workers > waiting for work that no queued job does");
    }
}

bool Workers::RunQueued() {
    auto& jobs = queue();
    while (!jobs.empty()) {
        std::shared_ptr<Job::Queued> job = std::move(jobs.front());
        jobs.pop_front();
        // Join runs a job without taking it off the queue, so entries that already ran are skipped
        // and don't count as the one job of this call.
        if (job->ran) continue;
        job->Run();
        return true;
    }
    return false;
}

Job::Job(std::function<void(StopToken)> work) : stop_(std::make_shared<std::atomic<bool>>(false)) {
    StopToken token(stop_);
    if (Workers::threads()) {
        thread_ = std::thread([work = std::move(work), token] { work(token); });
        return;
    }
    queued_ = std::make_shared<Queued>(Queued{std::move(work), token});
    queue().push_back(queued_);
}

Job::Job(Job&&) noexcept = default;

// A moved-from handle has a null stop_ and no joinable thread, so destroying it stops nothing.
Job::~Job() {
    // A queued job that has not run yet sees the request when it runs.
    if (stop_) stop_->store(true);
    if (thread_.joinable()) thread_.join();
}

void Job::Join() {
    if (thread_.joinable()) thread_.join();
    if (queued_) queued_->Run();
}

}  // namespace engine
