#pragma once
// An authoring tool: copies placement, components and children from one
// object onto another. Components are copied by kind through copiers that
// know the kind's values (registered with RegisterCopier; the mesh holder,
// mesh renderer and outline shell are known from the start); a component
// of a kind without one is left out. Children are matched by name.
#include <functional>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ObjectReplacement : public engine::Component {
public:
    // Finds or adds a component of the source's kind on the target and copies its values.
    using Copier = std::function<void(const engine::Component& source, engine::GameObject& target)>;

    engine::Transform* source = nullptr;  // authored
    engine::Transform* target = nullptr;  // authored
    bool copyPosition = true;
    bool copyRotation = true;
    bool copyScale = true;
    bool replaceChildren = true;
    bool removeExtraChildren = true;
    bool copyMissingChildren = true;
    bool copyComponents = true;

    void ApplyReplacement();

    static void RegisterCopier(std::type_index kind, Copier copier);

private:
    void CopyPlacement(const engine::Transform& from, engine::Transform& to) const;
    static void CopyComponents(const engine::GameObject& from, engine::GameObject& to);
    void CopyChildren(const engine::Transform& from, engine::Transform& to);
    // A copy of `original` and all below it, placed under `parent`.
    static void Duplicate(const engine::Transform& original, engine::Transform& parent);
};

}  // namespace game
