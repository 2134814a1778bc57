#pragma once
// GPU copies of engine::Texture, uploaded on first use and again when the
// texture's version, size, format or sampling changes. Keyed by the texture's address: a copy
// not used for a while is released, so a texture freed by its owner does not
// hold GPU memory for long. Needs the GL context current.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine::gl {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name of the texture's copy; a white 1x1 texture for null or
    // empty textures.
    unsigned Get(const Texture* texture);
    unsigned white() const { return white_; }
    // Releases copies unused for many frames; call once per frame.
    void EndFrame();

private:
    struct Entry {
        // What the GL texture's storage and sampling were made for.
        struct Shape {
            int width = 0, height = 0;
            Texture::Format format{};
            bool linearFilter = false, repeat = false;
            bool operator==(const Shape&) const = default;
        };
        unsigned id = 0;
        uint32_t version = 0;
        Shape shape;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine::gl
