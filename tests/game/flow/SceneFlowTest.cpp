/*
 * Runs the loading screen, the main-thread queue and scene reloads together on a small hand-built
 * scene. The fixture wires the managers and loads "Game" once, so each test begins with the
 * loading screen up and one build counted. Most tests first step until the screen hides, then
 * start a task or reload and advance it frame by frame. Delays and the bar depend on engine time,
 * so step counts stand for durations: 12 steps are 200 ms.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Image.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/SceneManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/CoreFixture.h"

using namespace game;
using engine::GameObject;

namespace {

class SceneFlowTest : public test::CoreFixture {
protected:
    SceneFlowTest() {
        // The builder runs on every load of "Game", so the counter tells whether a reload has
        // really built the scene again.
        engine::SceneLoader::Register("Game", [this](engine::Scene&) {
            ++builds;
            GameObject::Create("level");
        });
        GameObject* holder = GameObject::Create("MainThreadManager");
        loading = GameObject::Create("LoadingUI", &holder->transform());
        loading->SetActive(false);
        bar = GameObject::Create("Bar", &loading->transform())->AddComponent<engine::Image>();
        // The authored references are set before the manager is enabled, as a template would.
        holder->SetActive(false);
        threads = holder->AddComponent<MainThreadManager>();
        threads->LoadingUI = loading;
        threads->Loading_ProgressBar = bar;
        holder->SetActive(true);
        scenes = GameObject::Create("SceneManager")->AddComponent<SceneManager>();
        scene->loader().LoadNow("Game");
    }
    // The managers are still in use after a scene reload, so they are not left to the scene but
    // destroyed by hand.
    ~SceneFlowTest() override {
        GameObject::DestroyImmediate(&threads->gameObject());
        GameObject::DestroyImmediate(&scenes->gameObject());
    }
    void StepUntilHidden() {
        // The limit of 120 steps, two seconds, makes a screen that never hides fail a check
        // instead of hanging the test.
        for (int i = 0; i < 120 && loading->activeSelf(); ++i) Step();
    }
    engine::Task<void> Wait(int ms) { co_await engine::Delay(ms); }
    // Throws only after the wait, so the failure arises in a later frame and not inside the call
    // that starts the runner.
    engine::Task<void> Fail(int ms) {
        co_await engine::Delay(ms);
        throw std::runtime_error("build failed");
    }
    int builds = 0;
    GameObject* loading;
    engine::Image* bar;
    MainThreadManager* threads;
    SceneManager* scenes;
};

}  // namespace

TEST_F(SceneFlowTest, TheAppOpensOnTheLoadingScreenAndTheFirstFrameFillsAndHidesIt) {
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(bar->fillAmount(), 0.f);
    Step();
    EXPECT_TRUE(loading->activeSelf());
    StepUntilHidden();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(bar->fillAmount(), 1.f);
    // From empty to hidden takes about ln(11) / 2.5 s.
    EXPECT_NEAR(engine::Time::time(), 0.96f, 0.1f);
}

TEST_F(SceneFlowTest, OverlappingRunnersShowTheScreenOnceAndAFailureStillHidesIt) {
    StepUntilHidden();
    // Both start within one frame, so the counter reaches 2 before either can end. The screen may
    // hide only once it is back at 0.
    engine::Task<void> first = threads->TaskRunner(Wait(100));
    engine::Task<void> second = threads->TaskRunner(Fail(300));
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(threads->activeTaskCount, 2);
    Step(12);  // 200 ms: the first has ended, the second runs on
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(bar->fillAmount(), 0.f) << "the bar is not touched while a runner is still under way";
    // 24 steps make 400 ms, past the 300 ms at which the second task throws. The counter has to
    // drop on that path too, or the screen would stay up for good.
    Step(12);
    EXPECT_TRUE(second.IsFaulted()) << "the failure reaches the runner's awaiter";
    EXPECT_EQ(threads->activeTaskCount, 0);
    StepUntilHidden();
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(SceneFlowTest, WhileTheDebugDialogShowsNoLoadingScreenAppears) {
    StepUntilHidden();
    UIManager* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->debug_GO = GameObject::Create("Debug");
    engine::Task<void> run = threads->TaskRunner(Wait(50));
    EXPECT_FALSE(loading->activeSelf());
    // Five steps are about 83 ms, enough for the 50 ms task: the dialog holds back the screen, not
    // the work.
    Step(5);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(SceneFlowTest, ActionsFromOtherThreadsRunInOrderOnTheMainThread) {
    std::vector<int> order;
    std::thread::id main = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread producer([&] {
        for (int i = 0; i < 50; ++i)
            MainThreadManager::Enqueue([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == main;
                if (i == 49) MainThreadManager::Enqueue([&] { order.push_back(99); });
            });
    });
    // All 50 actions are queued before the step. The actions touch the plain locals without a
    // lock, which holds only because they run on the main thread.
    producer.join();
    Step();
    ASSERT_EQ(order.size(), 51u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(order.back(), 99) << "enqueued during the drain, run in the same frame";
    EXPECT_TRUE(allOnMain);
}

TEST_F(SceneFlowTest, ReloadMapsProgressAndRunsTheAfterReloadActionsOnce) {
    StepUntilHidden();
    int ran = 0;
    threads->ActionsAfterReloadScene.push_back([&] { ++ran; });
    // An empty action in the list has to be skipped, not called.
    threads->ActionsAfterReloadScene.push_back(nullptr);
    std::vector<float> progress;
    bool levelSeenAtOne = false;
    engine::Task<void> reload = scenes->Reload_Current_Scene_Async([&](float p) {
        progress.push_back(p);
        // The fixture's own load accounts for the first build, so a count of 1 means the reload
        // has not built its scene yet.
        if (p == 1.f) levelSeenAtOne = builds == 1;
    });
    for (int i = 0; i < 10 && !reload.IsCompleted(); ++i) Step();
    ASSERT_TRUE(reload.IsCompleted());
    EXPECT_FALSE(reload.IsFaulted());
    EXPECT_EQ(builds, 2);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.f);
    // Loader progress is divided by 0.9 before it is reported, so a raw 0.3 arrives as about 0.333
    // and a raw 0.9 as 1.
    EXPECT_NEAR(progress[1], 0.3f / 0.9f, 1e-5f);
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_TRUE(levelSeenAtOne) << "1 is reported before the new scene is activated";
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(threads->ActionsAfterReloadScene.empty());

    // Also covers a reload without a progress callback.
    engine::Task<void> again = scenes->Reload_Current_Scene_Async();
    for (int i = 0; i < 10 && !again.IsCompleted(); ++i) Step();
    EXPECT_EQ(ran, 1) << "not run again after a later load";
}
