/*
 * Holds the builder functions for the level's props and registers them by template name. A builder
 * receives a root object, adds the game component that drives the prop, then hangs colliders,
 * drawn parts, effects and clips beneath the root and stores pointers to them in that component's
 * fields. Clips find their targets by child path, so the names given to children are part of the
 * wiring. Things that appear later, such as debris, the blast ring, lit lamps, floating text and
 * health bars, are built up front and start inactive or at scale zero. AddDebris, AddFloatingText
 * and AddHealthBar offer the same kind of assembly to other templates.
 */
#include "content/templates/PropTemplates.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "content/templates/Ragdoll.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationClips.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/CharacterRagdollManager.h"
#include "game/enemies/DestroyedParticles.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/HostageNPC.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/player/BarSystemTemp.h"
#include "game/player/CoinTemp.h"
#include "game/player/HideSpotTemp.h"
#include "game/player/Text3DTemp.h"

namespace content {

using engine::AnimationClip;
using engine::GameObject;
using engine::Templates;
using Property = AnimationClip::Property;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The same value serves as a scale key in a clip and, with w dropped, as a transform's local
// scale.
glm::vec4 Uniform(float s) { return {s, s, s, 1.f}; }
// Turns a layer number into its mask bit: layer 8 gives 256. Layers must stay below 31 to fit a
// positive int.
int Bit(int layer) { return 1 << layer; }

// Makes a clip that scales one object evenly on x, y and z. `path` leads from the object that
// holds the Animation to the target, and an empty path means that object itself. The keys are
// absolute and replace the target's scale, so a target should be an unscaled point with the sized
// part beneath it; animating a part directly would overwrite its dimensions.
std::shared_ptr<AnimationClip> ScaleClip(std::string name, std::string path, AnimationClip::WrapMode wrap,
                                         std::initializer_list<std::pair<float, float>> keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), wrap);
    auto& track = clip->AddTrack(std::move(path), Property::Scale, AnimationClip::Blend::Absolute,
                                 AnimationClip::Interpolation::Smooth);
    for (auto [time, scale] : keys) track.AddKey(time, Uniform(scale));
    return clip;
}

