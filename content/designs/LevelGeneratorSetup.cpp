/*
 * Hands a level generator its authored designs and sprite names; the first design, which must
 * exist, also becomes the ad design.
 */
#include "content/designs/LevelGeneratorSetup.h"

#include "content/designs/LevelDesigns.h"
#include "game/generator/LevelGenerator.h"

namespace content {

void SetUpLevelGenerator(game::LevelGenerator& generator) {
    generator.levelDesigns = LevelDesigns();
    generator.Ad_Level_Design = generator.levelDesigns.front();
    generator.Life_sprite = "life";
    generator.Coin_sprite = "coin";
}

}  // namespace content
