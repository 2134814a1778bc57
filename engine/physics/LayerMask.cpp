/*
 * Searches the Layers names in index order and combines the layers found into a mask.
 */
#include "engine/physics/LayerMask.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them, layer 3
    // with the built-in names.
    if (name.empty()) return -1;
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if (Layers::Name(layer) == name) return layer;
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning(fmt::format("LayerMask > GetMask > no layer is named '{}'", name));
        else
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
