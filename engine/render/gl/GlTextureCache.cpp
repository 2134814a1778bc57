#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::gl {
namespace {
constexpr uint64_t kUnusedFrames = 300;

// The next smaller mipmap level of an image of `channels` bytes a texel: each
// texel the rounded mean of the 2x2 block above it (edge texels repeat where a
// side is odd).
std::vector<uint8_t> HalfSize(const uint8_t* pixels, int width, int height, int channels) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    const size_t n = static_cast<size_t>(channels);
    std::vector<uint8_t> half(static_cast<size_t>(w) * h * n);
    uint8_t* out = half.data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = pixels + static_cast<size_t>(std::min(2 * y, height - 1)) * width * n;
        const uint8_t* row1 = pixels + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width * n;
        for (int x = 0; x < w; ++x) {
            const size_t a = static_cast<size_t>(std::min(2 * x, width - 1)) * n;
            const size_t b = static_cast<size_t>(std::min(2 * x + 1, width - 1)) * n;
            for (size_t c = 0; c < n; ++c)
                *out++ = static_cast<uint8_t>((row0[a + c] + row0[b + c] + row1[a + c] + row1[b + c] + 2) / 4);
        }
    }
    return half;
}

void Upload(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::span<const uint8_t> data = texture.data();
    const uint8_t* pixels = data.data();
    int channels = static_cast<int>(texture.BytesPerPixel());
#ifdef __EMSCRIPTEN__
    // WebGL has no texture swizzle: coverage goes up as the alpha of white.
    std::vector<uint8_t> expanded;
    if (channels == 1) {
        expanded.assign(data.size() * 4, 255);
        for (size_t i = 0; i < data.size(); ++i) expanded[i * 4 + 3] = data[i];
        pixels = expanded.data();
        channels = 4;
    }
#endif
    // Coverage stays one channel on the GPU, read back as white with that channel as alpha.
    const GLint internalFormat = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, texture.width, texture.height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (channels == 1) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.linearFilter) {
        // The smaller levels are made here rather than with glGenerateMipmap:
        // Mesa's software rasteriser makes those by drawing into the texture,
        // and then every frame that samples it stops to finish all drawing so
        // far (about a third of a level-90 frame).
        std::vector<uint8_t> level;
        int w = texture.width, h = texture.height;
        for (int index = 1; w > 1 || h > 1; ++index) {
            level = HalfSize(index == 1 ? pixels : level.data(), w, h, channels);
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            glTexImage2D(GL_TEXTURE_2D, index, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, level.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}
}  // namespace

GlTextureCache::GlTextureCache() {
    Texture white;
    white.Resize(1, 1);
    white.pixels = {255, 255, 255, 255};
    white.linearFilter = false;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    Upload(white);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::Get(const Texture* texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 || texture->data().size() < texture->ByteSize())
        return white_;
    Entry& e = entries_[texture];
    e.lastUsed = frame_;
    if (e.id == 0) glGenTextures(1, &e.id);
    if (e.version != texture->version || e.width != texture->width || e.height != texture->height) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        Upload(*texture);
        e.version = texture->version;
        e.width = texture->width;
        e.height = texture->height;
    }
    return e.id;
}

void GlTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
