/*
 * Turns the texels of two star layers into instance data on the CPU and draws the stars in view as
 * instanced quads. Update rebuilds the full list when a layer's key changes; Draw filters that
 * list on each call and uploads what is left. Update must therefore run before Draw for new layers
 * to show.
 */
#include "engine/render/gl/SkyStars.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

std::vector<StarInstance> CollectStars(const std::array<StarLayer, 2>& layers) {
    std::vector<StarInstance> stars;
    for (const StarLayer& layer : layers) {
        const Texture* data = layer.data.get();
        if (!data || layer.size <= 0.f || layer.brightness <= 0.f || data->format != Texture::Format::Rgba) continue;
        const size_t count = static_cast<size_t>(data->width) * static_cast<size_t>(data->height);
        // Skips a texture holding fewer bytes than its size calls for, which the loop would read
        // past.
        if (data->pixels.size() < count * 4) continue;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = &data->pixels[i * 4];
            const glm::vec3 packed(p[0], p[1], p[2]);
            // Maps bytes 0..255 to -1..1. No byte gives exactly 0: a y of 127 is just below the
            // horizon and dropped, 128 just above and kept.
            const glm::vec3 toward = packed / 255.f * 2.f - 1.f;
            const float length = glm::length(toward);
            if (p[3] == 0 || length <= 0.f || toward.y <= 0.f) continue;
            stars.push_back({glm::vec4(toward / length, layer.size), layer.brightness * static_cast<float>(p[3]) / 255.f});
        }
    }
    return stars;
}

bool StarInView(const StarInstance& star, const glm::mat4& viewProjection, const glm::mat4& skyToWorld) {
    // The w of 0 keeps translation out: a star is a direction.
    const glm::vec4 clip = viewProjection * (skyToWorld * glm::vec4(glm::vec3(star.directionAndSize), 0.f));
    // A corner lies at most 1.5 sizes off the centre's direction, which moves
    // each clip coordinate by at most that times its row of the matrix: the
    // star shows only if some corner can be inside the frustum.
    const float reach = 1.5f * star.directionAndSize.w;
    // glm indexes the column first, so this walks along row r.
    auto row = [&](int r) {
        return reach * (std::abs(viewProjection[0][r]) + std::abs(viewProjection[1][r]) + std::abs(viewProjection[2][r]));
    };
    // The largest w a corner can have; if even that is not positive, the whole quad is behind the
    // eye. Depth is not tested, as the shader puts stars on the far plane.
    const float w = clip.w + row(3);
    return w > 0.f && std::abs(clip.x) <= w + row(0) && std::abs(clip.y) <= w + row(1);
}

SkyStars::SkyStars() {
    const float corners[] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &corners_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionLocation);
    glVertexAttribPointer(kPositionLocation, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // Each attribute pointer records the buffer bound at that moment, so this bind must precede
    // the star attributes.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(kStarLocation);
    glVertexAttribPointer(kStarLocation, 4, GL_FLOAT, GL_FALSE, sizeof(StarInstance),
                          reinterpret_cast<void*>(offsetof(StarInstance, directionAndSize)));
    // Advances once per instance, so four corners share one star.
    glVertexAttribDivisor(kStarLocation, 1);
    glEnableVertexAttribArray(kStarBrightnessLocation);
    glVertexAttribPointer(kStarBrightnessLocation, 1, GL_FLOAT, GL_FALSE, sizeof(StarInstance),
                          reinterpret_cast<void*>(offsetof(StarInstance, brightness)));
    glVertexAttribDivisor(kStarBrightnessLocation, 1);
    glBindVertexArray(0);
}

SkyStars::~SkyStars() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &buffer_);
}

int SkyStars::Update(const std::array<StarLayer, 2>& layers) {
    std::array<Key, 2> keys;
    for (size_t i = 0; i < layers.size(); ++i)
        keys[i] = {layers[i].data, layers[i].data ? layers[i].data->version : 0u, layers[i].size, layers[i].brightness};
    // The version catches pixels changed in place in the same texture.
    if (keys != built_) {
        built_ = keys;
        stars_ = CollectStars(layers);
    }
    return static_cast<int>(stars_.size());
}

void SkyStars::Draw(const glm::mat4& viewProjection, const glm::mat4& skyToWorld) {
    inView_.clear();
    for (const StarInstance& star : stars_)
        if (StarInView(star, viewProjection, skyToWorld)) inView_.push_back(star);
    // Returns before touching any GL state.
    if (inView_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(inView_.size() * sizeof(StarInstance)), inView_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(array_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(inView_.size()));
}

}  // namespace engine::gl
