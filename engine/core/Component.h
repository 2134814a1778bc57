#pragma once
// Base of all behaviour attached to a GameObject. The scene calls the
// lifecycle hooks in the frame order of the engine:
//   Awake      once, when the object is first active (at creation when created active)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first Update (or FixedUpdate) after it is enabled
//   FixedUpdate, Update, LateUpdate   per fixed step / frame while active and enabled
//   OnDisable  each time it stops being enabled or active, and before destruction
//   OnDestroy  once, when destroyed, if Awake ran
// Hooks may create, activate, deactivate and destroy objects, including their own.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Component lookups on this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a timed sequence owned by this component; its first step runs at
    // once. The sequence stops when the object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // --- lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Type name for diagnostics.
    std::string typeName() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class SequenceRunner;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool queuedForStart_ = false;  // in the scene's list of components waiting for Start
    int sequenceCount_ = 0;
    size_t sceneSlot_ = SIZE_MAX;
    uint64_t startOrder_ = 0;  // creation order in the scene, the order of the Start calls
};

}  // namespace engine

// GameObject.h defines the component lookup templates above.
#include "engine/core/GameObject.h"
