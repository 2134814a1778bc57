/*
 * Builds the whole object tree in memory as JSON, from the scene's roots down, and then writes it
 * to the file in one go. Keys keep the order in which they are set.
 */
#include "app/SceneDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

// Calls itself for each child, so the depth of the calls follows the depth of the tree.
nlohmann::ordered_json Describe(const engine::GameObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name();
    node["tag"] = object.tag();
    node["layer"] = object.layer();
    node["active"] = object.activeSelf();
    const glm::vec3 p = object.transform().position();
    node["position"] = {p.x, p.y, p.z};
    // Made an array at once, because an untouched JSON value would print as null instead of [].
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) components.push_back(component->typeName());
    node["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const engine::Transform* child : object.transform().children()) children.push_back(Describe(child->gameObject()));
    node["children"] = std::move(children);
    return node;
}

}  // namespace

bool WriteSceneDump(const engine::Scene& scene, const std::filesystem::path& path, std::string& error) {
    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
    for (const engine::GameObject* root : scene.roots()) roots.push_back(Describe(*root));
    std::ofstream out(path);
    if (!out) {
        error = "cannot write '" + path.string() + "'";
        return false;
    }
    // Indents by one space a level.
    out << roots.dump(1) << '\n';
    return static_cast<bool>(out);
}

}  // namespace app
