/*
 * Clamps the global volume and tracks the listener enabled last; disabling a different listener
 * leaves that one active.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioListener::OnEnable() { active_ = this; }

void AudioListener::OnDisable() {
    if (active_ == this) active_ = nullptr;
}

}  // namespace engine
