#pragma once
// Writes the scene's object tree as JSON, for looking at what was built: for
// each object its name, tag, layer, active flag, world position, component
// type names and children in order.
#include <filesystem>
#include <string>

namespace engine {
class Scene;
}

namespace app {

// False with a message in `error` when the file cannot be written.
bool WriteSceneDump(const engine::Scene& scene, const std::filesystem::path& path, std::string& error);

}  // namespace app
