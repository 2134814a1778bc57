#pragma once
// The library of named materials that content registers at start-up and
// records refer to by name. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Materials {
public:
    // Adds the material under its name, replacing one of the same name, and
    // returns it.
    static std::shared_ptr<Material> Register(std::shared_ptr<Material> material);
    // The material of that name, or null (with a warning) when none is registered.
    static std::shared_ptr<Material> Get(std::string_view name);
    static bool Has(std::string_view name);
    // Forgets every material (tests).
    static void Clear();
};

}  // namespace engine
