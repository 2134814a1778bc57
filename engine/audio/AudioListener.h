#pragma once
// The ears of the scene: usually on the camera. Its position is where
// sources with a spatial blend above 0 are heard from; the global volume
// scales everything that plays.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // 0..1, applied to the whole mix; kept for the whole run.
    static float volume() { return volume_; }
    static void SetVolume(float volume);

    // The listener enabled last, or null when none is enabled.
    static AudioListener* active() { return active_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline float volume_ = 1.f;
    static inline AudioListener* active_ = nullptr;
};

}  // namespace engine
