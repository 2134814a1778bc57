#pragma once
// Paints anti-aliased shapes into one square cell of a texture, for the
// built-in sprites. Shapes are signed distance functions in the cell's pixels
// (origin bottom-left, y up; negative inside); Fill composites a colour over
// what is already there with one pixel of soft edge.
#include <functional>
#include <string>
#include <string_view>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Texture;

class SpritePainter {
public:
    using Shape = std::function<float(glm::vec2)>;

    SpritePainter(Texture& texture, glm::ivec2 cellTopLeft, int cellSize);
    // Paints cells 0..count-1 of a grid of `columns` square cells of
    // `cellSize` pixels (cell i at column i % columns, row i / columns) into
    // cleared pixels of the texture's width and height (set beforehand).
    // When the asset pack holds a baked copy of the whole texture under
    // PackName(texture.name), the texture reads that in place instead
    // (Texture::mapped) and nothing is painted.
    static void PaintCells(Texture& texture, int count, int columns, int cellSize,
                           const std::function<void(SpritePainter& painter, int index)>& paint);
    // The pack's name for the baked pixels of a painted texture.
    static std::string PackName(std::string_view textureName);
    void Fill(const Shape& shape, glm::vec4 color);

    // --- distance functions
    static float Circle(glm::vec2 p, glm::vec2 center, float radius);
    // Axis-aligned box with rounded corners; halfSize includes the rounding.
    static float Box(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius = 0.f);
    // A stroke between two points with round ends.
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth);
    // Any simple polygon.
    static float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
    static float Union(float a, float b) { return a < b ? a : b; }
    static float Subtract(float a, float b) { return a > -b ? a : -b; }
    static float Intersect(float a, float b) { return a > b ? a : b; }

private:
    Texture& texture_;
    glm::ivec2 origin_;
    int size_;
};

}  // namespace engine
