#pragma once
// The skins' icons, painted from their looks into one atlas of the game's own.
#include <string>
#include <vector>

#include "content/economy/Skins.h"

namespace content {

// Paints and registers one sprite per look, named "skin_<name>"; once per run.
// Returns the sprite names in the order of the looks.
const std::vector<std::string>& SkinIconNames(const std::vector<std::pair<std::string, SkinLook>>& looks);

}  // namespace content
