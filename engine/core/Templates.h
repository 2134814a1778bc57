#pragma once
// Object templates: named factories that build a GameObject with its
// components and authored values. Content registers them at start-up; level
// records refer to them by name.
//
// A factory receives the new root object, already named after the template
// and held inactive; it adds components and builds children under the root
// (always pass the root's transform, or a child's, as the parent). When it
// returns, the object is activated unless the factory called SetActive(false)
// on the root, and Awake/OnEnable run for the whole tree.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Templates {
public:
    using Factory = std::function<void(GameObject& root)>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    // A new instance under `parent` (or a root of the active scene). An unknown
    // name logs an error and returns null.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    // The same, then placed at a world position and rotation.
    static GameObject* Instantiate(std::string_view name, glm::vec3 position, glm::quat rotation,
                                   Transform* parent = nullptr);
    // A copy built once and never placed or activated, for reading authored
    // values (null for an unknown name).
    static const GameObject* Prototype(std::string_view name);

    // Forgets every template and prototype (tests).
    static void Clear();
};

}  // namespace engine
