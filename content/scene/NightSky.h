#pragma once
// The sky material of the game: the gradient that the level's design
// colours, two layers of stars and a moon.
#include <memory>

#include "engine/render/Material.h"

namespace content {

std::shared_ptr<engine::Material> NightSkyMaterial();

}  // namespace content
