#pragma once
// A typeface rasterised once into a texture atlas of white glyphs whose alpha
// is the coverage: ASCII, Latin-1 and the few symbols the game prints. Used by
// the interface's Text and by the renderer's 3D text. The built-in faces are
// rasterised at build time into the asset pack; a face missing from it is
// rasterised from its file when first used.
//
// Sizes are em sizes in pixels. Glyph quads are in pixels relative to the text
// origin on the baseline, y up. A font whose file is missing logs one error and
// lays out nothing (empty quads, zero widths), so a broken install draws no
// text instead of crashing.
#include <glm/glm.hpp>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Texture;

struct GlyphQuad {
    glm::vec2 min, max;      // pixels from the origin, y up
    glm::vec2 uvMin, uvMax;  // atlas coordinates, v down (uvMin is the top-left)
};

class Font {
public:
    // One glyph scaled to an em size of 1.
    struct Glyph {
        glm::vec2 min{0.f}, max{0.f};
        glm::vec2 uvMin{0.f}, uvMax{0.f};
        float advance = 0.f;
        bool visible = false;  // false for spaces
    };

    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // DejaVu Sans and DejaVu Sans Bold, from the asset pack (or their files) on first use.
    static Font& Default();
    static Font& Bold();
    // The pack's name for the rasterised face of a font file.
    static std::string PackName(std::string_view ttfPath);

    explicit Font(const std::string& ttfPath);
    // A face as Baked wrote it; a font that did not load when the bytes are
    // not such a face. The atlas reads its pixels from `baked` in place, so
    // the bytes must outlive the font (the shipped asset pack does).
    Font(std::span<const std::byte> baked, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;
    const Texture& atlas() const;
    // The rasterised face, metrics, glyphs and kerning, for the asset pack.
    std::vector<std::byte> Baked() const;

    // Quads of a text; '\n' starts a new line LineHeight below.
    std::vector<GlyphQuad> Layout(std::string_view utf8, float pixelSize) const;
    // Width of the widest line.
    float MeasureWidth(std::string_view utf8, float pixelSize) const;
    float LineHeight(float pixelSize) const;
    float Ascent(float pixelSize) const;
    // Negative: below the baseline.
    float Descent(float pixelSize) const;

    // The glyph of a code point, or of '?' when the font lacks it; null only
    // when the font did not load.
    const Glyph* FindGlyph(char32_t codepoint) const;
    // Kerning between two code points at an em size of 1.
    float Kerning(char32_t left, char32_t right) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
