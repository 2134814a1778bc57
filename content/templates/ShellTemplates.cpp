/*
 * Registers, under string names, the builders that turn an empty root object into a tile, a ground
 * body, a wall, a piece of scenery or a far plane. A wall or ground builder adds colliders and
 * visible parts separately, then points the fields of a game component at the parts it will need
 * later. Outer and inner walls go through the same two functions and differ only in the
 * cross-section passed in. Floor level is y = 0 in the root's space: walls rise from it, while the
 * tile and ground tops lie flush with it.
 */
#include "content/templates/ShellTemplates.h"

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "content/templates/PropTemplates.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/TileTemp.h"
#include "game/visuals/ShaderScrollController.h"

namespace content {

using engine::GameObject;
using engine::Templates;

namespace {

// Wall segments are 4 units long along local x, standing on y = 0.
constexpr float kWallLength = 4.f;

// The cross-section of a wall, in units; the length is the shared kWallLength.
struct WallLook {
    float height;
    float thickness;
};
constexpr WallLook kOutside{3.0f, 0.5f};
constexpr WallLook kInside{2.4f, 0.35f};

// The collider and the visible box take the same size and centre, so a change to one must be made
// to the other. Centring at half the height puts the base on y = 0.
void SolidWall(GameObject& root, WallLook look, bool cameraMount) {
    root.SetTag("BlockWall");
    AddBox(root, kWallLayer, {kWallLength, look.height, look.thickness}, {0, look.height / 2, 0});
    auto& wall = *root.AddComponent<game::WallTemp>();
    wall.myRenderer = AddPart(root, "Wall", Shape::Box, {kWallLength, look.height, look.thickness},
                              {0, look.height / 2, 0}, "Design_Meadow");
    // The cap starts exactly where the wall ends: for a 3.0 high wall its centre is 3.06 and it
    // fills 3.0 to 3.12. It overhangs each face by 0.04 and each end by 0.02.
    AddPart(root, "Cap", Shape::Box, {kWallLength + 0.04f, 0.12f, look.thickness + 0.08f}, {0, look.height + 0.06f, 0},
            "Prop_Dark");
    if (cameraMount) {
        // The bracket sticks out 0.25 beyond both faces, centred 0.4 below the wall's top: at 2.6
        // on an outer wall, 2.0 on an inner one.
        AddPart(root, "Bracket", Shape::Box, {0.3f, 0.3f, look.thickness + 0.5f}, {0, look.height - 0.4f, 0},
                "Prop_Metal");
        // Set only on walls with a mount; the others leave the field at its default. The point
        // shares the bracket's centre, so both have to move together.
        wall._securityCameraPlace = &AddPoint(root, "CameraPlace", {0, look.height - 0.4f, 0}).transform();
    }
}

// Stacks three bands, sill, pane and lintel, and gives the pane its own object and collider so it
// can be removed without touching the rest of the wall.
void GlassWall(GameObject& root, WallLook look) {
    root.SetTag("BlockWall");
    auto& wall = *root.AddComponent<game::WallTemp>();
    wall.HaveGlass = true;
    const float sill = 0.6f;
    const float lintel = 0.4f;
    wall.myRenderer =
        AddPart(root, "Sill", Shape::Box, {kWallLength, sill, look.thickness}, {0, sill / 2, 0}, "Design_Meadow");
    AddPart(root, "Lintel", Shape::Box, {kWallLength, lintel, look.thickness}, {0, look.height - lintel / 2, 0},
            "Prop_Dark");
    // The pane takes what the other two bands leave: 3.0 - 0.6 - 0.4 = 2.0 on an outer wall, 1.4
    // on an inner one. A wall height of 1.0 or less would leave no room for glass.
    const float paneHeight = look.height - sill - lintel;
    // Only the sill is put on the wall layer. The opening above it is covered by the pane's
    // collider on the glass layer, which the shot's hit mask includes and its stop mask does not.
    AddBox(root, kWallLayer, {kWallLength, sill, look.thickness}, {0, sill / 2, 0});
    // Post centres at x = -1.85 and 1.85 with a width of 0.3 end flush with the wall's ends and
    // leave 3.4 between them, the width of the visible pane.
    for (float x : {-kWallLength / 2 + 0.15f, kWallLength / 2 - 0.15f})
        AddPart(root, "Post", Shape::Box, {0.3f, paneHeight, look.thickness}, {x, sill + paneHeight / 2, 0}, "Prop_Dark");
    GameObject& pane = AddPoint(root, "GlassPane", {0, sill + paneHeight / 2, 0});
    pane.SetTag("Glass");
    // The collider spans the full 4 units and the wall's full thickness, so it is larger than the
    // thin glass drawn inside it.
    AddBox(pane, kGlassLayer, {kWallLength, paneHeight, look.thickness}, {0, 0, 0});
    AddPart(pane, "Pane", Shape::Box, {kWallLength - 0.6f, paneHeight, 0.12f}, {0, 0, 0}, "Glass");
    // The shards below are parented to the root, not to the pane, so they survive when the pane is
    // switched off or destroyed.
    wall.destroyAbleObject = &pane;
    // The shards the pane breaks into: a grid over it, thrown off to either side.
    constexpr int kColumns = 4;
    constexpr int kRows = 2;
    // Each cell is 3.4 / 4 = 0.85 wide. Column centres fall at -1.275, -0.425, 0.425 and 1.275; on
    // an outer wall the two rows sit at heights 1.1 and 2.1.
    const float shardWidth = (kWallLength - 0.6f) / kColumns;
    const float shardHeight = paneHeight / kRows;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const float x = -((kWallLength - 0.6f) / 2) + shardWidth * (static_cast<float>(c) + 0.5f);
            const float y = sill + shardHeight * (static_cast<float>(r) + 0.5f);
            // Neighbouring shards alternate like a chessboard, half flying toward +z and half
            // toward -z. The launch also spreads them outward by their own x: shard (0, 0) leaves
            // at (-0.765, 1.5, 2.5).
            const float side = (c + r) % 2 == 0 ? 1.f : -1.f;
            wall.destroyedParticles.push_back(AddDebris(root, "GlassShard", {shardWidth * 0.8f, shardHeight * 0.8f, 0.06f},
                                                        {x, y, 0}, "Glass_Shard",
                                                        {x * 0.6f, 1.5f + static_cast<float>(r), side * 2.5f}));
        }
    }
    wall.glassBreakSFX = {engine::AudioClips::Get("Glass_Break_1"), engine::AudioClips::Get("Glass_Break_2")};
}

