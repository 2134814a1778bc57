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
    struct Frame {
        float deltaTime = 0.f;
        std::vector<InputEvent> events;
    };
    // Larger records are refused unread (an hour of play is a few megabytes).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // Reads the whole record. Throws std::runtime_error with "file:line: what"
    // for a file that cannot be read, is larger than kMaxFileBytes, or has a
    // line that is not a record line.
    explicit InputReplayer(const std::filesystem::path& file);
    // The frames of a record's text; throws as above, naming `name` as the file.
    static std::vector<Frame> Parse(std::string_view text, const std::string& name);
    ~InputReplayer();
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;

    // Queues the events of the next frame and returns its time step; nullopt
    // once every recorded frame has been handed out.
    std::optional<float> BeginFrame();
    int frames() const { return static_cast<int>(frames_.size()); }
    int framesPlayed() const { return next_; }

private:
    std::vector<Frame> frames_;
    int next_ = 0;
    bool injecting_ = false;
};

}  // namespace engine
