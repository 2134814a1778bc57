#pragma once
// The engine clock. Game time advances by real time × timeScale; inside
// FixedUpdate, deltaTime is the fixed step and time is the fixed time, as the
// frame loop sets them. Only the frame loop calls the Advance functions.
#include <cstdint>

namespace engine {

class Time {
public:
    static float time() { return inFixedStep_ ? static_cast<float>(fixedTime_) : static_cast<float>(time_); }
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static double realtimeAsDouble() { return unscaledTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    // While paused game time stands still (deltaTime is 0, no fixed step is
    // due) whatever the time scale, which is kept for the resume; real time
    // and the unscaled clock run on.
    static bool paused() { return paused_; }
    static void SetPaused(bool paused) { paused_ = paused; }
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }
    // Frames per second the windowed loop aims for; -1 means as fast as possible.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Largest game-time step of one frame; a longer frame is shortened to it.
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    // --- frame loop only
    static void AdvanceFrame(float realDelta);
    // True while another fixed step is due; sets the fixed clock for it.
    static bool BeginFixedStep();
    static void EndFixedStep() { inFixedStep_ = false; }
    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
    static inline bool inFixedStep_ = false;
    static inline bool paused_ = false;
};

}  // namespace engine
