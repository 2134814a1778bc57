/*
 * Fills in the list of level designs, each a set of template, material and clip names with its fog
 * colours. A design begins as the value Common() returns, sets its own fields and is moved into
 * the list, which keeps the order meadow, desert, night, ice. Only names are stored and nothing is
 * looked up here, so a misspelt one compiles and passes through unnoticed.
 */
#include "content/designs/LevelDesigns.h"

namespace content {

namespace {

// What every design shares; each design then sets its look and its mix.
game::LevelDesign Common() {
    // Returned by value, so a design can replace a shared field, as the ice one does with
    // fogTemplate, without touching the others.
    game::LevelDesign d;
    d.tileFloor_Template = "Tile_Floor";
    d.downGround_Template = "DownGround";
    d.doorsTemplates = {"Door_Wall", "Door_Pipe"};
    d.securityCamera_Templates = {"SecurityCamera"};
    d.alarm_Templates = {"Alarm_Lamp"};
    d.hostage_Templates = {"Hostage_Cage"};
    d.hidingSpot_Templates = {"HidingSpot"};
    d.explodingObjects_Templates = {"Barrel_Explosive"};
    d.fogTemplate = "Fog_Plane";
    return d;
}

}  // namespace

std::vector<game::LevelDesign> LevelDesigns() {
    std::vector<game::LevelDesign> designs;

    // Green fields: mostly plain walls, the gentlest enemy order.
    game::LevelDesign meadow = Common();
    meadow.levelDesignMat = "Design_Meadow";
    meadow.Sky_And_Fog_Color = {0.53f, 0.81f, 0.92f, 1.f};
    meadow.Dark_Fog_Color = {0.18f, 0.34f, 0.27f, 1.f};
    // Each design shares one track with the next, and the last comes back round to Music_1.
    meadow.musicClips = {"Music_1", "Music_2"};
    // All four designs list the same four enemies; only the order differs, so take care to keep it
    // when editing.
    meadow.enemyCreatures_Templates = {"Enemy_Guard", "Enemy_Scout", "Enemy_Heavy", "Enemy_Sniper"};
    // A name may stand more than once to raise its share: the plain wall fills two of the four
    // places here, half of an even draw.
    meadow.outsideWalls_Templates = {"Wall_Outside", "Wall_Outside", "Wall_Outside_Camera", "Wall_Outside_Glass"};
    meadow.insideWalls_Templates = {"Wall_Inside", "Wall_Inside", "Wall_Inside_Camera", "Wall_Inside_Glass"};
    meadow.backgrounds_Templates = {"Background_Tree", "Background_Tree", "Background_Rock"};
    // The design is moved from here and must not be read afterwards.
    designs.push_back(std::move(meadow));

    // Sand and sun: heavies early, more cameras on the walls.
    game::LevelDesign desert = Common();
    desert.levelDesignMat = "Design_Desert";
    desert.Sky_And_Fog_Color = {0.96f, 0.80f, 0.56f, 1.f};
    desert.Dark_Fog_Color = {0.55f, 0.33f, 0.18f, 1.f};
    desert.musicClips = {"Music_2", "Music_3"};
    desert.enemyCreatures_Templates = {"Enemy_Guard", "Enemy_Heavy", "Enemy_Scout", "Enemy_Sniper"};
    desert.outsideWalls_Templates = {"Wall_Outside", "Wall_Outside_Camera", "Wall_Outside_Glass"};
    desert.insideWalls_Templates = {"Wall_Inside", "Wall_Inside_Camera", "Wall_Inside_Camera"};
    desert.backgrounds_Templates = {"Background_Rock", "Background_Crate"};
    designs.push_back(std::move(desert));

    // Dark compound: scouts lead, snipers before heavies, much glass.
    game::LevelDesign night = Common();
    night.levelDesignMat = "Design_Night";
    night.Sky_And_Fog_Color = {0.09f, 0.11f, 0.24f, 1.f};
    night.Dark_Fog_Color = {0.02f, 0.03f, 0.08f, 1.f};
    night.musicClips = {"Music_3", "Music_4"};
    night.enemyCreatures_Templates = {"Enemy_Scout", "Enemy_Guard", "Enemy_Sniper", "Enemy_Heavy"};
    // Glass takes two of the four places outside, against one of four in the meadow.
    night.outsideWalls_Templates = {"Wall_Outside", "Wall_Outside_Camera", "Wall_Outside_Glass", "Wall_Outside_Glass"};
    night.insideWalls_Templates = {"Wall_Inside", "Wall_Inside_Glass", "Wall_Inside_Camera"};
    night.backgrounds_Templates = {"Background_Crate", "Background_Tree"};
    designs.push_back(std::move(night));

    // Frozen base: snipers second, glass walls that shatter.
    game::LevelDesign ice = Common();
    ice.levelDesignMat = "Design_Ice";
    ice.Sky_And_Fog_Color = {0.80f, 0.92f, 0.98f, 1.f};
    ice.Dark_Fog_Color = {0.33f, 0.48f, 0.62f, 1.f};
    ice.musicClips = {"Music_4", "Music_1"};
    ice.enemyCreatures_Templates = {"Enemy_Guard", "Enemy_Sniper", "Enemy_Scout", "Enemy_Heavy"};
    ice.outsideWalls_Templates = {"Wall_Outside", "Wall_Outside_Glass", "Wall_Outside_Camera"};
    ice.insideWalls_Templates = {"Wall_Inside", "Wall_Inside", "Wall_Inside_Glass", "Wall_Inside_Camera"};
    ice.backgrounds_Templates = {"Background_Rock", "Background_Rock", "Background_Crate"};
    // The base stands in open water.
    ice.fogTemplate = "Water_Plane";
    designs.push_back(std::move(ice));

    return designs;
}

}  // namespace content
