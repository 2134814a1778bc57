#include "content/templates/DoorTemplates.h"

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/player/DoorTemp.h"

namespace content {

using engine::GameObject;

namespace {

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
        post.SetTag("BlockWall");
        AddBox(post, kWallLayer, {0.6f, 3.0f, 0.6f}, {0, 1.5f, 0});
    }
    door.myRenderers.push_back(AddPart(root, "Lintel", Shape::Box, {4.0f, 0.5f, 0.6f}, {0, 2.75f, 0}, "Design_Meadow"));
    door.DoorRenderer = door.myRenderers.back();

    // The wall door: a panel that sinks into the floor to open. Closed, it
    // ends enemy shots as a wall does; sunk, it is below their flight.
    GameObject& panel = AddPoint(root, "DoorPanel", {0, 1.25f, 0});
    panel.SetTag("BlockWall");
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

    // Catches the shot at the finish; its centre is moved to the placement
    // point, 3 units out, at run time. It spans the slot and reaches back to
    // a shot's radius from the door's plane: a shot that leaves through the
    // opening at any angle is caught as it comes out, and cannot fly on past
    // the pad out of the level, while one inside, against a post, is not
    // caught where its way to the pad runs into that post.
    door.myWinVolume = AddBox(root, kDoorLayer, {4.f, 3.f, 5.4f}, {0, 1.5f, -2.0f}, true);

    // The arrow's holder is what the door places (over the pad at the finish);
    // the head bounces above it.
    GameObject& arrow = AddPoint(root, "Arrow", {0, 0, 0});
    AddPart(arrow, "ArrowHead", Shape::Cone, {0.8f, 0.8f, 0.8f}, {0, 3.6f, 0}, "Prop_Hazard",
            glm::angleAxis(glm::radians(180.f), glm::vec3(1, 0, 0)));
    door.Arrow_Anim = arrow.AddComponent<engine::Animation>();
    door.Arrow_Anim->AddClip(Clip("ArrowBounce", "ArrowHead", Property::Position, {0, 3.6f, 0, 0}, {0, 4.1f, 0, 0},
                                  0.5f, engine::AnimationClip::WrapMode::PingPong));
    door.Arrow_Anim->SetDefaultClip("ArrowBounce");
    arrow.SetActive(false);

    door.openStageDoorSFX = engine::AudioClips::Get("Door_Open");
    door.openVentSFX = engine::AudioClips::Get("Vent_Open");
    door.closeVentSFX = engine::AudioClips::Get("Vent_Close");
}

}  // namespace

void RegisterDoorTemplates() {
    engine::Templates::Register("Door_Wall", [](GameObject& r) { Door(r, false); });
    engine::Templates::Register("Door_Pipe", [](GameObject& r) { Door(r, true); });
}

}  // namespace content
