/*
 * Checks the pools that ObjectsManager keeps by tag. AddObject fills a queue of inactive copies,
 * Create hands one out at a given place, and Release or the object's own deactivation makes it
 * available again. The available count is a separate tally that Create and Release move, so it can
 * differ from the number of inactive objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/levels/ObjectsManager.h"
#include "tests/support/CoreFixture.h"

using namespace game;
using engine::GameObject;

namespace {

class ObjectsManagerTest : public test::CoreFixture {
protected:
    ObjectsManagerTest() {
        engine::Templates::Register("Coin", [](GameObject&) {});
        engine::Templates::Register("BigCoin", [](GameObject&) {});
        pools = GameObject::Create("ObjectsManager")->AddComponent<ObjectsManager>();
    }
    ~ObjectsManagerTest() override { engine::Templates::Clear(); }
    // The fixed position lets the test check that Create places the object it hands out.
    GameObject* Take() { return pools->Create("coin", {1, 0, 2}, glm::quat(1, 0, 0, 0)); }
    ObjectsManager* pools;
};

}  // namespace

TEST_F(ObjectsManagerTest, QueuesAreSearchedInOrderAndRotateUntilExhausted) {
    pools->AddObject("coin", "Coin", 2);
    // A second call with the same tag adds a queue to the existing group; it neither replaces the
    // first queue nor makes a new group.
    pools->AddObject("coin", "BigCoin", 1);
    ASSERT_EQ(pools->poolDictionary.size(), 1u);
    ASSERT_EQ(pools->poolDictionary["coin"].queues.size(), 2u);
    EXPECT_EQ(pools->GetAvailableCount("coin"), 3);

    GameObject* a = Take();
    GameObject* b = Take();
    GameObject* c = Take();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->name(), "Coin");
    EXPECT_EQ(b->name(), "Coin");
    EXPECT_EQ(c->name(), "BigCoin") << "the second queue only once the first is used up";
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 0, 2));
    EXPECT_TRUE(a->activeSelf());

    EXPECT_EQ(Take(), nullptr) << "the pool does not grow";
    EXPECT_EQ(pools->GetAvailableCount("coin"), 0) << "an exhausted Create leaves the tally";

    // A self-deactivated object is handed out again though the tally never counted it back.
    b->SetActive(false);
    EXPECT_EQ(Take(), b);
    // Create looks for an inactive object and ignores the tally, then takes one off it, so it goes
    // from 0 to -1.
    EXPECT_EQ(pools->GetAvailableCount("coin"), -1);

    pools->Release("coin", *a);
    EXPECT_FALSE(a->activeSelf());
    // Release adds one back, from -1 to 0, although a is now inactive and could be taken.
    EXPECT_EQ(pools->GetAvailableCount("coin"), 0);
}

TEST_F(ObjectsManagerTest, ErrorsUnknownTagsAndClearing) {
    engine::LogCapture log;
    pools->AddObject("coin", "NoSuchTemplate", 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ObjectsManager > AddObject > "), 1);
    // A failed call leaves no empty group behind under the tag.
    EXPECT_TRUE(pools->poolDictionary.empty());
    EXPECT_TRUE(pools->AddObject("coin", nullptr, 3).empty());
    std::vector<std::string> none;
    EXPECT_TRUE(pools->AddObject("coin", &none, 3).empty());
    // The capture runs through the whole test, so the unknown template, the null list and the
    // empty list add up to three errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ObjectsManager > AddObject > "), 3);

    GameObject* outsider = GameObject::Create("outsider");
    pools->Release("unknown", *outsider);
    EXPECT_TRUE(outsider->activeSelf()) << "a tag without a group does nothing";
    EXPECT_EQ(pools->Create("unknown", {}, glm::quat(1, 0, 0, 0)), nullptr);

    std::vector<std::string> list{"Coin", "Missing", "BigCoin"};
    // The unknown name in the middle is skipped and the rest goes on: two templates with two
    // copies each make 4.
    EXPECT_EQ(pools->AddObject("coin", &list, 2).size(), 4u);
    // One copy is in use when the tag is cleared, so Clear has to deal with active objects as
    // well.
    Take();
    pools->Clear("coin", false);
    // Clear keeps the group under its tag but leaves it nothing to hand out, while ClearAll below
    // removes the groups too.
    EXPECT_EQ(pools->poolDictionary.count("coin"), 1u);
    EXPECT_EQ(pools->GetAvailableCount("coin"), 0);
    EXPECT_EQ(Take(), nullptr);

    pools->AddObject("coin", "Coin", 1);
    pools->ClearAll(true);
    EXPECT_TRUE(pools->poolDictionary.empty());
    Step();
    // Left: the manager, the outsider and the four copies that Clear(tag, false) only deactivated.
    EXPECT_EQ(scene->objectCount(), 6u);
}
