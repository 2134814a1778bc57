#pragma once
// A textured rectangle in the object's XY plane (size in metres, centred on
// the origin), readable to a camera looking along the object's +Z, or always
// facing the camera when billboard is set. Drawn unlit and alpha blended: the
// texture's colours times `color`. Without a texture it is a plain colour.
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}

    std::shared_ptr<Texture> texture;
    glm::vec4 color{1.f};
    glm::vec2 size{1.f, 1.f};
    bool billboard = false;
    bool flipX = false;

    Bounds bounds() const override;
};

}  // namespace engine
