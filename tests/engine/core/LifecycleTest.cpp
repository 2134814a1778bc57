/*
 * Records component hooks in one global list and compares it with the exact order expected from a
 * frame: Start, FixedUpdate, Update, LateUpdate, then destruction. Step advances the scene by a
 * chosen number of frames and seconds, and tests clear the list between steps so that each
 * comparison covers one stretch of time. Callbacks on the recorder let a test create or activate
 * objects from inside a running hook, where the ordering rules matter most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {

// Shared by all recorders, so that its order shows how the hooks of different objects interleave.
std::vector<std::string> g_calls;

// Records every hook as "<name>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        // Logged before the callback runs, so hooks triggered by the callback appear after this
        // entry. Update does the same.
        Log("Start");
        if (onStart) onStart();
    }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    std::function<void()> onUpdate;
    std::function<void()> onStart;

private:
    void Log(const char* hook) { g_calls.push_back(name_ + "." + hook); }
    std::string name_;
};

class LifecycleTest : public test::CoreFixture {
protected:
    // The list outlives a test; without this, entries from an earlier one would spoil the
    // comparisons.
    LifecycleTest() { g_calls.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrderWithFixedStepsAndEndOfFrameDestroy) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();

    // 0.025 s: one fixed step is due (0.02), Start comes first.
    Step(1, 0.025f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    g_calls.clear();

    // 0.01 s more: total 0.035, no second fixed step yet.
    Step(1, 0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    g_calls.clear();

    // Only marks the object: OnDisable and OnDestroy wait for the end of the next stepped frame,
    // and the object is skipped in that frame's updates.
    GameObject::Destroy(a);
    EXPECT_TRUE(g_calls.empty()) << "Destroy takes effect at the end of the frame";
    Step(1, 0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}))
        << "a destroyed object gets no further updates";
    EXPECT_EQ(scene->objectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    // Frames of 5 ms from a clock at 0: no fixed step falls in the three frames below.
    auto step = [&] { Step(1, 0.005f); };
    GameObject* spawner = GameObject::Create("spawner");
    auto* rec = spawner->AddComponent<Recorder>("s");
    step();
    rec->onUpdate = [&] {
        rec->onUpdate = nullptr;
        GameObject::Create("child")->AddComponent<Recorder>("c");
    };
    g_calls.clear();
    step();
    // Awake and OnEnable run inside AddComponent, in the middle of the spawner's Update. The child
    // has not started yet, so it gets no LateUpdate in this frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate"}));
    g_calls.clear();
    step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Start", "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, PooledObjectsStartInCreationOrderBeforeTheirFirstUpdate) {
    // Frames of 5 ms: no fixed step falls in them.
    auto step = [&] { Step(1, 0.005f); };
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>("s");
    std::vector<GameObject*> pool;
    std::vector<Recorder*> recorders;
    for (const char* name : {"p0", "p1", "p2", "p3", "p4"}) {
        GameObject* object = GameObject::Create(name);
        // Deactivated before the component is added, which holds back Awake until the first
        // activation.
        object->SetActive(false);
        recorders.push_back(object->AddComponent<Recorder>(name));
        pool.push_back(object);
    }
    step();
    g_calls.clear();

    // Taken from the pool out of order during an Update; p1 goes back at once.
    spawner->onUpdate = [&] {
        spawner->onUpdate = nullptr;
        // Activation order is 2, 1, 0, yet Start must follow creation order, p0 before p2. p1 has
        // been awakened but is inactive again, so its Start stays pending.
        pool[2]->SetActive(true);
        pool[1]->SetActive(true);
        pool[1]->SetActive(false);
        pool[0]->SetActive(true);
    };
    step();
    // Drops the Awake and OnEnable entries of the activation frame; only the frame after it is
    // compared.
    g_calls.clear();
    step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p0.Start", "p2.Start", "s.Update", "p0.Update", "p2.Update",
                                                 "s.LateUpdate", "p0.LateUpdate", "p2.LateUpdate"}));

    // Starts that take more from the pool: p4, made after p1, starts in p1's
    // pass; p3, made before p4, in the next pass, still before any Update.
    recorders[1]->onStart = [&] { pool[4]->SetActive(true); };
    recorders[4]->onStart = [&] { pool[3]->SetActive(true); };
    spawner->onUpdate = [&] {
        spawner->onUpdate = nullptr;
        pool[1]->SetActive(true);
    };
    step();
    g_calls.clear();
    step();
    // p1 shows no Awake because it had one during its brief activation earlier, while p3 and p4
    // are activated here for the first time. Updates then run in creation order, whatever the
    // order of the Starts.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p1.Start", "p4.Awake", "p4.OnEnable", "p4.Start", "p3.Awake",
                                                 "p3.OnEnable", "p3.Start", "s.Update", "p0.Update", "p1.Update",
                                                 "p2.Update", "p3.Update", "p4.Update", "s.LateUpdate", "p0.LateUpdate",
                                                 "p1.LateUpdate", "p2.LateUpdate", "p3.LateUpdate", "p4.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatedParentDisablesChildrenAndDefersAwakeOfInactiveObjects) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    Step();
    g_calls.clear();

    parent->SetActive(false);
    // The child's own flag is untouched; it is inactive only through its parent, so reactivating
    // the parent is enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());

    // A component added under an inactive parent waits for its first activation.
    child->AddComponent<Recorder>("late");
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    // The first component was awake before and is only enabled again; the late one gets Awake
    // directly before its OnEnable.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectRefsBecomeEmptyAtOnceAndChildrenGoWithParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* rec = child->AddComponent<Recorder>("c");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recRef(rec);
    GameObject::Destroy(parent);
    // The refs empty as soon as Destroy is called, although the objects stay in the scene until
    // the end of the frame. The ref to the child's component shows that this reaches down the
    // hierarchy.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    Step();
    EXPECT_EQ(scene->objectCount(), 0u);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    GameObject* a = GameObject::Create("a");
    auto* bad = a->AddComponent<Recorder>("bad");
    // Added after the throwing component on the same object, so it is updated only if the
    // exception is contained within one hook.
    a->AddComponent<Recorder>("good");
    bad->onUpdate = [] { throw std::runtime_error("boom"); };
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "good.Update"), g_calls.end());
}

TEST_F(LifecycleTest, TemplateBuildsHeldTreeThenActivatesAndPrototypeNeverActivates) {
    Templates::Register("Thing", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        GameObject::Create("part", &root.transform())->AddComponent<Recorder>("part");
        // Runs on every build of the template, so the list has to be empty whenever a test
        // triggers one.
        EXPECT_TRUE(g_calls.empty()) << "hooks wait until the whole template is built";
    });
    // glm takes w first, so this quaternion is the identity rotation.
    GameObject* thing = Templates::Instantiate("Thing", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->transform().position(), glm::vec3(1, 2, 3));
    // Activation goes from parent to child, and each component is awakened and enabled before the
    // next.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"}));

    // Needed before Prototype, which runs the builder again along with its check for an empty
    // list.
    g_calls.clear();
    const GameObject* proto = Templates::Prototype("Thing");
    ASSERT_NE(proto, nullptr);
    EXPECT_NE(proto->GetComponent<Recorder>(), nullptr);
    // The prototype can be queried for components, but it stays inactive and none of its hooks
    // run.
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(Templates::Prototype("Thing"), proto) << "built once";

    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
    // The registry is static, so the entry would otherwise remain for later tests.
    Templates::Clear();
}
