#pragma once
// A texture as the game holds it: pixels in CPU memory, RGBA8 or one coverage
// byte a pixel, either held here or read in place from memory that outlives
// it (the mapped asset pack). Backends upload it on first use and again
// whenever `version` changes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    // Rgba: 4 bytes a pixel. Coverage: 1 byte a pixel, drawn as white with that
    // alpha (glyph atlases), a quarter of the memory here and on the GPU.
    enum class Format : uint8_t { Rgba, Coverage };

    std::string name;
    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    // Row-major, top row first, BytesPerPixel() bytes per pixel.
    std::vector<uint8_t> pixels;
    // Read-only pixels in the same layout kept elsewhere for the whole run
    // (a baked sheet in the asset pack), used in place of `pixels` when set,
    // so that no copy of them is held on the heap.
    std::span<const uint8_t> mapped;
    bool linearFilter = true;
    bool repeat = false;
    // Raise after changing the pixels so backends upload again.
    uint32_t version = 1;

    size_t BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    size_t ByteSize() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel(); }
    // The pixels to read: `mapped` when set, else `pixels`.
    std::span<const uint8_t> data() const { return mapped.empty() ? std::span<const uint8_t>(pixels) : mapped; }
    // Cleared pixels of a new size, held here.
    void Resize(int w, int h) {
        width = w;
        height = h;
        mapped = {};
        pixels.assign(ByteSize(), 0);
        ++version;
    }
    // An Rgba texture's pixel.
    uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
};

}  // namespace engine
