#pragma once
// Timed sequences: C++20 coroutines run by the scene, one step per resume.
//
//   Sequence Fade(Renderer* r) {
//       for (float t = 0; t < 1; t += Time::deltaTime()) { ...; co_await NextFrame(); }
//       co_await Wait(0.5f);        // game time
//       co_await WaitRealtime(1.f); // real time
//       co_await WaitUntil([&] { return done; });
//       co_await OtherSequence();   // runs nested, to its end
//   }
//   StartSequence(Fade(r));         // on a Component: the first step runs at once
//
// A sequence belongs to the component that started it and stops (its frame
// destroyed, locals released) when that object is deactivated or destroyed,
// or through its handle. An exception escaping a sequence is logged and ends it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct SequenceState;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceState* state = nullptr;
        Handle parent;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

    // Awaiting a sequence from another runs it nested until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended sequence waits for.
struct SequenceWait {
    enum class Kind { Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

namespace detail {
void Suspend(Sequence::Handle h, SequenceWait wait);
}

struct Wait {
    // A constructor, not an aggregate: `co_await Wait(x)` must build on compilers
    // without parenthesised aggregate initialisation.
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Refers to a started sequence; empty once it has ended or was stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    void Stop();

private:
    friend class SequenceRunner;
    std::weak_ptr<SequenceState> state_;
};

}  // namespace engine
