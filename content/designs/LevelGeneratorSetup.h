#pragma once
// The authored values of the authoring tool's level generator.
namespace game {
class LevelGenerator;
}

namespace content {

// Gives `generator` the level designs, the gift sprites and the ad design.
void SetUpLevelGenerator(game::LevelGenerator& generator);

}  // namespace content
