#pragma once
// Shows the loading screen while awaited tasks run, runs actions that other
// threads hand over on the main thread, and runs a list of actions once after
// each scene load. Survives scene loads; the first instance stays.
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
}

namespace game {

class MainThreadManager : public engine::Component {
public:
    using Action = std::function<void()>;
    using Progress = std::function<void(float)>;

    static inline MainThreadManager* Instance = nullptr;

    engine::GameObject* LoadingUI = nullptr;            // authored
    engine::Image* Loading_ProgressBar = nullptr;       // authored
    int32_t activeTaskCount = 0;
    std::vector<Action> ActionsAfterReloadScene;

    // Any thread: the action runs on the main thread in a coming frame, in order.
    static void Enqueue(Action action);

    // Awaits `task` with the loading screen shown; overlapping runs show it once.
    engine::Task<void> TaskRunner(engine::Task<void> task, Progress onProgress = nullptr);
    template <class T>
    engine::Task<T> TaskRunner(engine::Task<T> task, Progress onProgress = nullptr) {
        Begin(onProgress);
        std::exception_ptr failure;
        std::optional<T> result;
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        End();
        if (failure) std::rethrow_exception(failure);
        co_return std::move(*result);
    }

    void Loading_UI_Active(const Progress& onProgress);
    // Fills the bar over about a second and hides the loading screen.
    void Loading_UI_Disactive();
    bool loadingShowing() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(const Progress& onProgress);
    void End();
    engine::Sequence FillAndHide();
    void RunActionsAfterReload();

    bool duplicate_ = false;
    bool shownAtStart_ = false;
    engine::Event<>::Id sceneLoadedListener_ = 0;
};

}  // namespace game
