#include "app/PlaySession.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/MatchResult.h"

namespace app {
namespace {
// A match that has not ended after this much game time is taken as stuck.
constexpr double kMatchTimeLimit = 600.0;
}  // namespace

bool PlaySession::NeedsFrameClock(const Options& options) {
    return options.autoplay || options.record || options.replay;
}

PlaySession::PlaySession(const Options& options) {
    if (options.replay) replayer_ = std::make_unique<engine::InputReplayer>(*options.replay);
    if (options.record) recorder_ = std::make_unique<engine::InputRecorder>(*options.record);
    if (options.autoplay) {
        wanted_ = *options.autoplay;
        engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
        player_ = object->AddComponent<game::AutoPlayer>();
        player_->matchesWanted = wanted_;
        // A replay brings the player's touches back itself.
        player_->drive = !replayer_;
        player_->Seed(options.seed.value_or(1));
        player_->onMatchEnded = [this](const game::MatchResult& result) { Report(result); };
    }
}

PlaySession::~PlaySession() = default;

void PlaySession::Report(const game::MatchResult& result) {
    (result.won ? won_ : lost_) += 1;
    matchTime_ = 0.0;
    std::fputs(fmt::format("match {}: {}\n", won_ + lost_, result.Line()).c_str(), stdout);
    std::fflush(stdout);
}

std::optional<float> PlaySession::NextFrame(float live) {
    if (player_ && player_->finished()) return std::nullopt;
    float dt = live;
    if (replayer_) {
        std::optional<float> recorded = replayer_->BeginFrame();
        if (!recorded) return std::nullopt;
        dt = *recorded;
    }
    if (player_) {
        matchTime_ += static_cast<double>(dt) * engine::Time::timeScale();
        if (matchTime_ > kMatchTimeLimit) {
            engine::Log::Error(fmt::format("autoplay > match {} has not ended after {:.0f} s of play", won_ + lost_ + 1,
                                           kMatchTimeLimit));
            stalled_ = true;
            return std::nullopt;
        }
    }
    if (recorder_) recorder_->BeginFrame(dt);
    return dt;
}

bool PlaySession::Finish() {
    if (player_) {
        std::fputs(fmt::format("autoplay: {} won, {} lost of {}\n", won_, lost_, wanted_).c_str(), stdout);
        std::fflush(stdout);
    }
    return !stalled_;
}

}  // namespace app
