#pragma once
// Task<T>: an asynchronous operation as a C++20 coroutine. A task starts
// running when it is called (like the awaited tasks of the game's flows) and
// its body always runs on the main thread: when an awaited task or timer
// completes, the awaiting coroutine resumes through the main queue.
// A failure inside a task is stored and rethrown to whoever awaits it; a
// failure that nobody awaits is logged when the task is released.
#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/MainQueue.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

void ReportUnobservedFailure(const std::exception_ptr& error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    std::atomic<int> refs{2};  // the running coroutine and the Task object
    bool done = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    template <class Promise>
    static void Release(std::coroutine_handle<Promise> h) {
        Promise& p = h.promise();
        if (p.refs.fetch_sub(1) == 1) {
            if (p.error && !p.observed) ReportUnobservedFailure(p.error);
            h.destroy();
        }
    }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> h) noexcept {
            Promise& p = h.promise();
            p.done = true;
            if (p.continuation) {
                std::coroutine_handle<> c = p.continuation;
                MainQueue::Post([c] { c.resume(); });
            }
            Release(h);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    std::exception_ptr Exception() const {
        if (!handle_) return {};
        handle_.promise().observed = true;
        return handle_.promise().error;
    }
    // The result of a completed task; rethrows its failure.
    decltype(auto) Result() const {
        promise_type& p = handle_.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return *p.value;
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().done; }
        void await_suspend(std::coroutine_handle<> awaiting) const noexcept { handle.promise().continuation = awaiting; }
        decltype(auto) await_resume() const {
            promise_type& p = handle.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    // Awaiting a temporary keeps it alive in the awaiting frame.
    auto operator co_await() && noexcept {
        struct Owning : Awaiter {
            Task owner;
        };
        Owning o{Awaiter{handle_}, {}};
        o.owner = std::move(*this);
        return o;
    }

private:
    void Drop() {
        if (handle_) detail::TaskPromiseBase::Release(std::exchange(handle_, {}));
    }
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// A task that is already complete.
Task<void> CompletedTask();
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}
template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    std::rethrow_exception(error);
    if constexpr (std::is_void_v<T>)
        co_return;
    else
        co_return T{};
}

// Completes after `milliseconds` (see TimerService for the clock).
Task<void> Delay(int milliseconds);

// Resumes the awaiting task on the next frame.
struct NextFrameAsync {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { MainQueue::PostNextFrame([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};

}  // namespace engine
