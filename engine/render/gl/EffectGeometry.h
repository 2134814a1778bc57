#pragma once
// Camera-facing geometry of the renderers that are not meshes (lines, trails,
// particles, sprites, 3D text), built on the CPU each frame into one vertex
// and index array. Holds no GL state, so it can be checked without a GPU.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Font;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
}  // namespace engine

namespace engine::gl {

struct EffectVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

// The camera as the billboards need it: where it is and its axes in world space.
struct ViewBasis {
    glm::vec3 position{0.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
};

// A run of indices added by one call.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

class EffectGeometry {
public:
    void Clear();

    // Quad corners in order bottom-left, top-left, top-right, bottom-right.
    IndexRange AddQuad(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    // A strip through the points whose width and colour are given per point,
    // turned about its own axis to face the viewer.
    IndexRange AddRibbon(std::span<const glm::vec3> points, std::span<const float> widths,
                         std::span<const glm::vec4> colors, const ViewBasis& view);

    IndexRange AddLine(const LineRenderer& line, const ViewBasis& view);
    // `now` is the game time the points' ages are measured from.
    IndexRange AddTrail(const TrailRenderer& trail, float now, const ViewBasis& view);
    IndexRange AddParticles(const ParticleSystem& particles, const ViewBasis& view);
    IndexRange AddSprite(const SpriteRenderer& sprite, const ViewBasis& view);
    // Nothing when the font did not load.
    IndexRange AddText(const TextMesh& text, const Font& font, const ViewBasis& view);

    const std::vector<EffectVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    IndexRange Since(uint32_t firstIndex) const {
        return {firstIndex, static_cast<uint32_t>(indices_.size()) - firstIndex};
    }

    std::vector<EffectVertex> vertices_;
    std::vector<uint32_t> indices_;
    // Scratch arrays reused between calls.
    std::vector<glm::vec3> points_;
    std::vector<float> widths_;
    std::vector<glm::vec4> colors_;
};

}  // namespace engine::gl
