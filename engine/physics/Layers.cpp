/*
 * Holds the layer names in a function-local table, filled with the built-in names on first use, so
 * it is ready whenever it is first asked for.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void Layers::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error(fmt::format("Layers > SetName > layer must be between 0 and 31, got {} for '{}'", layer, name));
        return;
    }
    // Duplicate names are accepted; LayerMask::NameToLayer then finds the lowest such layer.
    Names()[static_cast<size_t>(layer)] = std::string(name);
}

const std::string& Layers::Name(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return Names()[static_cast<size_t>(layer)];
}

}  // namespace engine
