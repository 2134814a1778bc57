#pragma once
// The world of objects and the frame loop that runs them. One Scene lives for
// the whole run of the game; loading a scene (SceneLoader) replaces the
// objects that are not persistent.
//
// A frame: clock; systems' BeginFrame (input, scene activation, timers);
// Start; fixed steps (FixedUpdate, then systems' FixedStep: the physics step
// and trigger callbacks); Start; Update; main-thread queue; sequences;
// LateUpdate; systems' EndFrame (drawing); deferred destruction.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

class Scene {
public:
    // A scene that is not simulated never activates its objects: templates
    // use one to build prototypes that can be inspected without being placed.
    explicit Scene(bool simulated = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that GameObject::Create uses when no parent is given.
    static Scene* Active() { return active_; }
    void MakeActive() { active_ = this; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Created with activation held back; Release runs the activation hooks.
    GameObject* CreateHeld(std::string name, Transform* parent = nullptr);
    void ReleaseHeld(GameObject& object);

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one whole frame of realDelta seconds of real time.
    void Frame(float realDelta);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Removes at the end of the frame; see GameObject::Destroy.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Destroys at once every non-persistent object (scene replacement).
    void DestroyNonPersistent();
    // Destroys at once every object that belongs to the named loaded scene.
    void DestroySceneObjects(std::string_view sceneName);

    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> roots() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && c->alive() && (includeInactive || c->isActiveAndEnabled()))
                out.push_back(t);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && c->alive() && (includeInactive || c->isActiveAndEnabled()))
                return t;
        return nullptr;
    }
    size_t objectCount() const { return liveObjects_; }

    SequenceRunner& sequences() { return sequences_; }
    SceneLoader& loader() { return loader_; }
    bool simulated() const { return simulated_; }
    // The loaded scene new root objects belong to.
    const std::string& currentSceneName() const { return loader_.buildingSceneName(); }

    // Calls a lifecycle hook; an exception is logged and does not stop the frame.
    void Invoke(Component& component, void (Component::*hook)(), const char* hookName);

    // --- frame phases, public for harnesses that step a frame by hand.
    // Starts, in creation order, the components enabled since the last pass
    // that are still active and enabled; one that a Start enables joins the
    // pass if it was created before the pass and comes after the one starting.
    // Never called from a hook.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyed();

private:
    friend class GameObject;
    friend class Component;
    void Register(GameObject& object, std::unique_ptr<GameObject> owned);
    void Register(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void MarkDestroying(GameObject& object);
    // Marks the component enabled, lines it up for its Start if it has had
    // none, and calls its OnEnable.
    void Enable(Component& component);
    void QueueStart(Component& component);
    // Drops a component that is being deleted from the pending lists.
    void Forget(Component& component);
    void Compact();

    static inline Scene* active_ = nullptr;
    bool simulated_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Components waiting for Start, by startOrder; only enabled ones are
    // listed, so the inactive never-started ones (pooled objects) cost nothing.
    struct PendingStart {
        uint64_t order;
        Component* component;  // null once destroyed during the pass
    };
    std::vector<PendingStart> pendingStart_;
    std::vector<PendingStart> starting_;  // the running pass
    size_t startCursor_ = 0;              // index in starting_ of the one starting
    uint64_t startLimit_ = 0;             // components made from here on wait for the next pass
    bool runningStarts_ = false;
    uint64_t nextStartOrder_ = 0;
    // Marked by Destroy; removed from these lists if destroyed earlier by other means.
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    SequenceRunner sequences_;
    SceneLoader loader_;
    size_t liveObjects_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
