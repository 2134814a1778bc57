#pragma once
// For the managers that survive scene loads: the first instance stays for
// the whole run; a copy made by a later scene load removes its own object.
#include "engine/core/GameObject.h"

namespace game {

// Call when the manager is created. Returns false for a copy (already removed).
template <class T>
bool ClaimPersistentInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        engine::GameObject::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    engine::GameObject::DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace game
