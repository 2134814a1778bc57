#pragma once
// The library of clips by name, filled by content at start-up and read when
// records that store clip names are loaded. Thread-safe.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Registers the clip under its name, replacing a clip of the same name.
    // A null clip is refused with an error in the log.
    static void Register(std::shared_ptr<AudioClip> clip);
    // The clip registered under `name`, or null when there is none.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // Forgets every clip (tests); sources keep the clips they hold.
    static void Clear();
};

}  // namespace engine