// The root carries the collider, the mount and the detection circle, while the housing, lens,
// light and beam hang under the head. Turning the head therefore swings the whole view and leaves
// the circle and the volume where they are.
void SecurityCamera(GameObject& root) {
    auto& camera = *root.AddComponent<game::SecurityCameraTemp>();
    AddBox(root, kObjectLayer, {0.45f, 0.45f, 1.f}, {0, -0.1f, 0.4f});
    // The mount is the one part put in this list, so a recolouring that goes through it leaves the
    // housing alone.
    camera.myRenderers.push_back(AddPart(root, "Mount", Shape::Box, {0.35f, 0.35f, 0.35f}, {0, 0, 0}, "Design_Meadow"));
    GameObject& head = AddPoint(root, "Head", {0, -0.1f, 0.25f});
    camera._cameraObj = &head;
    // A hazard-yellow housing, larger than its volume, that stands out from
    // walls and floors: it keeps its colour when the builder gives the mount
    // the level's.
    AddPart(head, "Body", Shape::Box, {0.7f, 0.6f, 1.1f}, {0, 0, 0.2f}, "Prop_Hazard");
    // A quarter turn about x lays the cylinder's axis along z, so the 0.14 is its depth. The
    // housing ends at z = 0.2 + 0.55 = 0.75 and the lens spans 0.71 to 0.85, so it sticks out of
    // the front.
    AddPart(head, "Lens", Shape::Cylinder, {0.42f, 0.14f, 0.42f}, {0, 0, 0.78f}, "Prop_Dark",
            glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)));
    GameObject& light = AddPoint(head, "Light", {0.2f, 0.2f, 0.78f});
    AddPart(light, "Bulb", Shape::Sphere, {0.1f, 0.1f, 0.1f}, {0, 0, 0}, "Alarm_On");
    // The light starts at scale zero, unlit to the eye, and the activation clip grows it. The
    // scale sits on the point and not on the bulb, which keeps its 0.1 size.
    light.transform().SetLocalScale(Uniform(0.f));
    // The beam: a cone from the lens along the head's view.
    camera._cameraFovRenderer = AddPart(head, "Beam", Shape::Cone, {1.8f, 4.6f, 1.8f}, {0, 0, 2.95f}, "Camera_Beam",
                                        glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0)));
    // The circle is a unit disc: its scale (the camera radius) is its diameter.
    GameObject& circle = AddPoint(root, "DetectionCircle", {0, 0, 0});
    // The point carries the radius as its scale, while the disc below it keeps its own thickness
    // and small lift off the floor.
    camera._radiusObject = &circle;
    camera._radiusRenderer = AddPart(circle, "Disc", Shape::Cylinder, {1.f, 0.02f, 1.f}, {0, 0.04f, 0}, "Camera_Circle");
    // Bits 8 and 13 give 256 + 8192 = 8448: shots and hostages count, enemies and walls do not.
    camera._effectedObjectLayers = Bit(kShotLayer) | Bit(kHostageLayer);
    camera.notDetectedColor = {1.f, 0.86f, 0.25f, 0.4f};
    camera.DetectedColor = {1.f, 0.12f, 0.1f, 0.5f};
    camera.DisActiveColor = {0.f, 0.f, 0.f, 0.f};
    camera._animation = root.AddComponent<engine::Animation>();
    // The Animation sits on the root, so the path has to name both steps down to the light. The
    // light overshoots to 1.4 and settles at 1, the size from which the closing clip starts.
    camera._animation->AddClip(ScaleClip("Active_Camera_Anim", "Head/Light", AnimationClip::WrapMode::Once,
                                         {{0.f, 0.f}, {0.35f, 1.4f}, {0.5f, 1.f}}));
    camera._animation->AddClip(
        ScaleClip("DisActive_Camera_Anim", "Head/Light", AnimationClip::WrapMode::Once, {{0.f, 1.f}, {0.3f, 0.f}}));
}

// The collider stands on the ground and reaches 2.8, just above the lamp's top at 2.55 + 0.2 =
// 2.75. The dark lamp is a fixed part, and being lit is shown by a second, slightly larger sphere
// around it.
void AlarmLamp(GameObject& root) {
    auto& alarm = *root.AddComponent<game::AlarmTemp>();
    AddBox(root, kObjectLayer, {0.5f, 2.8f, 0.5f}, {0, 1.4f, 0});
    AddPart(root, "Pole", Shape::Cylinder, {0.16f, 2.4f, 0.16f}, {0, 1.2f, 0}, "Prop_Metal");
    AddPart(root, "Base", Shape::Cylinder, {0.5f, 0.12f, 0.5f}, {0, 0.06f, 0}, "Prop_Dark");
    AddPart(root, "Lamp", Shape::Sphere, {0.5f, 0.4f, 0.5f}, {0, 2.55f, 0}, "Alarm_Off");
    // The lit shell grows over the dark lamp while the alarm sounds.
    GameObject& glow = AddPoint(root, "Glow", {0, 2.55f, 0});
    AddPart(glow, "Lit", Shape::Sphere, {0.56f, 0.46f, 0.56f}, {0, 0, 0}, "Alarm_On");
    // At scale zero the dark lamp shows. At scale 1 the lit shell, 0.56 wide against 0.5, hides it
    // completely.
    glow.transform().SetLocalScale(Uniform(0.f));
    alarm.Alarm_Anim = root.AddComponent<engine::Animation>();
    // The first and last keys are equal, so the pulse repeats every 0.6 seconds without a jump.
    alarm.Alarm_Anim->AddClip(ScaleClip("Alarm_Active_Loop", "Glow", AnimationClip::WrapMode::Loop,
                                        {{0.f, 1.f}, {0.3f, 1.3f}, {0.6f, 1.f}}));
    alarm.Alarm_Anim->AddClip(
        ScaleClip("Alarm_DisActive", "Glow", AnimationClip::WrapMode::Once, {{0.f, 1.f}, {0.2f, 0.f}}));
}

