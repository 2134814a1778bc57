/*
 * Keeps activeInHierarchy_ in step with the object's own flags, its scene and its parent, and runs
 * the component hooks a change calls for. SetActive and OnParentChanged lead to RefreshActive,
 * which walks the components and then the children; Attach does the same work for one new
 * component. Hooks may change the object again, so flags are set before a hook runs and tested
 * again after it. The static functions pass creation and destruction on to the scene concerned.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformJournal.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : Scene::Active();
    assert(scene && "no active scene");
    return scene->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return Scene::Active() ? Scene::Active()->Find(name) : nullptr;
}

void GameObject::Destroy(GameObject* object) {
    // An object already marked dead is skipped, so a second Destroy before the end of the frame
    // does nothing. alive() reads the object itself, so the pointer must not outlive it.
    if (object && object->alive()) object->scene().Destroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component && component->alive()) component->scene().Destroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object && object->alive()) object->scene().DestroyImmediate(*object);
}

void GameObject::DestroyImmediate(Component* component) {
    if (component && component->alive()) component->scene().DestroyImmediate(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform().root().gameObject().persistent_ = true;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject > SetLayer > layer must be between 0 and 31");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // What mirrors the transform (the physics world's query filter) takes the
    // new layer in before it next answers.
    if (transform_.journal_) transform_.journal_->Note(transform_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

bool GameObject::ParentActive() const {
    const Transform* parent = transform_.parent();
    return !parent || parent->gameObject().activeInHierarchy_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Back pointer and ownership are in place before the scene or a hook sees the component.
    scene_->Register(c);
    if (!activeInHierarchy_) return;
    c.awoken_ = true;
    scene_->Invoke(c, &Component::Awake, "Awake");
    // Awake may have disabled or destroyed the component, deactivated the object or already caused
    // the enable, so each is tested again.
    if (c.enabled_ && activeInHierarchy_ && !c.enableCalled_ && c.alive()) scene_->Enable(c);
}

void GameObject::OnParentChanged(bool wasActive) {
    // A root's loaded scene is the scene it was created in; a child's is its root's.
    if (wasActive != (activeSelf_ && !holdActivation_ && !destroying_ && scene_->simulated() && ParentActive()))
        RefreshActive();
}

void GameObject::RefreshActive() {
    bool now = scene_->simulated() && activeSelf_ && !holdActivation_ && !destroying_ && ParentActive();
    if (now == activeInHierarchy_) return;
    // Set before the hooks run: they see the new state, and a nested SetActive compares against
    // it.
    activeInHierarchy_ = now;
    // The index and the size read on each pass allow for hooks that add components, which may
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.alive()) continue;
        if (now) {
            if (!activeInHierarchy_) break;  // a hook deactivated the object again
            if (!c.awoken_) {
                c.awoken_ = true;
                scene_->Invoke(c, &Component::Awake, "Awake");
            }
            if (c.enabled_ && !c.enableCalled_ && activeInHierarchy_ && c.alive()) scene_->Enable(c);
        } else {
            if (activeInHierarchy_) break;  // a hook activated it again
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                scene_->Invoke(c, &Component::OnDisable, "OnDisable");
            }
            // Runs for disabled components too, since a sequence can be started without the
            // component being enabled.
            scene_->sequences().StopOwnedBy(c);
        }
    }
    // Walks a copy, as hooks may reparent children. Each child asks for its parent's current
    // state, so a change made by a hook above is taken into account.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActive();
}

}  // namespace engine
