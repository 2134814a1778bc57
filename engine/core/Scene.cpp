/*
 * Owns the game's objects and carries components through enabling, starting, per-frame hooks and
 * destruction. objects_ owns each GameObject, while components_ holds plain pointers in creation
 * order; both are indexed by sceneSlot_. Destruction only empties a slot, and Compact closes the
 * gaps at the end of ProcessDestroyed, so the frame loops can walk by index while hooks create and
 * destroy. Enabling lists a component for RunStarts, and the update phases skip it until started_
 * is set. Destroy marks and queues; the DestroyNow functions run the hooks and free the memory.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Time.h"
#include "engine/core/TimerService.h"

namespace engine {

Scene::Scene(bool simulated) : simulated_(simulated), loader_(*this) {
    // The first simulated scene becomes the active one; a later one takes over only through
    // MakeActive, or if active_ is null when it is built.
    if (simulated && !active_) active_ = this;
}

Scene::~Scene() {
    // Sequences stop before any object goes. This body runs before the members are destroyed, so
    // the hooks below still find systems_ in place.
    sequences_.StopAll();
    // Destroy roots with their hooks so components can release what they hold.
    for (GameObject* root : roots()) DestroyNow(*root);
    objects_.clear();
    if (active_ == this) active_ = nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    GameObject* object = CreateHeld(std::move(name), parent);
    ReleaseHeld(*object);
    return object;
}

// Activation is held before the object gets a parent, so the caller can add components first. A
// child takes its parent's scene name; a root takes the scene being built, or the active one
// outside a build. DestroySceneObjects later matches roots on that name.
GameObject* Scene::CreateHeld(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.holdActivation_ = true;
    Register(object, std::move(owned));
    if (parent) {
        object.transform().SetParent(parent, false);
        object.sceneName_ = parent->gameObject().sceneName_;
    } else {
        object.sceneName_ = currentSceneName();
    }
    return &object;
}

void Scene::ReleaseHeld(GameObject& object) {
    object.holdActivation_ = false;
    object.RefreshActive();
}

void Scene::Register(GameObject& object, std::unique_ptr<GameObject> owned) {
    object.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;
}

// The two numbers differ in lifetime: sceneSlot_ changes when Compact moves entries, while
// startOrder_ is fixed and never reused, so it can order Starts across frames.
void Scene::Register(Component& component) {
    component.sceneSlot_ = components_.size();
    components_.push_back(&component);
    component.startOrder_ = nextStartOrder_++;
}

void Scene::Enable(Component& component) {
    // Pairs OnEnable with OnDisable: both destroy paths call OnDisable only while this flag is
    // set, and clear it first.
    component.enableCalled_ = true;
    QueueStart(component);
    Invoke(component, &Component::OnEnable, "OnEnable");
}

// Lists a component at most once, sorted by startOrder. Say a pass with startLimit_ 10 holds
// orders 3, 5 and 8 and is starting 5. Enabling 7 inserts it before 8, so this pass reaches it; 4
// has been passed and 10 was created during the pass, so both go to pendingStart_. A joining entry
// lands after the cursor, so startCursor_ stays correct.
void Scene::QueueStart(Component& component) {
    if (component.started_ || component.queuedForStart_) return;
    component.queuedForStart_ = true;
    const uint64_t order = component.startOrder_;
    // Had it waited in the list the pass started with, the pass would reach it.
    bool joinsPass = runningStarts_ && order < startLimit_ && order > starting_[startCursor_].order;
    std::vector<PendingStart>& list = joinsPass ? starting_ : pendingStart_;
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](uint64_t o, const PendingStart& p) { return o < p.order; });
    list.insert(at, {order, &component});
}

void Scene::Invoke(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (...) {
        Log::Exception(fmt::format("{} > {} on '{}'", component.typeName(), hookName, component.gameObject().name()),
                       std::current_exception());
    }
}

void Scene::Frame(float realDelta) {
    Time::AdvanceFrame(realDelta);
    TimerService::PollFrameClock();
    // A scene activated here is built before RunStarts, so its enabled components can start and
    // update in this same frame.
    loader_.Update();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    RunStarts();
    while (Time::BeginFixedStep()) {
        RunFixedUpdate();
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::fixedDeltaTime());
        Time::EndFixedStep();
    }
    // Picks up components enabled during the fixed steps, so they have had Start before this
    // frame's Update. Those enabled from Update onwards wait for the next frame.
    RunStarts();
    RunUpdate();
    MainQueue::Drain();
    sequences_.ResumeDue();
    RunLateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    ProcessDestroyed();
}

void Scene::RunStarts() {
    if (pendingStart_.empty()) return;
    // starting_ was left empty by the last pass, so the swap also empties pendingStart_, which
    // then collects entries for the next pass.
    starting_.swap(pendingStart_);
    startLimit_ = nextStartOrder_;
    runningStarts_ = true;
    // By index: a Start may line up more components after the one starting.
    for (startCursor_ = 0; startCursor_ < starting_.size(); ++startCursor_) {
        Component* c = starting_[startCursor_].component;
        if (!c) continue;
        // Cleared before the check below; otherwise QueueStart would ignore a skipped component
        // when it is enabled again.
        c->queuedForStart_ = false;
        // One disabled since it was listed is listed again when next enabled.
        if (!c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried, and one that disables and
        // re-enables its own component is not listed again.
        c->started_ = true;
        Invoke(*c, &Component::Start, "Start");
    }
    runningStarts_ = false;
    starting_.clear();
}

void Scene::RunFixedUpdate() {
    // The count is taken once, so components added by a hook are left for a later pass. Each
    // pointer is read afresh because a hook may have nulled its slot.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Invoke(*c, &Component::FixedUpdate, "FixedUpdate");
    }
}

void Scene::RunUpdate() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Invoke(*c, &Component::Update, "Update");
    }
}

void Scene::RunLateUpdate() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Invoke(*c, &Component::LateUpdate, "LateUpdate");
    }
}

// Unlike the update phases, this does not ask for started_ and rereads the size, so components
// added on the way are reached too. The hook takes an argument, which does not fit Invoke, hence
// the separate try block.
void Scene::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (...) {
            Log::Exception(fmt::format("{} > OnApplicationPause", c->typeName()), std::current_exception());
        }
    }
}

void Scene::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) Invoke(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
}

// Marks the whole subtree dead at once, though its memory stays until DestroyNow. Only the top
// object is queued by Destroy, since DestroyNow reaches the children itself.
void Scene::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    object.MarkDead();
    // A destroyed object's sequences end at once, not at the end of the frame.
    for (auto& c : object.components_) {
        c->MarkDead();
        sequences_.StopOwnedBy(*c);
    }
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(GameObject& object) {
    if (!object.alive()) return;
    MarkDestroying(object);
    pendingDestroy_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (!component.alive()) return;
    pendingComponentDestroy_.push_back(&component);
    component.MarkDead();
    sequences_.StopOwnedBy(component);
}

void Scene::DestroyImmediate(GameObject& object) {
    // An object already marked by Destroy skips the marking but is still removed now; DestroyNow
    // takes it off the pending list.
    if (object.alive()) MarkDestroying(object);
    DestroyNow(object);
}

void Scene::DestroyImmediate(Component& component) {
    component.MarkDead();
    DestroyComponentNow(component);
}

void Scene::DestroyNow(GameObject& object) {
    if (object.sceneSlot_ == SIZE_MAX) return;
    object.destroying_ = true;
    object.MarkDead();
    // Children go first, so a parent's OnDestroy sees its children already released.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) DestroyNow(child->gameObject());
    // Two loops, so every component here is disabled before the first OnDestroy runs. The
    // components themselves are freed only with the object, at the end.
    for (auto& c : object.components_) {
        c->MarkDead();
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            Invoke(*c, &Component::OnDisable, "OnDisable");
        }
        sequences_.StopOwnedBy(*c);
    }
    for (auto& c : object.components_) {
        if (c->awoken_ && !c->destroyed_) Invoke(*c, &Component::OnDestroy, "OnDestroy");
        Forget(*c);
        c->destroyed_ = true;
        // Nulled rather than erased, to keep other indices valid: with five entries, destroying
        // slot 2 leaves 3 and 4 in place until Compact renumbers them 2 and 3.
        if (c->sceneSlot_ != SIZE_MAX) components_[c->sceneSlot_] = nullptr;
        c->sceneSlot_ = SIZE_MAX;
    }
    object.activeInHierarchy_ = false;
    // A child queued by its own Destroy may go earlier with its parent; left here, its entry would
    // dangle.
    std::erase(pendingDestroy_, &object);
    object.transform().DetachFromParent();
    size_t slot = object.sceneSlot_;
    object.sceneSlot_ = SIZE_MAX;
    --liveObjects_;
    needsCompact_ = true;
    // Frees the object and its components, so neither may be touched after this.
    objects_[slot].reset();
}

void Scene::DestroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
    sequences_.StopOwnedBy(component);
    if (component.awoken_) Invoke(component, &Component::OnDestroy, "OnDestroy");
    Forget(component);
    component.destroyed_ = true;
    if (component.sceneSlot_ != SIZE_MAX) components_[component.sceneSlot_] = nullptr;
    component.sceneSlot_ = SIZE_MAX;
    needsCompact_ = true;
    auto& list = component.gameObject().components_;
    // Deletes the component through its owner; the reference is dangling from here on, so this has
    // to be the last step.
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Scene::Forget(Component& component) {
    if (component.queuedForStart_) {
        component.queuedForStart_ = false;
        std::erase_if(pendingStart_, [&](const PendingStart& p) { return p.component == &component; });
        // The running pass keeps its indices.
        for (PendingStart& p : starting_)
            if (p.component == &component) p.component = nullptr;
    }
    std::erase(pendingComponentDestroy_, &component);
}

// Only the root's flag counts: a persistent child of a non-persistent root is destroyed with it.
void Scene::DestroyNonPersistent() {
    for (GameObject* root : roots())
        if (!root->persistent_) DestroyImmediate(*root);
}

void Scene::DestroySceneObjects(std::string_view sceneName) {
    for (GameObject* root : roots())
        if (!root->persistent_ && root->sceneName_ == sceneName) DestroyImmediate(*root);
}

void Scene::ProcessDestroyed() {
    // Destruction hooks may destroy more; loop until nothing is pending.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        if (!pendingComponentDestroy_.empty()) {
            Component* c = pendingComponentDestroy_.front();
            // Taken off the list before its hooks run, since they may add to or erase from the
            // same list. Components go first, including those queued by an object's hooks.
            pendingComponentDestroy_.erase(pendingComponentDestroy_.begin());
            DestroyComponentNow(*c);
            continue;
        }
        GameObject* o = pendingDestroy_.front();
        pendingDestroy_.erase(pendingDestroy_.begin());
        DestroyNow(*o);
    }
    Compact();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && o->alive() && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

// Returns a separate list, so callers can destroy roots while walking it. Inactive roots and those
// waiting for deferred destruction are included.
std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// Moves entries, so it must not run while a loop holds an index into either list. Order is kept,
// which leaves Find and the update phases in creation order.
void Scene::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(objects_, [](const auto& o) { return !o; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
}

}  // namespace engine
