#pragma once
// A top-down picture of a level record for the designer: +z points up, one
// colour per kind of object (the colours are listed in levelgen --help).
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "game/levels/LevelData.h"

namespace levelgen {

class LevelPicture {
public:
    // Reads wall templates' WallTemp to tell glass walls apart, so the
    // templates must be registered.
    static engine::Texture Draw(const game::LevelData& level, float pixelsPerUnit = 14.f);
    // On failure returns false with a message in `error`.
    static bool WritePng(const engine::Texture& picture, const std::filesystem::path& path, std::string& error);
};

}  // namespace levelgen
