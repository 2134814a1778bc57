/*
 * Keeps a process-wide map from name to shared material, which Register fills and Get reads.
 */
#include "engine/render/Materials.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Library() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> library;
    return library;
}
}  // namespace

std::shared_ptr<Material> Materials::Register(std::shared_ptr<Material> material) {
    if (!material) throw std::invalid_argument("Materials > Register needs a material, got null");
    // The key is the name at this moment; a later rename does not move the entry. Holders of a
    // replaced material keep the old one.
    Library().insert_or_assign(material->name, material);
    return material;
}

std::shared_ptr<Material> Materials::Get(std::string_view name) {
    auto it = Library().find(name);
    if (it != Library().end()) return it->second;
    Log::Warning(fmt::format("Materials > Get > There is no material named '{}'", name));
    return nullptr;
}

bool Materials::Has(std::string_view name) { return Library().find(name) != Library().end(); }

void Materials::Clear() { Library().clear(); }

}  // namespace engine
