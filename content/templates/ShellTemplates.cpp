#include "content/templates/ShellTemplates.h"

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/hazards/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/TileTemp.h"
#include "game/player/DoorTemp.h"

namespace content {

using engine::GameObject;
using engine::Templates;

namespace {

// Wall segments are 4 units long along local x, standing on y = 0.
constexpr float kWallLength = 4.f;

struct WallLook {
    float height;
    float thickness;
};
constexpr WallLook kOutside{3.0f, 0.5f};
constexpr WallLook kInside{2.4f, 0.35f};

void SolidWall(GameObject& root, WallLook look, bool cameraMount) {
    root.SetTag("BlockWall");
    AddBox(root, kWallLayer, {kWallLength, look.height, look.thickness}, {0, look.height / 2, 0});
    auto& wall = *root.AddComponent<game::WallTemp>();
    wall.myRenderer = AddPart(root, "Wall", Shape::Box, {kWallLength, look.height, look.thickness},
                              {0, look.height / 2, 0}, "Design_Meadow");
    AddPart(root, "Cap", Shape::Box, {kWallLength + 0.04f, 0.12f, look.thickness + 0.08f}, {0, look.height + 0.06f, 0},
            "Prop_Dark");
    if (cameraMount) {
        AddPart(root, "Bracket", Shape::Box, {0.3f, 0.3f, look.thickness + 0.5f}, {0, look.height - 0.4f, 0},
                "Prop_Metal");
        wall._securityCameraPlace = &AddPoint(root, "CameraPlace", {0, look.height - 0.4f, 0}).transform();
    }
}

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
    const float paneHeight = look.height - sill - lintel;
    AddBox(root, kWallLayer, {kWallLength, sill, look.thickness}, {0, sill / 2, 0});
    for (float x : {-kWallLength / 2 + 0.15f, kWallLength / 2 - 0.15f})
        AddPart(root, "Post", Shape::Box, {0.3f, paneHeight, look.thickness}, {x, sill + paneHeight / 2, 0}, "Prop_Dark");
    GameObject& pane = AddPoint(root, "GlassPane", {0, sill + paneHeight / 2, 0});
    pane.SetTag("Glass");
    AddBox(pane, kGlassLayer, {kWallLength, paneHeight, look.thickness}, {0, 0, 0});
    AddPart(pane, "Pane", Shape::Box, {kWallLength - 0.6f, paneHeight, 0.12f}, {0, 0, 0}, "Glass");
    wall.destroyAbleObject = &pane;
}

std::shared_ptr<engine::AnimationClip> Clip(const char* name, const char* path, engine::AnimationClip::Property property,
                                          glm::vec4 from, glm::vec4 to, float duration,
                                          engine::AnimationClip::WrapMode wrap = engine::AnimationClip::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    clip->AddTrack(path, property, engine::AnimationClip::Blend::Absolute, engine::AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, from)
        .AddKey(duration, to);
    return clip;
}

void Door(GameObject& root, bool pipe) {
    using Property = engine::AnimationClip::Property;
    auto& door = *root.AddComponent<game::DoorTemp>();
    root.SetLayer(kDoorLayer);
    // Frame posts at both ends of the 4-unit slot; the opening between them is 2.8 wide.
    for (float x : {-1.7f, 1.7f}) {
        door.myRenderers.push_back(AddPart(root, "Post", Shape::Box, {0.6f, 3.0f, 0.6f}, {x, 1.5f, 0}, "Design_Meadow"));
        GameObject& post = AddPoint(root, "PostVolume", {x, 0, 0});
        AddBox(post, kWallLayer, {0.6f, 3.0f, 0.6f}, {0, 1.5f, 0});
    }
    door.myRenderers.push_back(AddPart(root, "Lintel", Shape::Box, {4.0f, 0.5f, 0.6f}, {0, 2.75f, 0}, "Design_Meadow"));
    door.DoorRenderer = door.myRenderers.back();

    // The wall door: a panel that sinks into the floor to open.
    GameObject& panel = AddPoint(root, "DoorPanel", {0, 1.25f, 0});
    AddBox(panel, kWallLayer, {2.8f, 2.5f, 0.3f}, {0, 0, 0});
    AddPart(panel, "Panel", Shape::Box, {2.8f, 2.5f, 0.2f}, {0, 0, 0}, pipe ? "Prop_Metal" : "Prop_Wood");
    AddPart(panel, "Stripe", Shape::Box, {2.8f, 0.2f, 0.22f}, {0, -0.6f, 0}, "Prop_Hazard");
    door._doorAnimation = root.AddComponent<engine::Animation>();
    door._doorAnimation->SetPlayAutomatically(false);
    door._doorAnimation->AddClip(Clip("Door Start", "DoorPanel", Property::Position, {0, 1.25f, 0, 0}, {0, -1.3f, 0, 0}, 0.6f));
    door._doorAnimation->AddClip(Clip("Door End", "DoorPanel", Property::Position, {0, -1.3f, 0, 0}, {0, 1.25f, 0, 0}, 0.6f));

    GameObject& placement = AddPoint(root, "PlayerPlacement", {0, 0, -2.0f});
    door._PlayerPlacement = &placement.transform();

    // The spawn pad; its default clip takes it away.
    GameObject& pad = AddPoint(placement, "Shot_Place", {0, 0, 0});
    AddPart(pad, "Pad", Shape::Cylinder, {1.6f, 0.08f, 1.6f}, {0, 0.04f, 0}, "Prop_Hazard");
    AddPart(pad, "PadCore", Shape::Cylinder, {1.1f, 0.1f, 1.1f}, {0, 0.06f, 0}, "Prop_Dark");
    door.Shot_Place = &pad;
    door.Shot_Place_Anim = pad.AddComponent<engine::Animation>();
    door.Shot_Place_Anim->SetPlayAutomatically(false);
    door.Shot_Place_Anim->AddClip(Clip("PadAway", "", Property::Scale, {1, 1, 1, 0}, {0, 0, 0, 0}, 0.4f));
    door.Shot_Place_Anim->SetDefaultClip("PadAway");
    pad.SetActive(false);

    // The pipe door: a lid over the pipe's opening that shrinks away.
    GameObject& pipeDoor = AddPoint(placement, "Pipe", {0, 0, 0});
    AddPart(pipeDoor, "PipeRing", Shape::Cylinder, {1.4f, 0.3f, 1.4f}, {0, 0.15f, 0}, "Prop_Metal");
    AddPart(pipeDoor, "PipeHole", Shape::Cylinder, {1.0f, 0.32f, 1.0f}, {0, 0.16f, 0}, "Prop_Dark");
    GameObject& lid = AddPoint(pipeDoor, "PipeLid", {0, 0.34f, 0});
    AddPart(lid, "Lid", Shape::Cylinder, {1.05f, 0.05f, 1.05f}, {0, 0, 0}, pipe ? "Prop_Hazard" : "Prop_Metal");
    door.Pipe_Place_Anim = pipeDoor.AddComponent<engine::Animation>();
    door.Pipe_Place_Anim->SetPlayAutomatically(false);
    door.Pipe_Place_Anim->AddClip(Clip("DoorOpen", "PipeLid", Property::Scale, {1, 1, 1, 0}, {0, 1, 0, 0}, 0.35f));
    door.Pipe_Place_Anim->AddClip(Clip("DoorClose", "PipeLid", Property::Scale, {0, 1, 0, 0}, {1, 1, 1, 0}, 0.35f));

    // Catches the shot at the finish; its centre is moved to the placement point at run time.
    door.myWinVolume = AddBox(root, kDoorLayer, {2.4f, 3.f, 2.4f}, {0, 1.5f, -2.0f}, true);

    GameObject& arrow = AddPoint(root, "Arrow", {0, 3.6f, 0});
    AddPart(arrow, "ArrowHead", Shape::Cone, {0.8f, 0.8f, 0.8f}, {0, 0, 0}, "Prop_Hazard",
            glm::angleAxis(glm::radians(180.f), glm::vec3(1, 0, 0)));
    door.Arrow_Anim = arrow.AddComponent<engine::Animation>();
    door.Arrow_Anim->AddClip(Clip("ArrowBounce", "", Property::Position, {0, 3.6f, 0, 0}, {0, 4.1f, 0, 0}, 0.5f,
                                  engine::AnimationClip::WrapMode::PingPong));
    door.Arrow_Anim->SetDefaultClip("ArrowBounce");
    arrow.SetActive(false);

    door.openStageDoorSFX = engine::AudioClips::Get("Door_Open");
    door.openVentSFX = engine::AudioClips::Get("Vent_Open");
    door.closeVentSFX = engine::AudioClips::Get("Vent_Close");
}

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
            AddPart(root, "CrateTop", Shape::Box, {1.0f, 1.0f, 1.0f}, {0.3f, 2.1f, -0.2f}, "Prop_Wood");
            break;
    }
}

}  // namespace