// The collider is the same 2.5 by 3 by 2.5 box for each kind, whatever its parts look like. Any
// kind other than 0 or 1 builds the crates.
void Scenery(GameObject& root, int kind) {
    root.SetTag("Background");
    AddBox(root, kBackgroundLayer, {2.5f, 3.f, 2.5f}, {0, 1.5f, 0});
    switch (kind) {
        case 0:
            AddPart(root, "Rock", Shape::Sphere, {3.2f, 1.8f, 2.6f}, {0, 0.5f, 0}, "Prop_Rock");
            AddPart(root, "Pebble", Shape::Sphere, {1.4f, 0.9f, 1.2f}, {1.8f, 0.2f, 0.6f}, "Prop_Rock");
            break;
        case 1:
            AddPart(root, "Trunk", Shape::Cylinder, {0.5f, 2.0f, 0.5f}, {0, 1.0f, 0}, "Prop_Wood");
            AddPart(root, "Crown", Shape::Cone, {2.6f, 3.2f, 2.6f}, {0, 3.4f, 0}, "Prop_Leaf");
            AddPart(root, "CrownTop", Shape::Cone, {1.8f, 2.2f, 1.8f}, {0, 4.6f, 0}, "Prop_Leaf");
            break;
        default:
            AddPart(root, "Crate", Shape::Box, {1.6f, 1.6f, 1.6f}, {0, 0.8f, 0}, "Prop_Wood");
            // The upper crate rests on the lower one: 2.1 less half its height is 1.6, the lower
            // crate's top.
            AddPart(root, "CrateTop", Shape::Box, {1.0f, 1.0f, 1.0f}, {0.3f, 2.1f, -0.2f}, "Prop_Wood");
            break;
    }
}

}  // namespace

