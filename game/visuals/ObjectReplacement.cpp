/*
 * Makes one object resemble another by walking both hierarchies together. ApplyReplacement handles
 * the top pair, then CopyChildren pairs children by name and calls itself on each pair, while
 * Duplicate builds whole subtrees that the target lacks. Component values go through a table of
 * copiers keyed by exact type, shared by all instances and open to additions through
 * RegisterCopier. Target children left without a partner are destroyed at the end of each level,
 * if that is asked for.
 */
#include "game/visuals/ObjectReplacement.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/visuals/OutlineShell.h"

namespace game {
namespace {

// Reusing a component that is already there keeps a repeated replacement from stacking up a second
// one.
template <class T>
T& FindOrAdd(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found ? *found : *object.AddComponent<T>();
}

std::map<std::type_index, ObjectReplacement::Copier>& Copiers() {
    // Built on the first call, so RegisterCopier also works from the static initialisation of
    // another source file.
    static std::map<std::type_index, ObjectReplacement::Copier> copiers{
        {typeid(engine::MeshFilter),
         [](const engine::Component& c, engine::GameObject& to) {
             FindOrAdd<engine::MeshFilter>(to).SetMesh(static_cast<const engine::MeshFilter&>(c).mesh());
         }},
        {typeid(engine::MeshRenderer),
         [](const engine::Component& c, engine::GameObject& to) {
             const auto& from = static_cast<const engine::MeshRenderer&>(c);
             auto& copy = FindOrAdd<engine::MeshRenderer>(to);
             // The material is shared, not cloned: a later change to it shows on both objects.
             copy.SetSharedMaterial(from.sharedMaterial());
             copy.sortingOrder = from.sortingOrder;
             copy.SetEnabled(from.enabled());
         }},
        {typeid(OutlineShell),
         [](const engine::Component& c, engine::GameObject& to) {
             const auto& from = static_cast<const OutlineShell&>(c);
             auto& copy = FindOrAdd<OutlineShell>(to);
             copy._outlineMat = from._outlineMat;
             copy.outlineColor = from.outlineColor;
             copy.outlineWidth = from.outlineWidth;
             copy.updateInEditor = from.updateInEditor;
         }},
    };
    return copiers;
}

}  // namespace

// A second registration for a kind replaces the first, including one of the built-in copiers.
void ObjectReplacement::RegisterCopier(std::type_index kind, Copier copier) { Copiers()[kind] = std::move(copier); }

void ObjectReplacement::ApplyReplacement() {
    if (!source || !target) {
        engine::Log::Warning("Source or Target is null!");
        return;
    }
    CopyPlacement(*source, *target);
    if (copyComponents) CopyComponents(source->gameObject(), target->gameObject());
    if (replaceChildren) CopyChildren(*source, *target);
}

// Copies local values, so the target ends up placed relative to its own parent, not at the
// source's place in the world.
void ObjectReplacement::CopyPlacement(const engine::Transform& from, engine::Transform& to) const {
    if (copyPosition) to.SetLocalPosition(from.localPosition());
    if (copyRotation) to.SetLocalRotation(from.localRotation());
    if (copyScale) to.SetLocalScale(from.localScale());
}

void ObjectReplacement::CopyComponents(const engine::GameObject& from, engine::GameObject& to) {
    for (const auto& owned : from.components()) {
        const engine::Component* component = owned.get();
        // Every object has its own transform, and placement is copied apart from the components so
        // that the position, rotation and scale flags can govern it.
        if (!component || dynamic_cast<const engine::Transform*>(component)) continue;
        // typeid gives the component's exact class, so a derived class needs its own copier and
        // does not fall back on its base's.
        const auto copier = Copiers().find(typeid(*component));
        if (copier != Copiers().end()) copier->second(*component, to);
    }
}

void ObjectReplacement::CopyChildren(const engine::Transform& from, engine::Transform& to) {
    std::map<std::string, engine::Transform*> byName;
    for (int i = 0; i < to.childCount(); ++i) {
        engine::Transform* child = to.GetChild(i);
        // When target children share a name, the last one takes the entry.
        byName[child->gameObject().name()] = child;
    }
    // The list is taken before anything is created or destroyed, so changes to the hierarchy
    // during the loop cannot shift the indices being read.
    std::vector<const engine::Transform*> sourceChildren;
    for (int i = 0; i < from.childCount(); ++i) sourceChildren.push_back(from.GetChild(i));
    for (const engine::Transform* child : sourceChildren) {
        const auto match = byName.find(child->gameObject().name());
        if (match != byName.end()) {
            CopyPlacement(*child, *match->second);
            if (copyComponents) CopyComponents(child->gameObject(), match->second->gameObject());
            CopyChildren(*child, *match->second);
            // A matched child leaves the map, so what remains after the loop is exactly what
            // removeExtraChildren destroys. It also means a second source child of the same name
            // finds no match and counts as missing.
            byName.erase(match);
        } else if (copyMissingChildren) {
            Duplicate(*child, to);
        }
    }
    if (removeExtraChildren)
        for (const auto& [name, extra] : byName) engine::GameObject::DestroyImmediate(&extra->gameObject());
}

// Takes everything over regardless of the copy flags, since a new object has no values of its own
// to keep.
void ObjectReplacement::Duplicate(const engine::Transform& original, engine::Transform& parent) {
    const engine::GameObject& from = original.gameObject();
    engine::GameObject* copy = engine::GameObject::Create(from.name(), &parent);
    copy->SetTag(from.tag());
    copy->SetLayer(from.layer());
    copy->transform().SetLocalPosition(original.localPosition());
    copy->transform().SetLocalRotation(original.localRotation());
    copy->transform().SetLocalScale(original.localScale());
    CopyComponents(from, *copy);
    for (int i = 0; i < original.childCount(); ++i) Duplicate(*original.GetChild(i), copy->transform());
    // The active state is set last, once the components and children are in place.
    copy->SetActive(from.activeSelf());
}

}  // namespace game
