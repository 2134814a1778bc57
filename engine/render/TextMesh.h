#pragma once
// Text standing in the world, drawn unlit with the interface's font (its
// bold face when bold is set). The text
// lies in the object's XY plane and reads correctly to a camera looking along
// the object's +Z (copy the camera's rotation to face the screen), or always
// faces the camera when billboard is set. One line is characterSize metres
// high; lines are centred vertically on the object's origin.
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    TextMesh() : Renderer(RendererKind::Text) {}

    std::string text;
    glm::vec4 color{1.f};
    float characterSize = 0.5f;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool billboard = false;

    // A box large enough for the text whichever way it faces (the layout
    // itself belongs to the font, which the backend holds).
    Bounds bounds() const override;
};

}  // namespace engine
