/*
 * Checks that a frame exists, then has stb_image_write encode it.
 */
#include "app/PngFile.h"

#include <stb_image_write.h>

#include "engine/render/Texture.h"

namespace app {

bool WritePng(const std::string& path, const engine::Texture& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "there is no frame to write (nothing was drawn)";
        return false;
    }
    // Four bytes a pixel without padding between rows: a width of 540 gives a stride of 2160.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace app
