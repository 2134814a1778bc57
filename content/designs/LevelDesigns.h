#pragma once
// The authored level designs: the look, music and cast of each run of ten levels.
#include <vector>

#include "game/generator/LevelDesign.h"

namespace content {

// In the order levels cycle through them: levels 1-10 use the first.
std::vector<game::LevelDesign> LevelDesigns();

}  // namespace content
