/*
 * Decides the time step of each frame and when an autoplay, recorded or replayed run is over.
 * Result lines from the autoplay player all pass through Print, which sends them to standard
 * output and to the record or the list kept for comparison. Finish adds the summary as the last
 * such line, ends the record with a digest, and compares a replay with its record.
 */
#include "app/PlaySession.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/MatchResult.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataJson.h"

namespace app {
namespace {
// A match that has not ended after this much game time is taken as stuck.
constexpr double kMatchTimeLimit = 600.0;
}  // namespace

bool PlaySession::NeedsFrameClock(const Options& options) {
    return options.autoplay || options.record || options.replay;
}

PlaySession::PlaySession(const Options& options) {
    if (options.replay) {
        replayer_ = std::make_unique<engine::InputReplayer>(*options.replay);
        replayFile_ = *options.replay;
    }
    // ParseOptions refuses --record with --replay, so at most one of the two exists.
    if (options.record) recorder_ = std::make_unique<engine::InputRecorder>(*options.record);
    if (options.autoplay) {
        wanted_ = *options.autoplay;
        engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
        player_ = object->AddComponent<game::AutoPlayer>();
        player_->matchesWanted = wanted_;
        // A replay brings the player's touches back itself.
        player_->drive = !replayer_;
        // A fixed seed of 1 makes runs without --seed choose alike.
        player_->Seed(options.seed.value_or(1));
        // The callback holds this session's address, so the session must stay alive and in place
        // while the player can report.
        player_->onMatchEnded = [this](const game::MatchResult& result) { Report(result); };
    }
}

PlaySession::~PlaySession() = default;

void PlaySession::Report(const game::MatchResult& result) {
    (result.won ? won_ : lost_) += 1;
    // The time limit applies to each match, so the count begins again here.
    matchTime_ = 0.0;
    Print(fmt::format("match {}: {}", won_ + lost_, result.Line()));
}

void PlaySession::Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushed per line so that a reader on a pipe sees each result as it comes.
    std::fflush(stdout);
    if (recorder_) recorder_->Result(line);
    if (replayer_) replayed_.push_back({replayer_->framesPlayed(), line});
}

std::string PlaySession::PlayerDigest() {
    const game::GameManager* manager = game::GameManager::Instance;
    if (!manager) return "none";
    // Works on a copy, so clearing the closing time leaves the live record alone.
    game::PlayerData record = manager->playerData;
    record._last_time_app_closed.clear();
    uint64_t hash = 14695981039346656037ull;
    // The product wraps modulo 2^64, which unsigned arithmetic defines. The JSON text is hashed,
    // so a field added to it changes the digest.
    for (const unsigned char c : engine::ToJson(record)) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

bool PlaySession::EndsAsRecorded() const {
    // A finished or stalled autoplay is not a stop by hand, so it goes on to the comparison even
    // before the record's end.
    const int played = replayer_->framesPlayed();
    // Stopped by hand (--frames, the window closed) before the record's end: nothing to compare yet.
    if (played < replayer_->frames() && !(player_ && player_->finished()) && !stalled_) {
        engine::Log::Info(fmt::format("replay > stopped at frame {} of {}; its end is not compared", played,
                                      replayer_->frames()));
        return true;
    }
    // Result lines come from the built-in player: without it watching, only the end is compared.
    static const std::vector<engine::InputReplayer::Outcome> kNone;
    const std::vector<engine::InputReplayer::Outcome>& recorded = player_ ? replayer_->results() : kNone;
    // Runs to the longer list, so a missing or an extra line counts as a difference.
    for (size_t i = 0; i < std::max(recorded.size(), replayed_.size()); ++i) {
        const auto* want = i < recorded.size() ? &recorded[i] : nullptr;
        const Printed* got = i < replayed_.size() ? &replayed_[i] : nullptr;
        if (want && got && want->frame == got->frame && want->text == got->text) continue;
        // Names the earlier frame: a line recorded at 900 but replayed at 880 is reported at 880.
        const int frame = want && got ? std::min(want->frame, got->frame) : want ? want->frame : got->frame;
        const std::string where = want ? fmt::format("{}:{}", replayFile_, want->line) : replayFile_ + ", after its last result";
        engine::Log::Error(fmt::format(
            "replay > differs from its record at frame {} ({}): the record has {}, the replay {}", frame, where,
            want ? fmt::format("'{}' at frame {}", want->text, want->frame) : "nothing more",
            got ? fmt::format("'{}' at frame {}", got->text, got->frame) : "nothing more"));
        return false;
    }
    if (played < replayer_->frames()) {
        engine::Log::Error(fmt::format("replay > differs from its record at frame {}: the replay stopped there, the "
                                       "record goes on to frame {}",
                                       played, replayer_->frames()));
        return false;
    }
    if (const auto& end = replayer_->end(); end && end->text != PlayerDigest()) {
        engine::Log::Error(fmt::format("replay > differs from its record at its end, frame {} ({}:{}): the player "
                                       "record comes out as {}, the record has {}",
                                       played, replayFile_, end->line, PlayerDigest(), end->text));
        return false;
    }
    return true;
}

std::optional<float> PlaySession::NextFrame(float live) {
    // Asked before the replayer moves on, so framesPlayed stays at the last frame that ran.
    if (player_ && player_->finished()) return std::nullopt;
    float dt = live;
    if (replayer_) {
        std::optional<float> recorded = replayer_->BeginFrame();
        if (!recorded) return std::nullopt;
        dt = *recorded;
    }
    if (player_) {
        // Counts scaled game time: at a time scale of 2, the 600 s limit is passed after 300 s of
        // frame steps.
        matchTime_ += static_cast<double>(dt) * engine::Time::timeScale();
        if (matchTime_ > kMatchTimeLimit) {
            engine::Log::Error(fmt::format("autoplay > match {} has not ended after {:.0f} s of play", won_ + lost_ + 1,
                                           kMatchTimeLimit));
            stalled_ = true;
            return std::nullopt;
        }
    }
    // Reached only when the frame will run, so the record holds no step for a refused one.
    if (recorder_) recorder_->BeginFrame(dt);
    return dt;
}

bool PlaySession::Finish() {
    if (player_) Print(fmt::format("autoplay: {} won, {} lost of {}", won_, lost_, wanted_));
    if (recorder_) recorder_->End(PlayerDigest());
    // Compared even after a stall, so the first difference is still logged.
    const bool same = !replayer_ || EndsAsRecorded();
    return !stalled_ && same;
}

}  // namespace app
