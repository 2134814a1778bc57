/*
 * Builds a mood marker out of three square sprites: one round bubble and two glyph icons lying
 * just in front of it. AddMoodMarker hangs them under a new child point and hands them to an
 * InteractiveTemp component, whose table pairs a mood with its icon and a colour. The textures are
 * painted on the CPU: the disc is computed once and shared between markers, while the glyphs are
 * cut out of the bold font's atlas anew for every marker.
 */
#include "content/templates/MoodMarker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "content/templates/Parts.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "game/enemies/InteractiveTemp.h"

namespace content {
namespace {

constexpr int kIconSize = 64;

// A white disc with a soft edge: the bubble, tinted by the marker.
std::shared_ptr<engine::Texture> Disc() {
    // The static is filled on the first call and keeps the texture alive from then on, so later
    // markers share it.
    static std::shared_ptr<engine::Texture> disc = [] {
        auto t = std::make_shared<engine::Texture>();
        t->name = "MoodBubble";
        t->Resize(kIconSize, kIconSize);
        const float r = kIconSize * 0.5f;
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
                uint8_t* p = t->Pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                // Alpha falls from 255 to 0 over the outer two pixels: with r = 32, a distance of
                // 30 gives 255, 31 gives 127, and 32 or more gives 0.
                p[3] = static_cast<uint8_t>(std::clamp((r - d) * 255.f / 2.f, 0.f, 255.f));
            }
        return t;
    }();
    return disc;
}

// One glyph of the bold font, copied out of the font atlas and centred.
std::shared_ptr<engine::Texture> Glyph(std::string_view text, glm::vec4 color) {
    auto t = std::make_shared<engine::Texture>();
    t->name = std::string("MoodIcon ") + std::string(text);
    t->Resize(kIconSize, kIconSize);
    const engine::Font& font = engine::Font::Bold();
    const engine::Texture& atlas = font.atlas();
    const std::vector<engine::GlyphQuad> quads = font.Layout(text, kIconSize * 0.8f);
    if (quads.empty() || atlas.width == 0) return t;
    const engine::GlyphQuad& q = quads.front();
    const glm::vec2 size = q.max - q.min;
    // A glyph 20 wide and 40 tall starts at (22, 12) in the 64-pixel square.
    const glm::ivec2 at((kIconSize - static_cast<int>(size.x)) / 2, (kIconSize - static_cast<int>(size.y)) / 2);
    for (int y = 0; y < static_cast<int>(size.y); ++y)
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            // Texels are copied one to one, with no scaling, from the corner that uvMin marks.
            const int ax = static_cast<int>(q.uvMin.x * atlas.width) + x;
            const int ay = static_cast<int>(q.uvMin.y * atlas.height) + y;
            const int tx = at.x + x, ty = at.y + y;
            // A glyph larger than the icon gets a negative start, so its overhang is cut off here
            // instead of being written outside the texture.
            if (ax >= atlas.width || ay >= atlas.height || tx < 0 || ty < 0 || tx >= kIconSize || ty >= kIconSize) continue;
            // The atlas is read as one byte per texel, the coverage, which becomes the alpha; the
            // alpha of `color` plays no part.
            const uint8_t coverage = atlas.data()[static_cast<size_t>(ay) * atlas.width + ax];
            uint8_t* p = t->Pixel(tx, ty);
            p[0] = static_cast<uint8_t>(color.r * 255.f);
            p[1] = static_cast<uint8_t>(color.g * 255.f);
            p[2] = static_cast<uint8_t>(color.b * 255.f);
            p[3] = coverage;
        }
    return t;
}

engine::SpriteRenderer* Sprite(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Texture> texture,
                               glm::vec3 offset, float size) {
    engine::GameObject& object = AddPoint(parent, name, offset);
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->texture = std::move(texture);
    sprite->size = {size, size};
    return sprite;
}

}  // namespace

game::InteractiveTemp* AddMoodMarker(engine::GameObject& parent, glm::vec3 localPosition) {
    engine::GameObject& marker = AddPoint(parent, "MoodMarker", localPosition);
    auto* mood = marker.AddComponent<game::InteractiveTemp>();
    // The marker turns to face the camera: its icons lie a little in front of the bubble.
    mood->baseInteractive = Sprite(marker, "Bubble", Disc(), {0.f, 0.f, 0.f}, 0.7f);
    mood->InteractivesObjects = {
        {game::InteractiveTemp::InteractiveType::ExclamationMark,
         Sprite(marker, "Exclamation", Glyph("!", {0.85f, 0.1f, 0.1f, 1.f}), {0.f, 0.f, -0.02f}, 0.6f),
         {1.f, 0.92f, 0.3f, 1.f}},
        {game::InteractiveTemp::InteractiveType::QuestionMark,
         Sprite(marker, "Question", Glyph("?", {0.15f, 0.2f, 0.35f, 1.f}), {0.f, 0.f, -0.02f}, 0.6f),
         {1.f, 1.f, 1.f, 1.f}},
    };
    return mood;
}

}  // namespace content
