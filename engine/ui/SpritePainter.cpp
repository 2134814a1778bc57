/*
 * Rasterises distance functions into a cell by sampling each pixel's centre. PaintCells either
 * points the texture at baked bytes or clears it and runs the callback once per cell; both ways
 * raise the version. Fill blends with the pixels already there, so the order of calls decides what
 * lies on top.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetPack.h"
#include "engine/render/Texture.h"

namespace engine {

SpritePainter::SpritePainter(Texture& texture, glm::ivec2 cellTopLeft, int cellSize)
    : texture_(texture), origin_(cellTopLeft), size_(cellSize) {}

void SpritePainter::PaintCells(Texture& texture, int count, int columns, int cellSize,
                               const std::function<void(SpritePainter&, int)>& paint) {
    // A baked copy of another byte size is ignored and the cells are painted instead.
    if (auto baked = AssetPack::Shipped().Find(PackName(texture.name)); baked && baked->size() == texture.ByteSize()) {
        texture.pixels = {};
        texture.mapped = {reinterpret_cast<const uint8_t*>(baked->data()), baked->size()};
        ++texture.version;
        return;
    }
    texture.Resize(texture.width, texture.height);
    for (int i = 0; i < count; ++i) {
        SpritePainter painter(texture, {(i % columns) * cellSize, (i / columns) * cellSize}, cellSize);
        paint(painter, i);
    }
    ++texture.version;
}

std::string SpritePainter::PackName(std::string_view textureName) { return "sprites:" + std::string(textureName); }

void SpritePainter::Fill(const Shape& shape, glm::vec4 color) {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Distance -0.5 or less covers the pixel fully, 0 covers half of it and 0.5 or more
            // leaves it alone.
            const float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
            if (coverage <= 0.f) continue;
            // Shapes count y upwards and pixel rows run downwards: in a 128 pixel cell, y 0 lands
            // on the cell's row 127.
            uint8_t* px = texture_.Pixel(origin_.x + x, origin_.y + size_ - 1 - y);
            const glm::vec4 dst(px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f);
            const float srcA = color.a * coverage;
            const float outA = srcA + dst.a * (1.f - srcA);
            glm::vec3 rgb(0.f);
            // Colours are stored unmultiplied, hence the division: white at half coverage over a
            // clear pixel stays white with alpha 0.5 and gets no dark fringe.
            if (outA > 0.f) rgb = (glm::vec3(color) * srcA + glm::vec3(dst) * dst.a * (1.f - srcA)) / outA;
            for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(std::lround(std::clamp(rgb[c], 0.f, 1.f) * 255.f));
            px[3] = static_cast<uint8_t>(std::lround(std::clamp(outA, 0.f, 1.f) * 255.f));
        }
    }
}

float SpritePainter::Circle(glm::vec2 p, glm::vec2 center, float radius) { return glm::length(p - center) - radius; }

float SpritePainter::Box(glm::vec2 p, glm::vec2 center, glm::vec2 halfSize, float radius) {
    // At the centre of a box with half size (42, 32) and radius 8, q is (-34, -24) and the result
    // -24 - 8 = -32, the distance to the nearer edge.
    const glm::vec2 q = glm::abs(p - center) - halfSize + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float SpritePainter::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - halfWidth;
}

float SpritePainter::Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
        // Each edge crossed on one side of p flips the sign, so either winding works. The
        // half-open y test counts a shared corner once.
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace engine
