/*
 * Queues scene loads and unloads and carries them out one at a time against the Scene. LoadAsync
 * and UnloadAsync append a Pending and share its AsyncOperation with the caller; Update advances
 * the front entry and hands it to Activate, which does the work in one go. LoadNow calls Activate
 * directly, bypassing the queue. Failures are reported through the operation's error, which
 * LoadNow rethrows.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Progress added per frame while "loading"; the build itself happens at activation.
constexpr float kProgressPerFrame = 0.3f;
}  // namespace

std::map<std::string, SceneLoader::Builder>& SceneLoader::Registry() {
    // Built on first use, so static initialisers in other files can register scenes whatever order
    // they run in. Registering a name again replaces its builder.
    static std::map<std::string, Builder> registry;
    return registry;
}

void SceneLoader::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool SceneLoader::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

void SceneLoader::LoadNow(const std::string& name) {
    Pending pending{name, LoadSceneMode::Single, false, std::make_shared<AsyncOperation>()};
    Activate(pending);
    if (pending.op->error) std::rethrow_exception(pending.op->error);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        std::string message = fmt::format("Scene '{}' couldn't be loaded because it is not registered", name);
        Log::Error(message);
        op->error = std::make_exception_ptr(std::runtime_error(message));
        op->isDone = true;
        return op;
    }
    pending_.push_back({name, mode, false, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // Checked at the time of the call, so unloading a scene whose own load is still queued fails
    // at once.
    if (!IsLoaded(name)) {
        std::string message = fmt::format("Scene '{}' cannot be unloaded because it is not loaded", name);
        op->error = std::make_exception_ptr(std::runtime_error(message));
        op->isDone = true;
        return op;
    }
    pending_.push_back({name, LoadSceneMode::Additive, true, op});
    return op;
}

bool SceneLoader::IsLoaded(const std::string& name) const {
    return std::find(loaded_.begin(), loaded_.end(), name) != loaded_.end();
}

void SceneLoader::Update() {
    // Operations run one after another, in the order they were started.
    if (pending_.empty()) return;
    Pending& front = pending_.front();
    // From 0, three updates give 0.3, 0.6 and 0.9, and the fourth activates. An operation held by
    // allowSceneActivation also holds up those queued behind it.
    if (front.op->progress < 0.9f) {
        front.op->progress = std::min(0.9f, front.op->progress + kProgressPerFrame);
        return;
    }
    if (!front.op->allowSceneActivation) return;
    // Moved out and erased before activation, because a builder may call LoadAsync, and growing
    // pending_ would invalidate the reference.
    Pending current = std::move(front);
    pending_.erase(pending_.begin());
    Activate(current);
}

void SceneLoader::Activate(Pending& pending) {
    try {
        if (pending.unload) {
            scene_.DestroySceneObjects(pending.name);
            // Removes every entry of the name, so a scene loaded twice additively is gone after
            // one unload, like its objects.
            std::erase(loaded_, pending.name);
            if (active_ == pending.name) active_ = loaded_.empty() ? std::string() : loaded_.front();
        } else {
            // Looked up before anything is destroyed, so an unknown name leaves the current scene
            // intact.
            auto it = Registry().find(pending.name);
            if (it == Registry().end()) throw std::runtime_error(fmt::format("Scene '{}' is not registered", pending.name));
            if (pending.mode == LoadSceneMode::Single) {
                scene_.DestroyNonPersistent();
                loaded_.clear();
                active_ = pending.name;
            }
            loaded_.push_back(pending.name);
            // Roots created by the builder take this name. In an additive load active_ still names
            // another scene, so without it they would be tied to that one.
            building_ = pending.name;
            // A copy, so a builder that registers its own name again does not replace the function
            // while it runs.
            Builder builder = it->second;
            builder(scene_);
            building_.clear();
        }
        pending.op->progress = 1.f;
    } catch (...) {
        building_.clear();
        pending.op->error = std::current_exception();
        Log::Exception(fmt::format("SceneLoader > {} '{}' failed", pending.unload ? "unload" : "load", pending.name),
                       pending.op->error);
    }
    // Set on success and failure alike; error tells them apart.
    pending.op->isDone = true;
}

}  // namespace engine
