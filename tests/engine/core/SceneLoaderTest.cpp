/*
 * Checks how the scene loader replaces, stacks and removes scenes. The fixture registers two scene
 * builders that each create one named object, and the tests tell which scenes are live by looking
 * those names up. Loads and unloads return operation objects that move on as Step runs frames,
 * while LoadNow has its objects ready when it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {
class Marker : public Component {};

class SceneLoaderTest : public test::CoreFixture {
protected:
    SceneLoaderTest() {
        // The lambda captures this to count its runs, so it is valid only while the fixture of the
        // current test lives.
        SceneLoader::Register("Game", [this](Scene&) {
            ++builds;
            GameObject::Create("level")->AddComponent<Marker>();
        });
        SceneLoader::Register("Extra", [](Scene&) { GameObject::Create("extra"); });
    }
    int builds = 0;
};
}  // namespace

TEST_F(SceneLoaderTest, HeldActivationStopsAtNinetyPercentAndPersistentObjectsSurvive) {
    scene->loader().LoadNow("Game");
    GameObject* manager = GameObject::Create("manager");
    GameObject::DontDestroyOnLoad(manager);
    // A lookup by name cannot tell the old level from the new one. The Ref can: it turns false
    // once its object is destroyed.
    Ref<GameObject> oldLevel(GameObject::Find("level"));
    ASSERT_TRUE(oldLevel);

    auto op = scene->loader().LoadAsync("Game");
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->progress);
    }
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(oldLevel) << "the old scene stays until activation";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_FALSE(oldLevel);
    EXPECT_NE(GameObject::Find("level"), nullptr);
    EXPECT_NE(GameObject::Find("manager"), nullptr);
    // One build comes from LoadNow and one from the activated load; the frames spent on hold add
    // none.
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoaderTest, AdditiveLoadAndUnloadAndUnknownSceneFails) {
    scene->loader().LoadNow("Game");
    auto add = scene->loader().LoadAsync("Extra", LoadSceneMode::Additive);
    Step(5);
    ASSERT_TRUE(add->isDone);
    EXPECT_NE(GameObject::Find("extra"), nullptr);
    EXPECT_NE(GameObject::Find("level"), nullptr);

    auto remove = scene->loader().UnloadAsync("Extra");
    Step(5);
    EXPECT_TRUE(remove->isDone);
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
    EXPECT_NE(GameObject::Find("level"), nullptr);

    LogCapture log;
    // An unknown name gives back a finished operation with its error set, without a Step, so code
    // that polls isDone does not wait forever.
    auto missing = scene->loader().LoadAsync("Nowhere");
    EXPECT_TRUE(missing->isDone);
    EXPECT_TRUE(missing->error);
}
