/*
 * Keeps one process-wide map of clips and a set of announced names, both guarded by a single
 * mutex. Register, Abandon and Clear take names out of the set and wake the threads that wait in
 * Get, which then look the clip up again.
 */
#include "engine/audio/AudioClips.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

struct Library {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> expected;  // announced, not yet registered
};

Library& library() {
    static Library l;
    return l;
}

}  // namespace

// The name leaves the announced set and the clip enters the map under one lock, so a waiting Get
// cannot wake between the two and miss the clip.
void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Log::Error("AudioClips > Register > the clip is null; nothing is registered");
        return;
    }
    Library& l = library();
    std::lock_guard lock(l.mutex);
    std::string name = clip->name();
    if (auto it = l.expected.find(name); it != l.expected.end()) l.expected.erase(it);
    l.clips[std::move(name)] = std::move(clip);
    l.changed.notify_all();
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
    Library& l = library();
    std::unique_lock lock(l.mutex);
    Workers::WaitUntil(lock, l.changed, [&] { return !l.expected.contains(name); });
    auto it = l.clips.find(name);
    return it == l.clips.end() ? nullptr : it->second;
}

std::shared_ptr<AudioClip> AudioClips::TryGet(std::string_view name) {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    auto it = l.clips.find(name);
    return it == l.clips.end() ? nullptr : it->second;
}

// A name that already has a clip is not announced, so Get keeps returning that clip without
// waiting.
void AudioClips::Expect(std::string_view name) {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    if (!l.clips.contains(name)) l.expected.emplace(name);
}

void AudioClips::Abandon(std::string_view name) {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    if (auto it = l.expected.find(name); it != l.expected.end()) l.expected.erase(it);
    l.changed.notify_all();
}

// Dropping the announcements too releases waiting threads, which then get null.
void AudioClips::Clear() {
    Library& l = library();
    std::lock_guard lock(l.mutex);
    l.clips.clear();
    l.expected.clear();
    l.changed.notify_all();
}

}  // namespace engine
