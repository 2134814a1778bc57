#pragma once
// Writes a frame read back from the backend as a PNG file.
#include <string>

namespace engine {
struct Texture;
}

namespace app {

// The texture's rows are top first. Returns false and sets `error` when the
// texture is empty or the file cannot be written.
bool WritePng(const std::string& path, const engine::Texture& image, std::string& error);

}  // namespace app
