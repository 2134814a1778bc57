/*
 * Supplies the ready-made tasks and the log report for failures that were never awaited; Delay
 * suspends on a timer whose action resumes it.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/TimerService.h"

namespace engine {

namespace detail {
void ReportUnobservedFailure(const std::exception_ptr& error) {
    Log::Exception("Task > a failed task was never awaited", error);
}
}  // namespace detail

Task<void> CompletedTask() { co_return; }

namespace {
struct TimerAwaiter {
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        // Dividing by a double keeps fractions: 250 ms becomes 0.25 s, not 0.
        TimerService::After(milliseconds / 1000.0, [h] { h.resume(); });
    }
    void await_resume() const noexcept {}
};
}  // namespace

Task<void> Delay(int milliseconds) { co_await TimerAwaiter{milliseconds}; }

}  // namespace engine
