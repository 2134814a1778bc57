/*
 * Resolves a collider through a map keyed by its address and walks up the transform parents on a
 * miss.
 */
#include "game/enemies/HitCache.h"

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

IHittable* HitCache::Find(engine::Collider& volume) {
    if (auto it = entries_.find(&volume); it != entries_.end()) {
        // A cached target that has since been destroyed is looked up afresh.
        if (it->second.owner.get()) return it->second.hittable;
        // Erased now, since the walk below may find nothing to put in its place.
        entries_.erase(it);
    }
    for (engine::Transform* t = &volume.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (!component->alive()) continue;
            // The first live match wins, so a hittable on the collider's own object comes before
            // one on an ancestor.
            if (auto* hittable = dynamic_cast<IHittable*>(component.get())) {
                // The interface pointer cannot tell whether its object still exists, so a Ref to
                // the same component is kept beside it.
                entries_[&volume] = {engine::Ref<engine::Object>(component.get()), hittable};
                return hittable;
            }
        }
    }
    return nullptr;
}

}  // namespace game
