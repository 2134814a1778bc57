#include "engine/audio/AudioClips.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Library {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

Library& library() {
    static Library l;
    return l;
}

}  // namespace

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Log::Error("AudioClips > Register > the clip is null; nothing is registered");
        return;
    }
    Library& l = library();
    std::lock_guard lock(l.mutex);
    std::string name = clip->name();
    l.clips[std::move(name)] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    auto it = l.clips.find(name);
    return it == l.clips.end() ? nullptr : it->second;
}

void AudioClips::Clear() {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    l.clips.clear();
}

}  // namespace engine
