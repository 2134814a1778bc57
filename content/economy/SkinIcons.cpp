/*
 * Paints one icon per skin look into a shared atlas and registers a sprite for each cell.
 * SkinIconNames lays out the grid and calls Paint for every cell; Paint stacks the trail, outline,
 * body, shading and a mark, with Body giving the shape for several of these layers. All of it
 * happens on the first call, and later calls only return the stored names.
 */
#include "content/economy/SkinIcons.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/Sprites.h"

namespace content {
namespace {

using P = engine::SpritePainter;
constexpr int kCell = 128;
constexpr int kColumns = 4;
// Sits 8 pixels right of the cell's middle to leave room for the trail: the long streak starts at
// x 72 - 62 = 10 and, with its radius of 7, reaches x 3.
const glm::vec2 kCenter{72.f, 64.f};

// Blends alpha along with the colour; t is not clamped, so keep it between 0 and 1.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; }

// The body's outline as a distance function, `grow` pixels larger.
float Body(const SkinLook& look, glm::vec2 p, float grow) {
    switch (look.body) {
        case SkinLook::Body::Box: return P::Box(p, kCenter, glm::vec2(30.f + grow), 8.f);
        case SkinLook::Body::Capsule: return P::Segment(p, kCenter - glm::vec2(14.f, 0.f), kCenter + glm::vec2(14.f, 0.f), 24.f + grow);
        case SkinLook::Body::Cone:
            // A polygon has no radius to enlarge, so its corners move instead. With grow 5 the tip
            // goes from x 112 to 117 and the back edge from 46 to 41, while the slanted sides move
            // out by less than 5.
            return P::Polygon(p, {kCenter + glm::vec2(40.f + grow, 0.f), kCenter + glm::vec2(-26.f - grow, 34.f + grow),
                                  kCenter + glm::vec2(-26.f - grow, -34.f - grow)});
        case SkinLook::Body::Sphere: break;
    }
    return P::Circle(p, kCenter, 34.f + grow);
}

void Paint(P& painter, const SkinLook& look, size_t index) {
    glm::vec4 trail = look.accent;
    // Streaks behind the shot: its trail, fading to the left.
    for (int k = 0; k < 3; ++k) {
        const float y = kCenter.y + (static_cast<float>(k) - 1.f) * 20.f;
        // The middle streak gets alpha 0.6, the outer two 0.35.
        trail.a = 0.35f + 0.25f * static_cast<float>(k == 1);
        const float len = k == 1 ? 62.f : 44.f;
        painter.Fill([=](glm::vec2 p) { return P::Segment(p, {kCenter.x - len, y}, {kCenter.x - 10.f, y}, k == 1 ? 7.f : 4.f); },
                     trail);
    }
    // Goes down before the body and 5 pixels larger, so that a rim of it stays visible around the
    // body.
    painter.Fill([&](glm::vec2 p) { return Body(look, p, 5.f); }, look.outline);
    painter.Fill([&](glm::vec2 p) { return Body(look, p, 0.f); }, look.color);
    // Shade on the lower half, light on the upper left.
    painter.Fill([&](glm::vec2 p) { return P::Intersect(Body(look, p, -2.f), -(p.y - (kCenter.y - 8.f))); },
                 Mix(look.color, look.outline, 0.35f) * glm::vec4(1.f, 1.f, 1.f, 0.8f));
    painter.Fill([&](glm::vec2 p) { return P::Circle(p, kCenter + glm::vec2(-10.f, 14.f), 8.f); },
                 Mix(look.color, glm::vec4(1.f), 0.7f));
    // A mark of its own on each skin, in the accent colour.
    const glm::vec4 mark = Mix(look.accent, look.outline, 0.15f);
    // The marks repeat after six skins: index 7 gets the same stroke as index 1, and body and
    // colours tell the two apart.
    switch (index % 6) {
        case 0: painter.Fill([&](glm::vec2 p) { return P::Circle(p, kCenter + glm::vec2(8.f, -6.f), 6.f); }, mark); break;
        case 1:
            painter.Fill([&](glm::vec2 p) { return P::Segment(p, kCenter + glm::vec2(-6.f, -14.f), kCenter + glm::vec2(18.f, 10.f), 3.f); },
                         mark);
            break;
        case 2:
            painter.Fill([&](glm::vec2 p) {
                // Cutting radius 7 out of radius 12 leaves a ring 5 pixels wide.
                return P::Subtract(P::Circle(p, kCenter + glm::vec2(6.f, -4.f), 12.f), P::Circle(p, kCenter + glm::vec2(6.f, -4.f), 7.f));
            }, mark);
            break;
        case 3:
            for (int k = 0; k < 3; ++k) {
                // Steps of 60 degrees in radians. Each stroke runs both ways from the middle, so
                // three strokes make a star with six arms.
                const float a = static_cast<float>(k) * 1.0472f;
                const glm::vec2 d{std::cos(a) * 14.f, std::sin(a) * 14.f};
                painter.Fill([&](glm::vec2 p) { return P::Segment(p, kCenter + glm::vec2(6.f, -4.f) - d, kCenter + glm::vec2(6.f, -4.f) + d, 2.5f); },
                             mark);
            }
            break;
        case 4:
            painter.Fill([&](glm::vec2 p) {
                return P::Polygon(p, {kCenter + glm::vec2(6.f, 10.f), kCenter + glm::vec2(-4.f, -6.f), kCenter + glm::vec2(16.f, -6.f)});
            }, mark);
            break;
        default:
            for (int k = 0; k < 3; ++k)
                painter.Fill([&](glm::vec2 p) { return P::Circle(p, kCenter + glm::vec2(-6.f + 10.f * k, -10.f + 4.f * k), 3.5f); }, mark);
            break;
    }
}

}  // namespace

const std::vector<std::string>& SkinIconNames(const std::vector<std::pair<std::string, SkinLook>>& looks) {
    static engine::Texture atlas;  // sprites point into it for the whole run
    // Only the first call's looks count; a different list passed later is ignored.
    static const std::vector<std::string> names = [&] {
        std::vector<std::string> out;
        // Rounds up to whole rows: 12 looks give (12 + 3) / 4 = 3 rows, 13 give 4.
        const int rows = (static_cast<int>(looks.size()) + kColumns - 1) / kColumns;
        atlas.name = "skin_icons";
        atlas.width = kColumns * kCell;
        atlas.height = rows * kCell;
        P::PaintCells(atlas, static_cast<int>(looks.size()), kColumns, kCell, [&](P& painter, int i) {
            Paint(painter, looks[static_cast<size_t>(i)].second, static_cast<size_t>(i));
        });
        for (size_t i = 0; i < looks.size(); ++i) {
            // Index 5 lands in column 1, row 1, at pixel (128, 128); with three rows its uv runs
            // from (0.25, 0.33) to (0.5, 0.67).
            const glm::ivec2 cell(static_cast<int>(i % kColumns) * kCell, static_cast<int>(i / kColumns) * kCell);
            engine::Sprite sprite;
            sprite.name = "skin_" + looks[i].first;
            sprite.texture = &atlas;
            sprite.uvMin = glm::vec2(cell) / glm::vec2(atlas.width, atlas.height);
            sprite.uvMax = glm::vec2(cell + glm::ivec2(kCell)) / glm::vec2(atlas.width, atlas.height);
            sprite.size = glm::vec2(kCell);
            engine::Sprites::Add(sprite);
            out.push_back(sprite.name);
        }
        ++atlas.version;
        return out;
    }();
    return names;
}

}  // namespace content
