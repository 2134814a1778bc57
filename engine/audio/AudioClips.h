#pragma once
// The library of clips by name, filled by content at start-up and read when
// records that store clip names are loaded. Clips that take long to make
// (music) may be announced first and registered later from a worker thread:
// Get waits for an announced clip, so nothing starts without it. Thread-safe.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Registers the clip under its name, replacing a clip of the same name.
    // A null clip is refused with an error in the log.
    static void Register(std::shared_ptr<AudioClip> clip);
    // The clip registered under `name`, or null when there is none. Waits
    // while the clip is announced and not yet registered or abandoned.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // The clip registered under `name` now, or null; never waits.
    static std::shared_ptr<AudioClip> TryGet(std::string_view name);
    // Announces a clip that a worker is making; Register or Abandon ends it.
    static void Expect(std::string_view name);
    // The announced clip will not come (its maker was stopped).
    static void Abandon(std::string_view name);
    // Forgets every clip (tests); sources keep the clips they hold.
    static void Clear();
};

}  // namespace engine
