/*
 * Keeps a registry of named factories and builds objects from them. Both Instantiate overloads
 * pick a scene and pass it to Build, which creates a held root, runs the factory on it, places it
 * if asked and then releases it. Prototype goes through the same Build, but in a private scene,
 * and caches the result by name.
 */
#include "engine/core/Templates.h"

#include <fmt/format.h>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Created on first use, so registration works even during static initialisation. The transparent
// comparison allows lookups by string_view without building a string.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
    static std::map<std::string, Templates::Factory, std::less<>> registry;
    return registry;
}

// Prototypes live in a scene that is never simulated.
struct PrototypeStore {
    std::unique_ptr<Scene> scene;
    // These pointers refer to objects that live in the scene above.
    std::map<std::string, GameObject*, std::less<>> built;
};

PrototypeStore& Prototypes() {
    static PrototypeStore store;
    return store;
}

struct Placement {
    glm::vec3 position;
    glm::quat rotation;
};

// Placement, when given, is applied before activation so that Awake and
// OnEnable see the final position.
GameObject* Build(Scene& scene, std::string_view name, Transform* parent, const Placement* placement) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error(fmt::format("Templates > Instantiate > There is no template named '{}'", name));
        return nullptr;
    }
    GameObject* root = scene.CreateHeld(std::string(name), parent);
    // A copy, so the running callable survives if the factory registers or clears templates
    // itself.
    Templates::Factory factory = it->second;
    try {
        factory(*root);
    } catch (...) {
        // A factory that throws leaves a partly built tree, which is removed while still held.
        Log::Exception(fmt::format("Templates > Instantiate > template '{}' failed", name), std::current_exception());
        scene.DestroyImmediate(*root);
        return nullptr;
    }
    if (placement) root->transform().SetPositionAndRotation(placement->position, placement->rotation);
    scene.ReleaseHeld(*root);
    return root;
}

}  // namespace

void Templates::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Registry()) names.push_back(name);
    return names;
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    // A parent decides the scene, even when another scene is the active one.
    Scene* scene = parent ? &parent->gameObject().scene() : Scene::Active();
    if (!scene) {
        Log::Error("Templates > Instantiate > no active scene");
        return nullptr;
    }
    return Build(*scene, name, parent, nullptr);
}

GameObject* Templates::Instantiate(std::string_view name, glm::vec3 position, glm::quat rotation, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : Scene::Active();
    if (!scene) {
        Log::Error("Templates > Instantiate > no active scene");
        return nullptr;
    }
    Placement placement{position, rotation};
    return Build(*scene, name, parent, &placement);
}

const GameObject* Templates::Prototype(std::string_view name) {
    PrototypeStore& store = Prototypes();
    if (auto it = store.built.find(name); it != store.built.end()) return it->second;
    if (!Has(name)) return nullptr;
    if (!store.scene) store.scene = std::make_unique<Scene>(false);
    GameObject* object = Build(*store.scene, name, nullptr, nullptr);
    // Only a successful build is cached; after a failure the next call runs the factory again.
    if (object) store.built.emplace(std::string(name), object);
    return object;
}

void Templates::Clear() {
    Registry().clear();
    Prototypes().built.clear();
    Prototypes().scene.reset();
}

}  // namespace engine
