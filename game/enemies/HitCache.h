#pragma once
// An attacker's lookup from struck collider to the hittable behind it: the
// collider's object, then its ancestors. Found hittables are cached; a
// collider without one is not.
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/enemies/IHittable.h"

namespace game {

class HitCache {
public:
    // The hittable of the collider, or null when neither its object nor an
    // ancestor carries one.
    IHittable* Find(engine::Collider& volume);
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        engine::Ref<engine::Object> owner;  // the component implementing IHittable
        IHittable* hittable;
    };
    std::unordered_map<const engine::Collider*, Entry> entries_;
};

}  // namespace game
