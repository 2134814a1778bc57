#pragma once
// The shared materials of the game: one per level design for the stage
// shell, and the fixed colours of props, characters and effects.
namespace content {

void RegisterMaterials();

}  // namespace content
