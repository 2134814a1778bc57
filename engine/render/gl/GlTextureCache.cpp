#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::gl {
namespace {
constexpr uint64_t kUnusedFrames = 300;

// The next smaller mipmap level of an image of `Channels` bytes a texel, into
// `half` (resized): each texel the rounded mean of the 2x2 block above it; a
// side of one texel counts its texels twice, an odd side drops its last one.
template <size_t Channels>
void HalfSize(const uint8_t* pixels, int width, int height, std::vector<uint8_t>& half) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    half.resize(static_cast<size_t>(w) * h * Channels);
    uint8_t* out = half.data();
    const size_t stride = static_cast<size_t>(width) * Channels;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = pixels + static_cast<size_t>(std::min(2 * y, height - 1)) * stride;
        const uint8_t* row1 = pixels + static_cast<size_t>(std::min(2 * y + 1, height - 1)) * stride;
        const int pairs = width >= 2 ? w : 0;
        for (int x = 0; x < pairs; ++x) {
            const size_t a = static_cast<size_t>(2 * x) * Channels;
            for (size_t c = 0; c < Channels; ++c)
                *out++ = static_cast<uint8_t>((row0[a + c] + row0[a + Channels + c] + row1[a + c] + row1[a + Channels + c] + 2) / 4);
        }
        if (pairs == 0)
            for (size_t c = 0; c < Channels; ++c)
                *out++ = static_cast<uint8_t>((2 * row0[c] + 2 * row1[c] + 2) / 4);
    }
}

int LevelCount(const Texture& texture) {
    if (!texture.linearFilter) return 1;
    int levels = 1;
    for (int size = std::max(texture.width, texture.height); size > 1; size /= 2) ++levels;
    return levels;
}

// Fills the bound texture, whose storage (glTexStorage2D) was made for this
// texture's size, format and level count.
void Upload(const Texture& texture, bool newStorage) {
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
    const GLenum internalFormat = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    const int levels = LevelCount(texture);
    if (newStorage) {
        // Storage of every level at once: the driver allocates it once instead
        // of guessing from level 0 and copying when the smaller levels come.
        glTexStorage2D(GL_TEXTURE_2D, levels, internalFormat, texture.width, texture.height);
        if (channels == 1) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.linearFilter ? GL_LINEAR : GL_NEAREST);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, format, GL_UNSIGNED_BYTE, pixels);
    // The smaller levels are made here rather than with glGenerateMipmap:
    // Mesa's software rasteriser makes those by drawing into the texture,
    // and then every frame that samples it stops to finish all drawing so
    // far (about a third of a level-90 frame).
    std::vector<uint8_t> level, next;
    int w = texture.width, h = texture.height;
    for (int index = 1; index < levels; ++index) {
        const uint8_t* above = index == 1 ? pixels : level.data();
        channels == 1 ? HalfSize<1>(above, w, h, next) : HalfSize<4>(above, w, h, next);
        level.swap(next);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, format, GL_UNSIGNED_BYTE, level.data());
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
    Upload(white, true);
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
    const Entry::Shape shape{texture->width, texture->height, texture->format, texture->linearFilter, texture->repeat};
    // The storage is immutable: a texture of another shape gets a new GL texture.
    const bool newStorage = e.id == 0 || !(e.shape == shape);
    if (newStorage) {
        if (e.id != 0) glDeleteTextures(1, &e.id);
        glGenTextures(1, &e.id);
    }
    if (newStorage || e.version != texture->version) {
        glBindTexture(GL_TEXTURE_2D, e.id);
        Upload(*texture, newStorage);
        e.version = texture->version;
        e.shape = shape;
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
