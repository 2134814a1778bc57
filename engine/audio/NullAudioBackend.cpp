/*
 * Forwards the frame's time to the mixer given to Start, and does nothing before Start.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void NullAudioBackend::Advance(float realSeconds) {
    if (mixer_) mixer_->Advance(realSeconds);
}

}  // namespace engine