// Builds the hostage's state machine on the first call and returns the same const controller to
// later callers. It holds the states and clips; the parameters Run and JumpHole are what game code
// sets to move between them. Their names must match the strings used there and in the transitions
// below.
std::shared_ptr<const engine::AnimatorController> HostageController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using Mode = engine::AnimatorController::Condition::Mode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Run", engine::AnimatorController::ParameterType::Bool);
        c->AddParameter("JumpHole", engine::AnimatorController::ParameterType::Bool);
        auto idle = std::make_shared<AnimationClip>("Idle", AnimationClip::WrapMode::Loop);
        // The empty path moves the object that holds the Animator. That is the \"Hostage\" child
        // and not the root, so the bobbing leaves the root's collider and its place in the level
        // alone.
        idle->AddTrack("", Property::Position, AnimationClip::Blend::Absolute, AnimationClip::Interpolation::Smooth)
            .AddKey(0.f, {0, 0, 0, 0})
            .AddKey(0.6f, {0, 0.04f, 0, 0})
            .AddKey(1.2f, {0, 0, 0, 0});
        auto run = std::make_shared<AnimationClip>("Run", AnimationClip::WrapMode::Loop);
        run->AddTrack("", Property::Position, AnimationClip::Blend::Absolute, AnimationClip::Interpolation::Smooth)
            .AddKey(0.f, {0, 0, 0, 0})
            .AddKey(0.15f, {0, 0.18f, 0, 0})
            .AddKey(0.3f, {0, 0, 0, 0});
        // Angles are in degrees. Two equal keys hold a 12 degree lean about x for the whole 0.3
        // second stride.
        run->AddTrack("", Property::Rotation).AddKey(0.f, {12, 0, 0, 0}).AddKey(0.3f, {12, 0, 0, 0});
        auto jump = std::make_shared<AnimationClip>("JumpHole", AnimationClip::WrapMode::ClampForever);
        // The hop rises to 1.2, then drops to 2.5 below the start. ClampForever holds the last
        // pose, so the hostage does not pop back up when the clip ends.
        jump->AddTrack("", Property::Position, AnimationClip::Blend::Absolute, AnimationClip::Interpolation::Smooth)
            .AddKey(0.f, {0, 0, 0, 0})
            .AddKey(0.35f, {0, 1.2f, 0, 0})
            .AddKey(0.9f, {0, -2.5f, 0, 0});
        // Full size is kept until 0.7 seconds, then the body shrinks to nothing by 0.9, the moment
        // the fall reaches its lowest point.
        jump->AddTrack("", Property::Scale).AddKey(0.f, Uniform(1.f)).AddKey(0.7f, Uniform(1.f)).AddKey(0.9f, Uniform(0.f));
        c->AddState("Idle", idle);
        c->AddState("Run", run);
        c->AddState("JumpHole", jump);
        c->AddTransition("", "JumpHole", {{"JumpHole", Mode::If}}, 0.1f);
        c->AddTransition("Idle", "Run", {{"Run", Mode::If}}, 0.1f);
        // Both flags must be clear. When Run is dropped while JumpHole is set, this transition
        // stays shut and cannot compete with the jump.
        c->AddTransition("Run", "Idle", {{"Run", Mode::IfNot}, {"JumpHole", Mode::IfNot}}, 0.15f);
        return c;
    }();
    return controller;
}

