#pragma once
// The project-wide names of the 32 layers (GameObject::layer()). Content sets
// them at start-up; layers 0, 1, 2, 4 and 5 start with the engine's built-in
// names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // A layer outside 0..31 is refused with an error.
    static void SetName(int layer, std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& Name(int layer);
};

}  // namespace engine
