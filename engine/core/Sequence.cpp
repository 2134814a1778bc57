/*
 * Runs sequences as chains of nested coroutine frames that share one SequenceState. The runner
 * resumes the state's leaf; the awaited wait objects record there what must happen next, and
 * ResumeDue steps the sequence again once that has happened. A nested sequence takes over as leaf
 * when awaited and hands the role back to its parent when it ends. The end of the root sets done,
 * after which Finish logs a stored error and destroys the frames.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A nested sequence continues its parent directly, within the same step. Its own frame is not
    // destroyed here, because the Sequence object awaited by the parent still owns it and
    // await_resume reads its error.
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        return p.parent;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// The child inherits the state before it first runs, so its own waits land in the same
// SequenceState. Returning its handle starts the body at once, since a sequence is created
// suspended.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.parent = parent;
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

void Sequence::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {
// Recording the frame keeps ResumeDue from resuming the sequence again in the frame it suspended
// in, so even a wait of zero seconds lasts until the next frame.
void Suspend(Sequence::Handle h, SequenceWait wait) {
    SequenceState* state = h.promise().state;
    if (!state) return;
    state->wait = std::move(wait);
    state->suspendedFrame = Time::frameCount();
}
}  // namespace detail

void Wait::await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, {SequenceWait::Kind::GameTime, Time::timeAsDouble() + seconds, {}});
}
void WaitRealtime::await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, {SequenceWait::Kind::RealTime, Time::realtimeAsDouble() + seconds, {}});
}
void NextFrame::await_suspend(Sequence::Handle h) const { detail::Suspend(h, {SequenceWait::Kind::Frame, 0, {}}); }
void WaitUntil::await_suspend(Sequence::Handle h) const {
    detail::Suspend(h, {SequenceWait::Kind::Condition, 0, condition});
}
void WaitWhile::await_suspend(Sequence::Handle h) const {
    // The copy lets the stored wait outlive this object, which lives in the coroutine frame.
    auto c = condition;
    detail::Suspend(h, {SequenceWait::Kind::Condition, 0, [c] { return !c(); }});
}

bool SequenceHandle::running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopRequested;
}

void SequenceHandle::Stop() {
    if (auto s = state_.lock(); s && !s->done && s->runner) s->runner->Stop(*s);
}

// --- runner

SequenceState::~SequenceState() {
    if (root) root.destroy();
}

SequenceRunner::~SequenceRunner() {
    StopAll();
    states_.clear();
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->owner = &owner;
    state->runner = this;
    state->root = sequence.Release();
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->leaf = state->root;
    owner.sequenceCount_++;
    // Listed before the first step, which runs user code. If that step already ends the sequence,
    // the entry stays, marked done, until ResumeDue erases it.
    states_.push_back(state);
    Step(*state);
    return SequenceHandle(state);
}

void SequenceRunner::Step(SequenceState& state) {
    state.running = true;
    state.leaf.resume();
    state.running = false;
    if (state.done || state.stopRequested) Finish(state);
}

void SequenceRunner::Finish(SequenceState& state) {
    if (state.owner) {
        if (state.done && state.root && state.root.promise().error)
            Log::Exception(fmt::format("{} > sequence failed", state.owner->typeName()), state.root.promise().error);
        state.owner->sequenceCount_--;
        // Clearing the owner ensures that its count drops only once for this sequence.
        state.owner = nullptr;
    }
    // Set before the frame is destroyed, so a local's destructor that calls Stop finds the
    // sequence already ended.
    state.done = true;
    if (state.root) {
        auto root = std::exchange(state.root, {});
        root.destroy();
    }
}

void SequenceRunner::ResumeDue() {
    const int64_t frame = Time::frameCount();
    // Sequences started during this pass lie beyond count and are not visited; they have already
    // taken their first step in Start.
    const size_t count = states_.size();
    for (size_t i = 0; i < count && i < states_.size(); ++i) {
        std::shared_ptr<SequenceState> state = states_[i];  // keeps it alive if stopped meanwhile
        if (state->done || state->suspendedFrame >= frame) continue;
        bool due = false;
        switch (state->wait.kind) {
            case SequenceWait::Kind::Frame: due = true; break;
            case SequenceWait::Kind::GameTime: due = Time::timeAsDouble() >= state->wait.until - 1e-9; break;
            case SequenceWait::Kind::RealTime: due = Time::realtimeAsDouble() >= state->wait.until - 1e-9; break;
            case SequenceWait::Kind::Condition: due = state->wait.condition(); break;
        }
        // The condition just called may itself have stopped this sequence, which destroys its
        // frame, so done is checked again.
        if (due && !state->done) Step(*state);
    }
    std::erase_if(states_, [](const auto& s) { return s->done; });
}

void SequenceRunner::Stop(SequenceState& state) {
    if (state.done) return;
    if (state.running) {
        // Stopped from inside its own step: finished when the step returns.
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void SequenceRunner::StopOwnedBy(Component& owner) {
    if (owner.sequenceCount_ == 0) return;
    for (size_t i = 0; i < states_.size(); ++i) {
        std::shared_ptr<SequenceState> state = states_[i];
        if (state->owner == &owner) Stop(*state);
    }
}

void SequenceRunner::StopAll() {
    // Iterating by index stays valid if a destructor run by Stop starts another sequence and the
    // vector reallocates.
    for (size_t i = 0; i < states_.size(); ++i) {
        std::shared_ptr<SequenceState> state = states_[i];
        Stop(*state);
    }
}

}  // namespace engine