// Assembles three groups under one root: the animated body with its ragdoll bones, the standing
// cage, and the loose pieces that replace the cage. The groups are siblings, so the cage can go
// away without taking the body or the pieces with it.
void HostageCage(GameObject& root) {
    root.SetTag("Hostage");
    auto& hostage = *root.AddComponent<game::HostageNPC>();
    // The volume encloses the cage and not just the body: radius 0.8 matches the floor's diameter
    // of 1.6, and it reaches from the ground to 2.2, just above the roof.
    hostage._volume = AddCapsule(root, kHostageLayer, 0.8f, 2.2f, {0, 1.1f, 0});
    hostage.killReward = 5;
    hostage.coinsCount = 5;
    hostage.HostageDeadColor = {0.32f, 0.33f, 0.36f, 1.f};
    hostage.unlockSFX = engine::AudioClips::Get("Hostage_Unlock");

    // The body: kinematic ragdoll bones under an animated root.
    GameObject& body = AddPoint(root, "Hostage", {0, 0, 0});
    hostage.animController = body.AddComponent<engine::Animator>();
    hostage.animController->SetController(HostageController());
    // The hips lie at the middle of a capsule 1.3 tall, so the body stands from 0 to 1.3. The
    // head, centred at 1.5, overlaps its top slightly.
    GameObject& hips = AddPoint(body, "Hips", {0, 0.65f, 0});
    AddCapsule(hips, kBoneLayer, 0.3f, 1.3f, {0, 0, 0});
    engine::MeshRenderer* bodyRenderer =
        AddPart(hips, "Body", Shape::Capsule, {0.6f, 1.3f, 0.6f}, {0, 0, 0}, "Hostage_Body");
    hostage._HostageCharRender = bodyRenderer;
    // The outline is prepared here but starts switched off.
    hostage.myOutLine = AddOutline(*bodyRenderer, "Hostage_Outline", {0.9f, 0.15f, 0.1f, 1.f}, 0.06f, false);
    GameObject& headBone = AddPoint(body, "HeadBone", {0, 1.5f, 0});
    AddSphere(headBone, kBoneLayer, 0.22f, {0, 0, 0});
    AddPart(headBone, "Head", Shape::Sphere, {0.45f, 0.45f, 0.45f}, {0, 0, 0}, "Enemy_Skin");
    // A fallen hostage is nobody's target: its bones stay out of sight queries.
    auto& ragdoll = AddRagdoll(root, hips, headBone, hostage.animController, 10.f, 4.f, -0.2f, kBoneLayer);
    hostage.characterRagdollManager = &ragdoll;

    // The cage, and the pieces it breaks into.
    GameObject& cage = AddPoint(root, "Cage", {0, 0, 0});
    hostage.CageObj = &cage;
    // What draws the shot's magnet; it goes away with the cage.
    hostage.cageAttractor = AddSphere(cage, kAttractorLayer, 0.8f, {0, 1.1f, 0}, true);
    AddPart(cage, "Floor", Shape::Cylinder, {1.6f, 0.1f, 1.6f}, {0, 0.05f, 0}, "Prop_Dark");
    AddPart(cage, "Roof", Shape::Cylinder, {1.6f, 0.1f, 1.6f}, {0, 2.1f, 0}, "Prop_Dark");
    // Eight bars stand 45 degrees apart on a circle of radius 0.72, inside the floor's 0.8. A
    // loose twin of each bar is placed at the same spot and launched straight outward and up: for
    // i = 2 the bar is at (0, 1.05, 0.72) and its twin leaves with (0, 2.5, 3). The twin hangs
    // under the root, because a child of the cage would vanish together with it.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.f;
        const glm::vec3 at{0.72f * std::cos(a), 1.05f, 0.72f * std::sin(a)};
        AddPart(cage, "Bar", Shape::Cylinder, {0.07f, 2.0f, 0.07f}, at, "Prop_Metal");
        hostage.destroyedParticles.push_back(AddDebris(root, "CageBar", {0.08f, 2.0f, 0.08f}, at, "Prop_Metal",
                                                       {3.f * std::cos(a), 2.5f, 3.f * std::sin(a)}));
    }
    // Debris is box-shaped, so the round roof becomes a square plate. Its side of 1.1 has a
    // diagonal of about 1.56, which fits within the 1.6 disc it replaces.
    hostage.destroyedParticles.push_back(
        AddDebris(root, "CageRoof", {1.1f, 0.1f, 1.1f}, {0, 2.1f, 0}, "Prop_Dark", {0.4f, 4.f, -0.3f}));
}

