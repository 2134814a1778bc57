/*
 * Registers three materials and one template per skin, and holds the builder that assembles a shot
 * from them. The builder adds a ShotTemp component to the root, then creates the physics body, the
 * scalable look, the effects, the guide line and the debris, handing most of them to that
 * component's fields. Materials and builder meet only through names made from the skin's ID, so
 * both sides must form the prefix the same way. Skin data is referenced rather than copied, so the
 * skin list has to outlive the templates and the shots.
 */
#include "content/templates/ShotTemplates.h"

#include <string>

#include "content/economy/Skins.h"
#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "content/templates/PropTemplates.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClips.h"
#include "game/economy/ShopItemData.h"
#include "game/player/ShotTemp.h"

namespace content {
namespace {

using engine::GameObject;

// The collider has this radius whatever the skin's size or shape, so a skin changes the look but
// not what the shot touches.
constexpr float kShotRadius = 0.3f;
constexpr int kDebrisPieces = 6;

// Sphere leaves the switch and reaches the final return, which also serves as the fallback for a
// value outside the enum.
Shape BodyShape(SkinLook::Body body) {
    switch (body) {
        case SkinLook::Body::Box: return Shape::Box;
        case SkinLook::Body::Capsule: return Shape::Capsule;
        case SkinLook::Body::Cone: return Shape::Cone;
        case SkinLook::Body::Sphere: break;
    }
    return Shape::Sphere;
}

// Body, glow and outline materials of one skin, registered by name.
void RegisterSkinMaterials(const std::string& prefix, const SkinLook& look) {
    using engine::Material;
    using engine::RenderMode;
    engine::Materials::Register(std::make_shared<Material>(prefix + "_Body", look.color, RenderMode::Opaque));
    engine::Materials::Register(std::make_shared<Material>(prefix + "_Glow", look.accent, RenderMode::Unlit));
    engine::Materials::Register(std::make_shared<Material>(prefix + "_Outline", glm::vec4(1.f), RenderMode::Outline));
}

// Creates a child with its own particle system that stays quiet until something plays it.
// Particles fade to transparent; the caller sets rates, sizes and shape on the returned system.
engine::ParticleSystem* Effect(GameObject& parent, const char* name, glm::vec4 color) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->startColor = color;
    effect->colorOverLifetimeEnd = {1.f, 1.f, 1.f, 0.f};
    return effect;
}

void BuildShot(GameObject& root, game::ShopItemData& item, const SkinLook& look) {
    // Has to match the prefix used at registration: a skin with ID 3 looks up "Skin_3_Body",
    // "Skin_3_Glow" and "Skin_3_Outline".
    const std::string prefix = "Skin_" + std::to_string(item.ID);
    const std::string body = prefix + "_Body";
    root.SetTag("Shot");
    auto& shot = *root.AddComponent<game::ShotTemp>();
    // Points into the shop item itself, so the item must live as long as the shot.
    shot.myShotData = &item.shotData;
    // Live enemies and caged hostages draw the shot; a freed hostage does not,
    // or its run back to the entry would tow the shot along.
    shot.magnetMask = (1 << kEnemyLayer) | (1 << kAttractorLayer);
    // Each mask carries one bit per layer. The hostage layer counts as a hit although it is not in
    // the magnet mask, and walls are kept apart in the stop mask.
    shot.hitMask = (1 << kEnemyLayer) | (1 << kHostageLayer) | (1 << kGlassLayer) | (1 << kObjectLayer);
    shot.stopMask = 1 << kWallLayer;
    shot.MoveEffectColorOn = look.accent;
    shot.MoveEffectColorOff = {0.5f, 0.5f, 0.5f, 1.f};

    AddSphere(root, kShotLayer, kShotRadius, {0, 0, 0});
    auto* rb = root.AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    // With gravity off, height frozen and rotation frozen, physics can only slide the shot across
    // the horizontal plane at the height it was placed.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    shot.rb = rb;

    // The look lives under one child so the start and finish clips can scale it.
    GameObject& visual = AddPoint(root, "Visual", {0, 0, 0});
    // Only this child is scaled by the clips; the collider, trail and particle effects belong to
    // the root and keep their size.
    auto* anim = visual.AddComponent<engine::Animation>();
    anim->AddClip(engine::AnimationClips::Show("ShotStart", 0.35f));
    anim->AddClip(engine::AnimationClips::Hide("ShotFinish", 0.3f));
    shot.shotAnim = anim;
    // Capsules and cones stand along Y, so a quarter turn about X lays them down, taking +Y to +Z.
    // Spheres and boxes keep the identity rotation.
    const glm::quat lying = look.body == SkinLook::Body::Sphere || look.body == SkinLook::Body::Box
                                ? glm::quat(1.f, 0.f, 0.f, 0.f)
                                : glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));  // point along +Z
    shot.ShotMeshRenderer = AddPart(visual, "Body", BodyShape(look.body), look.size, {0, 0, 0}, body.c_str(), lying);
    shot.ShotMesh_OutLine = AddOutline(*shot.ShotMeshRenderer, (prefix + "_Outline").c_str(), look.outline, 0.12f, true);
    // The glow is 55% of the body's size and set back along -Z: a look with a z size of 1.0 puts
    // it 0.35 behind the centre.
    shot.moveEffectRenderer =
        AddPart(visual, "MoveGlow", Shape::Sphere, look.size * 0.55f, {0, 0, -look.size.z * 0.35f},
                (prefix + "_Glow").c_str());
    // A bright ring on the floor under the shot: the player's piece reads at
    // a glance among guards, props and cones.
    GameObject* marker = GameObject::Create("FloorRing", &visual.transform());
    // Measured from the shot's centre, this is -1.46: with the shot 1.5 above the floor, the ring
    // lies 0.04 over it, clear of the surface. A different flying height needs a different offset
    // here.
    marker->transform().SetLocalPosition({0.f, 0.04f - 1.5f, 0.f});
    marker->AddComponent<engine::MeshFilter>(engine::Primitives::Ring(0.55f, 0.95f, 32));
    auto* ring = marker->AddComponent<engine::MeshRenderer>();
    ring->SetSharedMaterial(engine::Materials::Get(prefix + "_Glow"));
    // The outline is not in this list; it is reachable only through its own field.
    shot.allShotRenderers = {shot.ShotMeshRenderer, shot.moveEffectRenderer, ring};
    // The markers over the shot: the floating coin count and the health bar.
    shot.text3DTemp = AddFloatingText(root, {0.f, 1.6f, 0.f});
    shot.healthBar = AddHealthBar(root, {0.f, 1.1f, 0.f});

    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->time = look.trailTime;
    trail->startWidth = look.trailWidth;
    trail->endWidth = 0.02f;
    trail->startColor = {look.accent.r, look.accent.g, look.accent.b, 0.85f};
    trail->endColor = {look.accent.r, look.accent.g, look.accent.b, 0.f};

    engine::ParticleSystem* sparks = Effect(root, "TrailSparks", look.accent);
    // Sparks come from distance alone, 6 per unit travelled, so a shot at rest emits none.
    sparks->rateOverTime = 0.f;
    sparks->rateOverDistance = 6.f;
    sparks->startLifetime = {0.2f, 0.4f};
    sparks->startSpeed = {0.2f, 0.8f};
    sparks->startSize = {0.06f, 0.14f};
    sparks->shape = engine::ParticleShape::Sphere;
    sparks->shapeRadius = 0.15f;
    shot.vfx_ShotTrail = sparks;

    engine::ParticleSystem* revive = Effect(root, "ReviveBurst", {1.f, 1.f, 0.8f, 1.f});
    revive->looping = false;
    revive->duration = 0.6f;
    revive->rateOverTime = 0.f;
    // With no steady rate, the effect is a single puff of 40 particles at time 0, and looping is
    // off so it does not repeat.
    revive->bursts = {{0.f, 40}};
    revive->startLifetime = {0.4f, 0.7f};
    revive->startSpeed = {3.f, 5.f};
    revive->startSize = {0.1f, 0.2f};
    revive->shape = engine::ParticleShape::Sphere;
    shot.vfx_Revive = revive;

    engine::ParticleSystem* shield = Effect(root, "Shield", {0.5f, 0.9f, 1.f, 0.5f});
    // At 40 particles a second living 0.4 seconds on average, about 16 are visible at once. They
    // spawn over a radius of 0.6, twice the collider's.
    shield->rateOverTime = 40.f;
    shield->startLifetime = {0.3f, 0.5f};
    shield->startSpeed = {0.f, 0.1f};
    shield->startSize = {0.25f, 0.35f};
    shield->shape = engine::ParticleShape::Sphere;
    shield->shapeRadius = 0.6f;
    shot.vfx_shield = shield;

    // Only the widths and colours are set here; the line gets its points through lineToTarget.
    GameObject* guide = GameObject::Create("GuideLine", &root.transform());
    auto* line = guide->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.12f;
    line->endWidth = 0.3f;
    line->startColor = {1.f, 1.f, 1.f, 0.8f};
    line->endColor = {look.accent.r, look.accent.g, look.accent.b, 0.f};
    shot.lineToTarget = line;

    // Debris pieces: switched off here, copied and thrown at death.
    GameObject& debris = AddPoint(root, "Debris", {0, 0, 0});
    // Switched off before the pieces are added, so their rigidbodies are created under an inactive
    // parent and do not push against the shot.
    debris.SetActive(false);
    for (int i = 0; i < kDebrisPieces; ++i) {
        // Even pieces are larger than odd ones: for a body 0.6 wide, three cubes of 0.21 and three
        // of 0.15.
        const float s = look.size.x * (i % 2 == 0 ? 0.35f : 0.25f);
        engine::MeshRenderer* piece = AddPart(debris, "Piece", Shape::Box, glm::vec3(s), {0, 0, 0}, body.c_str());
        GameObject& pieceObject = piece->gameObject();
        // A unit box on the piece's own object fits the cube only because that object carries the
        // scale s.
        AddBox(pieceObject, kDebrisLayer, {1.f, 1.f, 1.f}, {0, 0, 0});
        auto* pieceBody = pieceObject.AddComponent<engine::Rigidbody>();
        pieceBody->SetMass(0.1f);
        shot.destroyedParticles.push_back(pieceBody);
    }

    shot.dieSFX = engine::AudioClips::Get("Shot_Die");
    shot.sfx_Revive = engine::AudioClips::Get("Shot_Revive");
}

}  // namespace

// Registers each skin's materials ahead of its template, since the builder fetches them by name.
// The look is found by list position but the names use the ID, so IDs must be distinct.
void RegisterShotTemplates() {
    const auto& skins = Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        game::ShopItemData& item = *skins[i];
        RegisterSkinMaterials("Skin_" + std::to_string(item.ID), SkinLookAt(i));
        // The index is captured by value because the loop variable is gone when the builder runs.
        // The reference is to the skin object itself, not to a loop local, so it stays valid as
        // long as that skin does.
        engine::Templates::Register(item.shotData.shotTempTemplate,
                                    [&item, i](GameObject& root) { BuildShot(root, item, SkinLookAt(i)); });
    }
}

}  // namespace content
