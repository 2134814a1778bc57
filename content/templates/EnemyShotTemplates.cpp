/*
 * Registers a builder that turns an empty object into an enemy's bolt: tag, layer and shot
 * component first, then collider, body, visible part, trail, end animation and hit sparks. The
 * builder stores the pieces the shot drives at run time in the shot's own fields, so the component
 * needs no lookups.
 */
#include "content/templates/EnemyShotTemplates.h"

#include "content/templates/GameLayers.h"
#include "content/templates/Parts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/enemies/E_ShotTemp.h"

namespace content {

using engine::AnimationClip;
using engine::GameObject;

namespace {

// The bolt shrinking away as it ends.
std::shared_ptr<AnimationClip> EndClip() {
    auto clip = std::make_shared<AnimationClip>("E_Shot_End");
    // The keys multiply the part's rest scale, so the bolt keeps its long shape: a width of 0.25
    // swells to 0.4 at 0.05 s and is gone at 0.15 s. The path must match the name of the part
    // added in BuildEnemyShot.
    clip->AddTrack("Bullet", AnimationClip::Property::Scale, AnimationClip::Blend::Multiply)
        .AddKey(0.f, {1, 1, 1, 0})
        .AddKey(0.05f, {1.6f, 1.6f, 1.6f, 0})
        .AddKey(0.15f, {0, 0, 0, 0});
    return clip;
}

void BuildEnemyShot(GameObject& root) {
    root.SetTag("E_Shot");
    root.SetLayer(kEnemyShotLayer);
    auto& shot = *root.AddComponent<game::E_ShotTemp>();
    // The pool tag is the template's own name, so the level's pool and the
    // firing enemies agree on it.
    shot._nameShot = "Enemy_Shot";
    shot.radius = 0.2f;
    shot.moveSpeed = 12.f;
    shot.destroyTime = 3.f;
    // One bit per layer. Enemies and other enemy shots are left out, in step with the layer pairs
    // that RegisterLayers ignores.
    shot.hitMask = (1 << kShotLayer) | (1 << kWallLayer) | (1 << kGlassLayer) | (1 << kHostageLayer) |
                   (1 << kObjectLayer) | (1 << kDoorLayer);
    AddSphere(root, kEnemyShotLayer, 0.15f, {0, 0, 0}, true);
    shot.rb = root.AddComponent<engine::Rigidbody>();
    // Forces and gravity do not move a kinematic body, so the flight is not left to the physics
    // simulation.
    shot.rb->SetKinematic(true);
    AddPart(root, "Bullet", Shape::Sphere, {0.25f, 0.25f, 0.45f}, {0, 0, 0}, "Enemy_Shot");

    shot.trailRenderer = root.AddComponent<engine::TrailRenderer>();
    shot.trailRenderer->time = 0.15f;
    shot.trailRenderer->startWidth = 0.18f;
    shot.trailRenderer->startColor = {1.f, 0.55f, 0.15f, 0.9f};
    // Alpha 0 at the tail lets the trail fade out instead of ending in a hard edge.
    shot.trailRenderer->endColor = {1.f, 0.3f, 0.05f, 0.f};
    shot.trailRenderer->SetSharedMaterial(engine::Materials::Get("Enemy_Shot"));

    shot._animation = root.AddComponent<engine::Animation>();
    shot._animation->AddClip(EndClip());
    // End animations wait in real time, so slow motion does not hold shots back.
    shot._animation->SetUseUnscaledTime(true);

    GameObject& sparks = AddPoint(root, "HitSparks", {0, 0, 0});
    shot.hitVFX = sparks.AddComponent<engine::ParticleSystem>();
    // Nothing is emitted until the effect is played; with a rate of 0, each play gives just the
    // one burst of 12 sparks.
    shot.hitVFX->playOnAwake = false;
    shot.hitVFX->looping = false;
    shot.hitVFX->duration = 0.2f;
    shot.hitVFX->rateOverTime = 0.f;
    shot.hitVFX->bursts = {{0.f, 12}};
    shot.hitVFX->shape = engine::ParticleShape::Sphere;
    shot.hitVFX->startLifetime = {0.15f, 0.3f};
    shot.hitVFX->startSpeed = {2.f, 5.f};
    shot.hitVFX->startSize = {0.06f, 0.14f};
    shot.hitVFX->startColor = {1.f, 0.6f, 0.2f, 1.f};
    shot.hitVFX->colorOverLifetimeEnd = {1.f, 1.f, 1.f, 0.f};
}

}  // namespace

// The enemy kinds carry this same string in shotTempTemplate, so a rename has to reach both.
void RegisterEnemyShotTemplates() { engine::Templates::Register("Enemy_Shot", BuildEnemyShot); }

}  // namespace content
