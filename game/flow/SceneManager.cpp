/*
 * Scene loads, reloads and unloads run as coroutines that poll the engine's operation frame by
 * frame and rethrow its error to the awaiting caller. A replacing load is held before activation,
 * then released, and SceneLoaded announces its end; a reload takes the same path. Additive loads
 * and unloads raise no event.
 */
#include "game/flow/SceneManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/PersistentInstance.h"

namespace game {

void SceneManager::Awake() {
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
}

void SceneManager::Start() {
    if (MainThreadManager::Instance) MainThreadManager::Instance->Loading_UI_Disactive();
}

void SceneManager::OnDestroy() {
    if (Instance == this && !duplicate_) Instance = nullptr;
}

engine::Task<void> SceneManager::Load_Scene_Async(std::string sceneName, Progress onProgress) {
    auto op = scene().loader().LoadAsync(sceneName, engine::LoadSceneMode::Single);
    op->allowSceneActivation = false;
    while (!op->isDone) {
        const float p = op->progress;
        // Dividing by 0.9 stretches the held phase over the full range: a raw 0.45 is reported as
        // 0.5.
        if (onProgress) onProgress(std::min(1.f, std::max(0.f, p / 0.9f)));
        // With activation held, isDone would not come true by waiting, so the loop must leave
        // here.
        if (p >= 0.9f) break;
        co_await engine::NextFrameAsync();
    }
    if (op->error) std::rethrow_exception(op->error);
    op->allowSceneActivation = true;
    if (onProgress) onProgress(1.f);
    // The loader outlives the scene change, so this task goes on across it.
    while (!op->isDone) co_await engine::NextFrameAsync();
    if (op->error) std::rethrow_exception(op->error);
    // Listeners run one frame after the load is done, and not at all if it failed.
    co_await engine::NextFrameAsync();
    SceneLoaded.Invoke();
}

engine::Task<void> SceneManager::Reload_Current_Scene_Async(Progress onProgress) {
    co_await Load_Scene_Async(scene().loader().activeSceneName(), std::move(onProgress));
}

engine::Task<void> SceneManager::Load_Scene_Additively_Async(std::string sceneName, Progress onProgress) {
    auto op = scene().loader().LoadAsync(sceneName, engine::LoadSceneMode::Additive);
    while (!op->isDone) {
        if (onProgress) onProgress(op->progress);
        co_await engine::NextFrameAsync();
    }
    if (op->error) std::rethrow_exception(op->error);
}

engine::Task<void> SceneManager::Unload_Scene_Async(std::string sceneName) {
    auto op = scene().loader().UnloadAsync(sceneName);
    while (!op->isDone) co_await engine::NextFrameAsync();
    if (op->error) std::rethrow_exception(op->error);
}

}  // namespace game
