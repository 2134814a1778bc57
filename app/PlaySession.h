#pragma once
// What the options --autoplay, --record and --replay add to a run, for the
// headless and the windowed loop alike: the autoplay player with its result
// lines and summary, and the input record being written or read. Create it
// after the first scene is loaded; ask it for each frame's time step before
// the frame runs, and call Finish however the run stops.
//
// A record holds the run's outcome: every result line, at the frame that
// printed it, and at its end a digest of the player record. A replay that
// reaches the end of its record checks both and names the first difference.
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Prints the summary and closes the record. False when the run failed:
    // a match never ended, or a replay did not end as its record did.
    bool Finish();

    // The digest an input record ends with: FNV-1a (64 bits, hexadecimal) of
    // the player record as stored, leaving out the wall-clock time at which
    // the game was closed; "none" without a game manager.
    static std::string PlayerDigest();

private:
    void Report(const game::MatchResult& result);
    // Prints a result line and keeps it in the record, or for the comparison.
    void Print(const std::string& line);
    // Logs the first way in which the replay differs from its record; false then.
    bool EndsAsRecorded() const;

    std::string replayFile_;
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::unique_ptr<engine::InputReplayer> replayer_;
    game::AutoPlayer* player_ = nullptr;
    int wanted_ = 0;
    int won_ = 0;
    int lost_ = 0;
    double matchTime_ = 0.0;  // game seconds since the last match ended
    bool stalled_ = false;
    struct Printed {
        int frame;
        std::string text;
    };
    std::vector<Printed> replayed_;  // the result lines of a replay
};

}  // namespace app