void RegisterShellTemplates() {
    Templates::Register("Tile_Floor", [](GameObject& root) {
        // A tile is slightly smaller than its 2 by 2 cell, which leaves a 0.06 seam between
        // neighbours.
        root.AddComponent<game::TileTemp>()->myRenderer =
            AddPart(root, "Tile", Shape::Box, {1.94f, 0.1f, 1.94f}, {0, -0.05f, 0}, "Design_Meadow");
    });
    Templates::Register("DownGround", [](GameObject& root) {
        // Unit footprint of 2 x 2: the record scales it by (tiles x, 200, tiles z).
        auto* ground = root.AddComponent<game::DownGroundTemp>();
        // After the scale of 200 the slab is 0.2 thick and its centre lies at -0.1, which brings
        // the top to exactly 0.
        ground->myRenderer = AddPart(root, "Ground", Shape::Box, {2.f, 0.001f, 2.f}, {0, -0.0005f, 0}, "Design_Meadow");
        // The volume reaches 4 units above the floor once scaled by 200: scenery
        // standing on the stage overlaps it. It only answers queries.
        ground->boxVolume = AddBox(root, kGroundLayer, {2.f, 0.02f, 2.f}, {0, 0.0105f, 0}, true);
        // The solid floor is a child of its own, apart from the query volume on the root. Scaled
        // by 200 it fills -0.2 to 0 while the volume begins at 0.1, so the two never overlap.
        GameObject& floor = AddPoint(root, "Floor", {0, 0, 0});
        AddBox(floor, kGroundLayer, {2.f, 0.001f, 2.f}, {0, -0.0005f, 0});
    });
    Templates::Register("Wall_Outside", [](GameObject& r) { SolidWall(r, kOutside, false); });
    Templates::Register("Wall_Outside_Camera", [](GameObject& r) { SolidWall(r, kOutside, true); });
    Templates::Register("Wall_Outside_Glass", [](GameObject& r) { GlassWall(r, kOutside); });
    Templates::Register("Wall_Inside", [](GameObject& r) { SolidWall(r, kInside, false); });
    Templates::Register("Wall_Inside_Camera", [](GameObject& r) { SolidWall(r, kInside, true); });
    Templates::Register("Wall_Inside_Glass", [](GameObject& r) { GlassWall(r, kInside); });
    Templates::Register("Background_Rock", [](GameObject& r) { Scenery(r, 0); });
    Templates::Register("Background_Tree", [](GameObject& r) { Scenery(r, 1); });
    Templates::Register("Background_Crate", [](GameObject& r) { Scenery(r, 2); });
    // The planes far under the stages are drawn with the sky: only the sky is behind them.
    Templates::Register("Fog_Plane", [](GameObject& root) {
        AddPart(root, "Fog", Shape::Box, {600.f, 0.01f, 600.f}, {0, 0, 0}, "Fog")->drawnWithSky = true;
    });
    // Open water round the stages, its ripples drifting and its foam breathing.
    Templates::Register("Water_Plane", [](GameObject& root) {
        engine::MeshRenderer* water = AddPart(root, "Water", Shape::Box, {600.f, 0.01f, 600.f}, {0, 0, 0}, "Water");
        water->drawnWithSky = true;
        // The controller goes on the same object as the water's renderer, not on the template's
        // root.
        auto* scroll = water->gameObject().AddComponent<game::ShaderScrollController>();
        scroll->scrollSpeed = {0.05f, 0.02f};
        scroll->WaveValue = 0.4f;
        scroll->waveSpeed = 1.5f;
    });
}

}  // namespace content