void HidingSpot(GameObject& root) {
    auto& spot = *root.AddComponent<game::HideSpotTemp>();
    // As a trigger the volume reports what enters without blocking it, so a shot can move into the
    // bush.
    AddSphere(root, kHideSpotLayer, 1.3f, {0, 1.f, 0}, true);
    AddPart(root, "Bush", Shape::Sphere, {2.2f, 1.6f, 2.2f}, {0, 0.7f, 0}, "Prop_Leaf");
    AddPart(root, "BushTop", Shape::Sphere, {1.4f, 1.2f, 1.4f}, {0.3f, 1.4f, -0.2f}, "Prop_Leaf");
    GameObject& smoke = AddPoint(root, "Smoke", {0, 0.6f, 0});
    // This turn brings the emitter's local z axis to point straight up.
    smoke.transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(1, 0, 0)));
    auto* puffs = smoke.AddComponent<engine::ParticleSystem>();
    puffs->SetSharedMaterial(engine::Materials::Get("Smoke"));
    puffs->shape = engine::ParticleShape::Cone;
    puffs->shapeRadius = 1.f;
    puffs->shapeAngle = 15.f;
    // With lifetimes averaging 2 seconds, six puffs a second keep about twelve in the air.
    puffs->rateOverTime = 6.f;
    puffs->startLifetime = {1.6f, 2.4f};
    puffs->startSpeed = {0.3f, 0.7f};
    puffs->startSize = {0.6f, 1.1f};
    puffs->startColor = {0.9f, 0.92f, 0.95f, 0.45f};
    puffs->colorOverLifetimeEnd = {1.f, 1.f, 1.f, 0.f};
    puffs->sizeOverLifetimeEnd = 1.8f;
    spot.VFX_Smoke = puffs;
    spot.hidingMat = engine::Materials::Get("Shot_Hidden");
}

// The intact barrel, the blast ring and the fire are separate children, so the barrel can be
// hidden while the ring and the fire play on. The collider and the game component stay on the
// root.
void ExplosiveBarrel(GameObject& root) {
    root.SetTag("ExploadObject");
    auto& barrel = *root.AddComponent<game::ExploadingTemp>();
    barrel._Volume = AddCapsule(root, kObjectLayer, 0.45f, 1.3f, {0, 0.65f, 0});
    barrel._exploadRadius = 3.5f;
    // The mask includes the object layer, on which the barrel itself lies, so a blast also reaches
    // other barrels, cameras and alarm lamps. Code that walks the hits has to expect the barrel's
    // own volume among them.
    barrel._effectedObjectLayers = Bit(kGlassLayer) | Bit(kEnemyLayer) | Bit(kHostageLayer) | Bit(kObjectLayer);
    barrel.killReward = 2;
    barrel.coinsCount = 2;
    barrel.sfx_expload = engine::AudioClips::Get("Barrel_Explode");

    GameObject& intact = AddPoint(root, "Intact", {0, 0, 0});
    barrel._explodingObject = &intact;
    AddPart(intact, "Barrel", Shape::Cylinder, {0.9f, 1.3f, 0.9f}, {0, 0.65f, 0}, "Prop_Barrel");
    AddPart(intact, "Band", Shape::Cylinder, {0.94f, 0.18f, 0.94f}, {0, 0.85f, 0}, "Prop_Hazard");
    AddPart(intact, "Lid", Shape::Cylinder, {0.7f, 0.06f, 0.7f}, {0, 1.32f, 0}, "Prop_Dark");

    // A disc of diameter 2: scaled by the blast radius it covers the reach.
    GameObject& ring = AddPoint(root, "BlastRadius", {0, 0.05f, 0});
    AddPart(ring, "Disc", Shape::Cylinder, {2.f, 0.02f, 2.f}, {0, 0, 0}, "Blast_Ring");
    barrel._radiusObject = &ring;
    barrel._animationRadius = ring.AddComponent<engine::Animation>();
    auto grow = std::make_shared<AnimationClip>("grow");
    // Multiply keeps the scale that the ring was given and applies the keys on top. With a radius
    // of 3.5 the ring starts at 0.7, peaks at 3.675, settles at 3.5 and shrinks away by 1.8
    // seconds. Absolute keys would wipe out the radius.
    grow->AddTrack("", Property::Scale, AnimationClip::Blend::Multiply, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, Uniform(0.2f))
        .AddKey(0.25f, Uniform(1.05f))
        .AddKey(1.2f, Uniform(1.f))
        .AddKey(1.8f, Uniform(0.f));
    barrel._animationRadius->AddClip(grow);
    // Switched off last, once its parts and clip are in place, so the ring stays hidden until it
    // is activated.
    ring.SetActive(false);

    GameObject& blast = AddPoint(root, "Blast", {0, 0.8f, 0});
    auto* fire = blast.AddComponent<engine::ParticleSystem>();
    // The fire waits to be played. With a rate of zero, its particles come from the single burst
    // of 45 at time 0.
    fire->playOnAwake = false;
    fire->looping = false;
    fire->duration = 0.5f;
    fire->rateOverTime = 0.f;
    fire->bursts = {{0.f, 45}};
    fire->shape = engine::ParticleShape::Sphere;
    fire->shapeRadius = 0.5f;
    fire->startLifetime = {0.4f, 0.9f};
    fire->startSpeed = {4.f, 9.f};
    fire->startSize = {0.5f, 1.1f};
    fire->startColor = {1.f, 0.62f, 0.15f, 1.f};
    fire->colorOverLifetimeEnd = {0.25f, 0.2f, 0.2f, 0.f};
    fire->sizeOverLifetimeEnd = 1.6f;
    // A negative factor turns gravity round, so the fire drifts upward.
    fire->gravityModifier = -0.2f;
    barrel.vfx_expload = fire;
}

