#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Texture.h"

namespace engine::gl {
namespace {
constexpr uint64_t kUnusedFrames = 300;

void Upload(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format == Texture::Format::Coverage) {
#ifdef __EMSCRIPTEN__
        // WebGL has no texture swizzle: the coverage goes up as the alpha of white.
        std::vector<unsigned char> rgba(texture.pixels.size() * 4, 255);
        for (size_t i = 0; i < texture.pixels.size(); ++i) rgba[i * 4 + 3] = texture.pixels[i];
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
#else
        // One channel on the GPU, read back as white with that channel as alpha.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    }
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.linearFilter) {
        glGenerateMipmap(GL_TEXTURE_2D);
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
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() <
            static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * texture->BytesPerPixel())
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
