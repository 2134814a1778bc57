#pragma once
// Runs the timed sequences of one scene. Owned by Scene; components reach it
// through StartSequence.
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;

struct SequenceState {
    Component* owner = nullptr;
    Sequence::Handle root;
    Sequence::Handle leaf;  // the innermost running nested sequence
    SequenceWait wait;
    int64_t suspendedFrame = 0;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    class SequenceRunner* runner = nullptr;
    ~SequenceState();
};

class SequenceRunner {
public:
    SequenceRunner() = default;
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the first step at once.
    SequenceHandle Start(Component& owner, Sequence sequence);
    // Resumes every sequence whose wait is over; called once per frame.
    void ResumeDue();
    void StopOwnedBy(Component& owner);
    void Stop(SequenceState& state);
    void StopAll();
    size_t count() const { return states_.size(); }

private:
    void Step(SequenceState& state);
    void Finish(SequenceState& state);
    std::vector<std::shared_ptr<SequenceState>> states_;
};

}  // namespace engine
