/*
 * Turns lines, trails, particles, sprites and text into triangles appended to one shared vertex
 * array and one index array. Lines and trails fill the scratch arrays with points, widths and
 * colours and pass them to AddRibbon, while the flat things pass corners to AddQuad. Each Add call
 * notes the index count on entry and returns the run it appended, which is empty when there was
 * nothing to draw. Indices count from the start of the whole vertex array, so both arrays must be
 * cleared together.
 */
#include "engine/render/gl/EffectGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Font.h"

namespace engine::gl {
namespace {
// Em size the text is laid out at before scaling to metres.
constexpr float kTextPixelSize = 64.f;

// The placement of a flat thing in the object's XY plane, or facing the viewer.
struct Plane2D {
    // x and y carry the object's scale and are not unit vectors, so a length multiplied by them
    // comes out scaled.
    glm::vec3 origin, x, y;
};

// A billboard takes its axes from the view but keeps the object's world scale; otherwise the
// object's own X and Y axes are transformed, rotation and scale included.
Plane2D Placement(const Transform& t, bool billboard, const ViewBasis& view) {
    if (billboard) {
        const glm::vec3 s = t.lossyScale();
        return {t.position(), view.right * s.x, view.up * s.y};
    }
    return {t.position(), t.TransformVector({1.f, 0.f, 0.f}), t.TransformVector({0.f, 1.f, 0.f})};
}
}  // namespace

// Ranges returned earlier mean nothing after this. The vectors keep their capacity, so refilling
// them rarely allocates.
void EffectGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
}

IndexRange EffectGeometry::AddQuad(const glm::vec3 (&c)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    const uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // Bottom corners take uvMax.y and top corners uvMin.y, because v runs downward from an image's
    // top row.
    vertices_.push_back({c[0], color, {uvMin.x, uvMax.y}});
    vertices_.push_back({c[1], color, {uvMin.x, uvMin.y}});
    vertices_.push_back({c[2], color, {uvMax.x, uvMin.y}});
    vertices_.push_back({c[3], color, {uvMax.x, uvMax.y}});
    // Both triangles share the diagonal from bottom-left to top-right and wind clockwise as seen
    // from the front.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    return Since(firstIndex);
}

// Lays two vertices per point, half a width to either side, and joins neighbouring pairs with two
// triangles. The three spans are indexed together, so widths and colors need at least as many
// entries as points. Three points give 6 vertices and 12 indices.
IndexRange EffectGeometry::AddRibbon(std::span<const glm::vec3> points, std::span<const float> widths,
                                     std::span<const glm::vec4> colors, const ViewBasis& view) {
    const uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    const size_t n = points.size();
    // One point has no direction and would make the division by n - 1 below a division by zero.
    if (n < 2) return Since(firstIndex);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        // The direction at an inner point runs from its predecessor to its successor, which
        // smooths the joints; the end points use their single neighbour.
        const glm::vec3 along = points[i + 1 < n ? i + 1 : i] - points[i > 0 ? i - 1 : i];
        // The cross product is perpendicular to both the ribbon and the line of sight, so the
        // strip's flat side turns to the viewer.
        glm::vec3 side = glm::cross(along, view.position - points[i]);
        const float length = glm::length(side);
        // Seen end-on the ribbon has no facing side; any screen axis will do.
        side = length > 1e-8f ? side / length : view.right;
        const glm::vec3 half = side * (widths[i] * 0.5f);
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        vertices_.push_back({points[i] - half, colors[i], {0.f, v}});
        vertices_.push_back({points[i] + half, colors[i], {1.f, v}});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const uint32_t a = base + 2 * i;
        indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return Since(firstIndex);
}

IndexRange EffectGeometry::AddLine(const LineRenderer& line, const ViewBasis& view) {
    points_ = line.WorldPositions();
    // Repeating the first point closes the loop with an ordinary segment. The repeat counts toward
    // the length, so it gets the end width and colour.
    if (line.loop && points_.size() > 2) points_.push_back(points_.front());
    const size_t n = points_.size();
    widths_.resize(n);
    colors_.resize(n);
    // Width and colour follow the distance along the line.
    float total = 0.f;
    for (size_t i = 1; i < n; ++i) total += glm::distance(points_[i - 1], points_[i]);
    float run = 0.f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += glm::distance(points_[i - 1], points_[i]);
        // For points at 0, 1 and 4 metres along the line, t is 0, 0.25 and 1. When all points
        // coincide the total is zero and the start values are used throughout.
        const float t = total > 0.f ? run / total : 0.f;
        widths_[i] = line.startWidth + (line.endWidth - line.startWidth) * t;
        colors_[i] = line.startColor + (line.endColor - line.startColor) * t;
    }
    return AddRibbon(points_, widths_, colors_, view);
}

