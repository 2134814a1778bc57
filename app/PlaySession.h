#pragma once
// What the options --autoplay, --record and --replay add to a run, for the
// headless and the windowed loop alike: the autoplay player with its result
// lines and summary, and the input record being written or read. Create it
// after the first scene is loaded; ask it for each frame's time step before
// the frame runs.
#include <memory>
#include <optional>

#include "app/Options.h"

namespace engine {
class InputRecorder;
class InputReplayer;
class LogCapture;
}  // namespace engine

namespace game {
class AutoPlayer;
struct MatchResult;
}  // namespace game

namespace app {

class PlaySession {
public:
    // Throws std::runtime_error when the input record cannot be opened or read.
    explicit PlaySession(const Options& options);
    ~PlaySession();

    // True when a record or the autoplay makes the run repeatable: timers
    // must then follow the frame clock, even in a window.
    static bool NeedsFrameClock(const Options& options);

    // The time step of the next frame: the record's when replaying, else
    // `live`. Nullopt when the run is over: the replayed record has ended,
    // the autoplay has played its matches, or a match has run too long.
    std::optional<float> NextFrame(float live);
    // Prints the summary. False when the run failed: a match never ended.
    bool Finish();

private:
    void Report(const game::MatchResult& result);

    std::unique_ptr<engine::InputRecorder> recorder_;
    std::unique_ptr<engine::InputReplayer> replayer_;
    game::AutoPlayer* player_ = nullptr;
    int wanted_ = 0;
    int won_ = 0;
    int lost_ = 0;
    double matchTime_ = 0.0;  // game seconds since the last match ended
    bool stalled_ = false;
};

}  // namespace app
