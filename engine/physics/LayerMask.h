#pragma once
// A set of layers as a bit mask (bit i = layer i): what every physics query
// takes to choose the layers it sees. Converts to and from int.
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer with this name (Layers), or -1.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; a name no layer has is skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