// Unlike a line, a trail fades by age and not by distance. With time 0.5, a point laid 0.2 seconds
// ago gets t = 0.4, so widths from 0.2 to 0 give 0.12 there. Points come oldest first, so t falls
// toward the object.
IndexRange EffectGeometry::AddTrail(const TrailRenderer& trail, float now, const ViewBasis& view) {
    const auto& pts = trail.points();
    points_.clear();
    widths_.clear();
    colors_.clear();
    for (const TrailRenderer::Point& p : pts) {
        // Age 0 is the start (at the object), age `time` the end.
        const float t = trail.time > 0.f ? glm::clamp((now - p.time) / trail.time, 0.f, 1.f) : 1.f;
        points_.push_back(p.position);
        widths_.push_back(trail.startWidth + (trail.endWidth - trail.startWidth) * t);
        colors_.push_back(trail.startColor + (trail.endColor - trail.startColor) * t);
    }
    return AddRibbon(points_, widths_, colors_, view);
}

// Quads are appended back to back, so a single range covers the whole system and the range from
// each AddQuad can be ignored.
IndexRange EffectGeometry::AddParticles(const ParticleSystem& system, const ViewBasis& view) {
    const uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    // The renderer's material tints every particle (a hiding spot's smoke takes its colour this way).
    const auto& material = system.drawnMaterial();
    const glm::vec4 tint = material ? material->color() : glm::vec4(1.f);
    for (const ParticleSystem::Particle& p : system.particles()) {
        const glm::vec3 centre = system.WorldPosition(p);
        const float half = system.SizeOf(p) * 0.5f;
        const glm::vec3 r = view.right * half, u = view.up * half;
        const glm::vec3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        AddQuad(corners, {0.f, 0.f}, {1.f, 1.f}, system.ColorOf(p) * tint);
    }
    return Since(firstIndex);
}

IndexRange EffectGeometry::AddSprite(const SpriteRenderer& sprite, const ViewBasis& view) {
    const Plane2D p = Placement(sprite.transform(), sprite.billboard, view);
    const glm::vec3 x = p.x * (sprite.size.x * 0.5f), y = p.y * (sprite.size.y * 0.5f);
    const glm::vec3 corners[4] = {p.origin - x - y, p.origin - x + y, p.origin + x + y, p.origin + x - y};
    // Flipping swaps only the u ends; the corners stay as they are, so the winding does not
    // change.
    const glm::vec2 uvMin = sprite.flipX ? glm::vec2(1.f, 0.f) : glm::vec2(0.f, 0.f);
    const glm::vec2 uvMax = sprite.flipX ? glm::vec2(0.f, 1.f) : glm::vec2(1.f, 1.f);
    return AddQuad(corners, uvMin, uvMax, sprite.color);
}

IndexRange EffectGeometry::AddText(const TextMesh& text, const Font& font, const ViewBasis& view) {
    const uint32_t firstIndex = static_cast<uint32_t>(indices_.size());
    if (!font.loaded() || text.text.empty()) return Since(firstIndex);
    const Plane2D p = Placement(text.transform(), text.billboard, view);
    // Layout works in pixels at a 64-pixel em; this factor makes one em characterSize metres, for
    // example 0.5 / 64 = 0.0078 metres per pixel.
    const float metresPerPixel = text.characterSize / kTextPixelSize;
    const float lineHeight = font.LineHeight(kTextPixelSize);
    std::string_view rest = text.text;
    int lines = 1;
    for (char c : rest) lines += c == '\n';
    // Lines are stacked downward and the block is centred on the origin.
    float baseline = lineHeight * static_cast<float>(lines) * 0.5f - font.Ascent(kTextPixelSize);
    while (true) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        const float width = font.MeasureWidth(line, kTextPixelSize);
        // Each line is aligned by its own width, so the object's origin is the left edge, the
        // middle or the right edge of every line.
        const float startX = text.alignment == TextAlignment::Left    ? 0.f
                             : text.alignment == TextAlignment::Right ? -width
                                                                      : -width * 0.5f;
        for (const GlyphQuad& g : font.Layout(line, kTextPixelSize)) {
            const auto at = [&](float x, float y) {
                return p.origin + p.x * ((startX + x) * metresPerPixel) + p.y * ((baseline + y) * metresPerPixel);
            };
            const glm::vec3 corners[4] = {at(g.min.x, g.min.y), at(g.min.x, g.max.y), at(g.max.x, g.max.y),
                                          at(g.max.x, g.min.y)};
            AddQuad(corners, g.uvMin, g.uvMax, text.color);
        }
        // This must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
        // repeat the last line forever.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
        baseline -= lineHeight;
    }
    return Since(firstIndex);
}

}  // namespace engine::gl
