#pragma once
// A picture inside a texture, as images and rich text draw it. The texture is
// owned elsewhere (the built-in sprite atlas, or whoever made the sprite) and
// must outlive every image that shows the sprite.
#include <glm/glm.hpp>
#include <string>

namespace engine {

struct Texture;

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0.f}, uvMax{1.f};  // v down: uvMin is the top-left corner
    glm::vec2 size{0.f};               // pixels
    // Nine-slice margins in pixels: left, bottom, right, top.
    glm::vec4 border{0.f};
};

}  // namespace engine
