#pragma once
// The sky's two star layers as small quads on the far plane, one a star,
// drawn over the sky gradient. A star covers a few pixels, so drawing the
// stars as geometry shades only those pixels, where looking every sky pixel
// up in the star layers shaded the whole sky. Needs the GL context current.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {
struct Texture;
}

namespace engine::gl {

// One star layer as the sky material gives it: a texture of one star a
// pixel (rgb = direction in the sky's frame * 0.5 + 0.5, a = brightness),
// the stars' angular radius and the layer's brightness.
struct StarLayer {
    std::shared_ptr<const Texture> data;
    float size = 0.f;
    float brightness = 0.f;
};

// A star to draw: its direction in the sky's frame (unit) and angular radius,
// and its brightness.
struct StarInstance {
    glm::vec4 directionAndSize;
    float brightness;
};

// The stars of the layers that can show: stars at or below the horizon
// (which fades them out) and dark ones are left out.
std::vector<StarInstance> CollectStars(const std::array<StarLayer, 2>& layers);
// Whether any of the star's quad can be in the view of that view projection,
// the star's direction turned into the world by skyToWorld.
bool StarInView(const StarInstance& star, const glm::mat4& viewProjection, const glm::mat4& skyToWorld);

class SkyStars {
public:
    SkyStars();
    ~SkyStars();
    SkyStars(const SkyStars&) = delete;
    SkyStars& operator=(const SkyStars&) = delete;

    // Collects the stars again when a layer's texture, its pixels, size or
    // brightness changed; returns how many stars there are.
    int Update(const std::array<StarLayer, 2>& layers);
    // Draws the stars in view, one instanced quad each, with the program in
    // use: those outside the view are left out here rather than shaded as
    // vertices and clipped.
    void Draw(const glm::mat4& viewProjection, const glm::mat4& skyToWorld);

private:
    // What the buffer was built from; holding the textures keeps a new one
    // from reusing a built one's address unseen.
    struct Key {
        std::shared_ptr<const Texture> data;
        uint32_t version = 0;
        float size = 0.f, brightness = 0.f;
        bool operator==(const Key&) const = default;
    };
    std::array<Key, 2> built_{};
    std::vector<StarInstance> stars_;
    std::vector<StarInstance> inView_;
    unsigned array_ = 0, corners_ = 0, buffer_ = 0;
};

}  // namespace engine::gl