// The collider and the body sit on the root, while the drawn gem is a child with its own
// Animation. The spin therefore turns the picture and never fights the physics.
void Coin(GameObject& root) {
    auto& coin = *root.AddComponent<game::CoinTemp>();
    coin.myVolume = AddSphere(root, kCoinLayer, 0.25f, {0, 0, 0});
    coin.rb = root.AddComponent<engine::Rigidbody>();
    coin.rb->SetMass(0.2f);
    coin.rb->SetDrag(0.5f);
    // While kinematic, the coin ignores gravity and pushes, and hangs where it is placed until
    // this is switched off.
    coin.rb->SetKinematic(true);
    coin.collectSFX = {engine::AudioClips::Get("Coin_Collect")};
    // A diamond: a low crown over a deeper pavilion, turning about its axis.
    GameObject& gem = AddPoint(root, "Diamond", {0, 0, 0});
    // The crown spans 0 to 0.18 and the upturned pavilion -0.34 to 0, so their wide ends meet at y
    // = 0. A change to either height needs its centre moved by half as much.
    AddPart(gem, "Crown", Shape::Cone, {0.5f, 0.18f, 0.5f}, {0, 0.09f, 0}, "Coin_Diamond");
    AddPart(gem, "Pavilion", Shape::Cone, {0.5f, 0.34f, 0.5f}, {0, -0.17f, 0}, "Coin_Diamond",
            glm::angleAxis(glm::radians(180.f), glm::vec3(1, 0, 0)));
    auto* spin = gem.AddComponent<engine::Animation>();
    auto clip = std::make_shared<AnimationClip>("spin", AnimationClip::WrapMode::Loop);
    // Both halves cover 180 degrees in 0.75 seconds. As 360 is the same pose as 0, the loop closes
    // without a visible step.
    clip->AddTrack("", Property::Rotation)
        .AddKey(0.f, {0, 0, 0, 0})
        .AddKey(0.75f, {0, 180, 0, 0})
        .AddKey(1.5f, {0, 360, 0, 0});
    spin->AddClip(clip);
    spin->SetPlayAutomatically(true);
}

// The floating text and the health bar share these clip names, so both can be shown and hidden in
// the same way.
void AddMarkerClips(engine::Animation& animation) {
    animation.AddClip(engine::AnimationClips::Show("text_3d_start", 0.25f));
    animation.AddClip(engine::AnimationClips::Hide("text_3d_end", 0.25f));
}

}  // namespace