void RegisterShellTemplates() {
    Templates::Register("Tile_Floor", [](GameObject& root) {
        root.AddComponent<game::TileTemp>()->myRenderer =
            AddPart(root, "Tile", Shape::Box, {1.94f, 0.1f, 1.94f}, {0, -0.05f, 0}, "Design_Meadow");
    });
    Templates::Register("DownGround", [](GameObject& root) {
        // Unit footprint of 2 x 2: the record scales it by (tiles x, 200, tiles z).
        auto* ground = root.AddComponent<game::DownGroundTemp>();
        ground->myRenderer = AddPart(root, "Ground", Shape::Box, {2.f, 0.001f, 2.f}, {0, -0.0005f, 0}, "Design_Meadow");
        // The volume reaches 4 units above the floor once scaled by 200: scenery
        // standing on the stage overlaps it. It only answers queries.
        ground->boxVolume = AddBox(root, kGroundLayer, {2.f, 0.02f, 2.f}, {0, 0.0105f, 0}, true);
        GameObject& floor = AddPoint(root, "Floor", {0, 0, 0});
        AddBox(floor, kGroundLayer, {2.f, 0.001f, 2.f}, {0, -0.0005f, 0});
    });
    Templates::Register("Wall_Outside", [](GameObject& r) { SolidWall(r, kOutside, false); });
    Templates::Register("Wall_Outside_Camera", [](GameObject& r) { SolidWall(r, kOutside, true); });
    Templates::Register("Wall_Outside_Glass", [](GameObject& r) { GlassWall(r, kOutside); });
    Templates::Register("Wall_Inside", [](GameObject& r) { SolidWall(r, kInside, false); });
    Templates::Register("Wall_Inside_Camera", [](GameObject& r) { SolidWall(r, kInside, true); });
    Templates::Register("Wall_Inside_Glass", [](GameObject& r) { GlassWall(r, kInside); });
    Templates::Register("Door_Wall", [](GameObject& r) { Door(r, false); });
    Templates::Register("Door_Pipe", [](GameObject& r) { Door(r, true); });
    Templates::Register("Background_Rock", [](GameObject& r) { Scenery(r, 0); });
    Templates::Register("Background_Tree", [](GameObject& r) { Scenery(r, 1); });
    Templates::Register("Background_Crate", [](GameObject& r) { Scenery(r, 2); });
    Templates::Register("Fog_Plane", [](GameObject& root) {
        AddPart(root, "Fog", Shape::Box, {600.f, 0.01f, 600.f}, {0, 0, 0}, "Fog");
    });
}

}  // namespace content
