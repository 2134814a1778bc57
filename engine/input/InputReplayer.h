#pragma once
// Plays an input record written by InputRecorder back into Input, in place
// of the live input: while it exists every event that it does not inject
// itself is dropped. The loop asks it for each frame's time step and runs the
// frame with it; the record's events reach Input at the same frames as they
// did when it was written.
//
// One recorder or replayer at a time: it owns Input's event hook from
// construction to destruction. Main thread only.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputReplayer {
public:
    // A result or end line of the record, with its line number in the file.
    struct Outcome {
        int frame = 0;
        std::string text;  // a result's text, or the end's digest
        int line = 0;
    };
    struct Frame {
        float deltaTime = 0.f;
        std::vector<InputEvent> events;
    };
    struct Record {
        std::vector<Frame> frames;
        std::vector<Outcome> results;
        std::optional<Outcome> end;
    };
    // Larger records are refused unread (an hour of play is a few megabytes).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Reads the whole record, of version 1 or 2. Throws std::runtime_error
    // with "file:line: what" for a file that cannot be read, is larger than
    // kMaxFileBytes, or has a line that is not a record line. Events after
    // the last frame line of a record without an end line (a version 1
    // record of a run stopped mid-frame) never ran, and are left out.
    explicit InputReplayer(const std::filesystem::path& file);
    // A record's text read into frames, results and end; throws as above,
    // naming `name` as the file.
    static Record Parse(std::string_view text, const std::string& name);
    ~InputReplayer();
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;

    // Queues the events of the next frame and returns its time step; nullopt
    // once every recorded frame has been handed out.
    std::optional<float> BeginFrame();
    int frames() const { return static_cast<int>(frames_.size()); }
    int framesPlayed() const { return next_; }
    // What the recorded run reported, in order, and how it ended (none for
    // version 1 records and runs that crashed).
    const std::vector<Outcome>& results() const { return results_; }
    const std::optional<Outcome>& end() const { return end_; }

private:
    std::vector<Frame> frames_;
    std::vector<Outcome> results_;
    std::optional<Outcome> end_;
    int next_ = 0;
    bool injecting_ = false;
};

}  // namespace engine