// Builds one loose piece and leaves it inactive, with its launch already stored in the body. The
// drawn box and the collider have the same size, and `localPosition` is where the piece sits in
// the unbroken object.
game::DestroyedParticles* AddDebris(GameObject& parent, const char* name, glm::vec3 size, glm::vec3 localPosition,
                                    const char* material, glm::vec3 launch) {
    GameObject& piece = AddPoint(parent, name, localPosition);
    AddBox(piece, kDebrisLayer, size, {0, 0, 0});
    AddPart(piece, "Shard", Shape::Box, size, {0, 0, 0}, material);
    auto* debris = piece.AddComponent<game::DestroyedParticles>();
    debris->_body = piece.AddComponent<engine::Rigidbody>();
    debris->_body->SetMass(0.3f);
    debris->_body->SetAngularDrag(0.5f);
    debris->_body->SetVelocity(launch);
    // The tumble is derived from the launch, so pieces thrown in different directions spin
    // differently: (3, 2.5, 0) gives (0, 3, 9), and (0, 2.5, 3) gives (6, 0, 0).
    debris->_body->SetAngularVelocity({launch.z * 2.f, launch.x, launch.x * 3.f});
    debris->_animation = piece.AddComponent<engine::Animation>();
    // The empty path shrinks the piece itself. Its size lives in the collider and in the Shard
    // child, so a scale of 1 means full size.
    debris->_animation->AddClip(ScaleClip("fade", "", AnimationClip::WrapMode::Once, {{0.f, 1.f}, {0.4f, 0.f}}));
    piece.SetActive(false);
    return debris;
}

game::Text3DTemp* AddFloatingText(GameObject& parent, glm::vec3 localPosition) {
    GameObject& holder = AddPoint(parent, "Text3D", localPosition);
    auto* text = holder.AddComponent<game::Text3DTemp>();
    text->textMesh = holder.AddComponent<engine::TextMesh>();
    text->textMesh->characterSize = 0.45f;
    text->textMesh->bold = true;
    text->textMesh->color = {0.55f, 0.92f, 1.f, 1.f};
    text->_animation = holder.AddComponent<engine::Animation>();
    AddMarkerClips(*text->_animation);
    // Scale zero keeps the text out of sight until its start clip plays.
    holder.transform().SetLocalScale(Uniform(0.f));
    return text;
}

game::BarSystemTemp* AddHealthBar(GameObject& parent, glm::vec3 localPosition) {
    GameObject& holder = AddPoint(parent, "HealthBar", localPosition);
    auto* bar = holder.AddComponent<game::BarSystemTemp>();
    // The back plate lies 0.01 behind the fill, and the fill's higher sorting order settles which
    // is drawn on top. The plate is larger by 0.1 and 0.07, which leaves a thin dark rim.
    auto* back = AddPoint(holder, "Back", {0, 0, 0.01f}).AddComponent<engine::SpriteRenderer>();
    back->size = {1.3f, 0.2f};
    back->color = {0.1f, 0.1f, 0.12f, 0.8f};
    bar->barFill = AddPoint(holder, "Fill", {0, 0, 0}).AddComponent<engine::SpriteRenderer>();
    bar->barFill->size = {1.2f, 0.13f};
    bar->barFill->sortingOrder = 1;
    // The keys run from red at 0 through yellow at 0.5 to green at 1.
    bar->colorGradient.keys = {{0.f, {0.9f, 0.15f, 0.1f, 1.f}}, {0.5f, {1.f, 0.8f, 0.15f, 1.f}}, {1.f, {0.25f, 0.9f, 0.3f, 1.f}}};
    bar->_animation = holder.AddComponent<engine::Animation>();
    AddMarkerClips(*bar->_animation);
    holder.transform().SetLocalScale(Uniform(0.f));
    return bar;
}

// The names are the keys by which templates are requested, so renaming one breaks whatever asks
// for it. The builders look up materials by name, so RegisterMaterials has to run before a builder
// does.
void RegisterPropTemplates() {
    Templates::Register("SecurityCamera", SecurityCamera);
    Templates::Register("Alarm_Lamp", AlarmLamp);
    Templates::Register("Hostage_Cage", HostageCage);
    Templates::Register("HidingSpot", HidingSpot);
    Templates::Register("Barrel_Explosive", ExplosiveBarrel);
    Templates::Register("Coin", Coin);
}

}  // namespace content
