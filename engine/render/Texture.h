#pragma once
// A texture as the game holds it: RGBA8 pixels in CPU memory. Backends upload
// it on first use and again whenever `version` changes.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // Row-major, top row first, 4 bytes per pixel.
    std::vector<uint8_t> pixels;
    bool linearFilter = true;
    bool repeat = false;
    // Raise after changing the pixels so backends upload again.
    uint32_t version = 1;

    void Resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        ++version;
    }
    uint8_t* Pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
};

}  // namespace engine
