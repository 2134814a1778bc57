#pragma once
// Loads, reloads and unloads scenes asynchronously, reports the progress and
// announces the end of a load. Survives scene loads; the first instance stays.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace game {

class SceneManager : public engine::Component {
public:
    using Progress = std::function<void(float)>;

    static inline SceneManager* Instance = nullptr;
    engine::Event<> SceneLoaded;

    // Replaces the open scene. Progress is the engine's progress mapped onto
    // 0..1 (held activation stops it at 0.9), then 1 before activation.
    engine::Task<void> Load_Scene_Async(std::string sceneName, Progress onProgress = nullptr);
    engine::Task<void> Reload_Current_Scene_Async(Progress onProgress = nullptr);
    // Loads in addition to the open scenes, reporting the raw progress; raises no event.
    engine::Task<void> Load_Scene_Additively_Async(std::string sceneName, Progress onProgress = nullptr);
    engine::Task<void> Unload_Scene_Async(std::string sceneName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace game
