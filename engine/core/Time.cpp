#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::AdvanceFrame(float realDelta) {
    realDelta = std::max(0.f, realDelta);
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    deltaTime_ = paused_ ? 0.f : std::min(realDelta, maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool Time::BeginFixedStep() {
    // Small tolerance so that 0.02 s steps land exactly on frames whose times
    // add up to a multiple of the step despite float rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

void Time::Reset() {
    time_ = unscaledTime_ = fixedTime_ = 0;
    deltaTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = -1;
    inFixedStep_ = false;
    paused_ = false;
}

}  // namespace engine
