/*
 * Runs queued actions on the thread that calls Update and keeps the loading screen up while tasks
 * run. Enqueue fills a locked queue that Update empties. TaskRunner wraps a task between Begin and
 * End, whose shared count decides when the screen appears and when FillAndHide takes it down.
 */
#include "game/flow/MainThreadManager.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/flow/SceneManager.h"
#include "game/ui/UIManager.h"
#include "game/flow/PersistentInstance.h"

namespace game {
namespace {

// Exists from the first use of the class, before any instance.
struct ActionQueue {
    std::mutex mutex;
    std::deque<MainThreadManager::Action> actions;
};

ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
}

}  // namespace

void MainThreadManager::Enqueue(Action action) {
    ActionQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

void MainThreadManager::Awake() {
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
}

// This first showing is not counted as a task. A task that starts later finds the screen already
// up, and the end of the last running task hides it.
void MainThreadManager::OnEnable() {
    if (duplicate_ || shownAtStart_) return;
    shownAtStart_ = true;
    Loading_UI_Active(nullptr);
}

void MainThreadManager::Start() {
    if (SceneManager::Instance)
        sceneLoadedListener_ = SceneManager::Instance->SceneLoaded.Add([this] { RunActionsAfterReload(); });
}

void MainThreadManager::OnDestroy() {
    if (duplicate_) return;
    if (SceneManager::Instance) SceneManager::Instance->SceneLoaded.Remove(sceneLoadedListener_);
    if (Instance == this) Instance = nullptr;
}

void MainThreadManager::Update() {
    ActionQueue& q = Queue();
    for (;;) {
        // The lock covers only taking one action out. It is released before the call because the
        // mutex is not recursive: an action that calls Enqueue would otherwise block itself.
        // Actions added this way still run in the same Update.
        Action action;
        {
            std::lock_guard lock(q.mutex);
            if (q.actions.empty()) break;
            action = std::move(q.actions.front());
            q.actions.pop_front();
        }
        if (action) action();
    }
}

void MainThreadManager::RunActionsAfterReload() {
    std::vector<Action> actions;
    // Swapping empties the member first, so an action that adds another does not disturb this
    // loop; the new one waits for the next scene load.
    actions.swap(ActionsAfterReloadScene);
    for (auto& action : actions)
        if (action) action();
}

void MainThreadManager::Begin(const Progress& onProgress) {
    // Overlapping tasks share one screen: with two of them the count goes 0, 1, 2, 1, 0, and only
    // the first and last steps show and hide it.
    if (activeTaskCount++ == 0) Loading_UI_Active(onProgress);
}

void MainThreadManager::End() {
    if (--activeTaskCount == 0) Loading_UI_Disactive();
}

engine::Task<void> MainThreadManager::TaskRunner(engine::Task<void> task, Progress onProgress) {
    Begin(onProgress);
    // The failure is held back so that End runs in either case; otherwise the count would never
    // return to 0 and the screen would stay up.
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    End();
    if (failure) std::rethrow_exception(failure);
}

bool MainThreadManager::loadingShowing() const { return LoadingUI && LoadingUI->activeSelf(); }

void MainThreadManager::Loading_UI_Active(const Progress& onProgress) {
    UIManager* ui = UIManager::Instance;
    if (ui && ui->debug_GO && ui->debug_GO->activeSelf()) return;
    if (loadingShowing()) return;
    if (Loading_ProgressBar) Loading_ProgressBar->SetFillAmount(0.f);
    if (LoadingUI) LoadingUI->SetActive(true);
    if (onProgress) onProgress(0.f);
}

void MainThreadManager::Loading_UI_Disactive() {
    if (!loadingShowing()) return;
    StartSequence(FillAndHide());
}

engine::Sequence MainThreadManager::FillAndHide() {
    // Aiming past 1 makes the bar reach it in finite time: about ln(11) / 2.5 s from empty.
    for (;;) {
        if (!LoadingUI) co_return;
        // Without a bar the fill counts as full, so the screen hides at once and the bar is not
        // used below.
        const float f = Loading_ProgressBar ? Loading_ProgressBar->fillAmount() : 1.f;
        if (f >= 1.f) {
            if (Loading_ProgressBar) Loading_ProgressBar->SetFillAmount(1.f);
            LoadingUI->SetActive(false);
            co_return;
        }
        // From empty, a frame of 0.1 s gives a step of 0.25 and a fill of 0.275. The limit of 1
        // keeps a long frame from going past the 1.1 aimed at.
        const float step = std::min(1.f, std::max(0.f, 2.5f * engine::Time::deltaTime()));
        // The image clamps its fill to 1, so the last step lands on exactly 1.
        Loading_ProgressBar->SetFillAmount(f + (1.1f - f) * step);
        co_await engine::NextFrame();
    }
}

}  // namespace game
