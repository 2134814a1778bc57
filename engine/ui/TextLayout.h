#pragma once
// Places the runs of a rich text as glyph and sprite quads: lines broken at
// '\n' and, when a width is given, wrapped at spaces (inside a word when the
// word alone is too wide); then aligned inside a rectangle.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
struct Texture;

class TextLayout {
public:
    struct Settings {
        const Font* font = nullptr;
        const Font* boldFont = nullptr;
        float fontSize = 36.f;
        float maxWidth = 0.f;  // <= 0: no wrapping
        float lineSpacing = 1.f;
    };

    struct Quad {
        glm::vec2 min, max;      // y up
        glm::vec2 uvMin, uvMax;  // uvMin is the texture's top-left corner
        glm::vec4 color{1.f};
        bool inheritColor = true;  // drawn in the text's colour (else in `color`)
        const Texture* texture = nullptr;
    };

    // Lays the runs out from the origin: the first line's top at y = 0,
    // lines going down, x from 0.
    static TextLayout Build(const std::vector<RichText::Run>& runs, const Settings& settings);

    // Moves the quads from the origin into the rectangle by alignment.
    void Align(const Rect& rect, TextAnchor alignment);

    const std::vector<Quad>& quads() const { return quads_; }
    float width() const { return width_; }
    float height() const { return height_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Where a caret after the last character stands: x and the baseline.
    glm::vec2 caret() const { return caret_; }
    float caretHeight() const { return caretHeight_; }

private:
    struct Line {
        size_t firstQuad = 0, quadCount = 0;
        float width = 0.f;
    };
    std::vector<Quad> quads_;
    std::vector<Line> lines_;
    float width_ = 0.f, height_ = 0.f;
    glm::vec2 caret_{0.f};
    float caretHeight_ = 0.f;
};

}  // namespace engine
