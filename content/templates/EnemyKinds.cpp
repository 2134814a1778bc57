#include "content/templates/EnemyKinds.h"

#include "content/templates/EnemyShotTemplates.h"
#include "content/templates/GameLayers.h"
#include "content/templates/MoodMarker.h"
#include "content/templates/Parts.h"
#include "content/templates/Ragdoll.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "game/enemies/CharacterRagdollManager.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/EnemySightCone.h"

namespace content {
namespace {

game::CreatureCharacter Character(const char* name, int requiredLevel, float moveSpeed, float rotationSpeed,
                                  float health, float damage, float attackCooldown, float minPov, float maxPov) {
    game::CreatureCharacter c;
    c._name = name;
    c.RequiredLevel = requiredLevel;
    c.moveSpeed = moveSpeed;
    c.rotationSpeed = rotationSpeed;
    c.health = health;
    c.damage = damage;
    c.shotTempTemplate = "Enemy_Shot";
    c.attackCooldown = attackCooldown;
    c.MinPovCone = minPov;
    c.MaxPovCone = maxPov;
    return c;
}

// The shot cannot strike the same enemy twice in a row, so every kind's
// health stays within one blow of the weakest skin; tougher kinds are bigger,
// slower and better paid instead.
const EnemyKind kKinds[] = {
    {"Enemy_Guard", "Enemy_Guard", 1.5f, 0.70f, 10, 10, Character("Guard", 1, 2.0f, 4.f, 70, 35, 1.0f, 5.0f, 10.f)},
    {"Enemy_Scout", "Enemy_Scout", 1.4f, 0.60f, 8, 10, Character("Scout", 3, 3.0f, 6.f, 50, 25, 0.8f, 6.0f, 11.f)},
    {"Enemy_Heavy", "Enemy_Heavy", 1.8f, 0.95f, 16, 12, Character("Heavy", 6, 1.5f, 3.f, 90, 50, 1.4f, 4.5f, 9.f)},
    {"Enemy_Sniper", "Enemy_Sniper", 1.6f, 0.65f, 12, 15, Character("Sniper", 10, 1.8f, 3.f, 60, 70, 2.0f, 8.0f, 14.f)},
};

using engine::AnimationClip;
using engine::GameObject;
using Property = AnimationClip::Property;
using Blend = AnimationClip::Blend;

glm::vec4 Euler(float x, float y, float z) { return {x, y, z, 0.f}; }

// One looping clip that moves the body's parts relative to their rest pose.
std::shared_ptr<AnimationClip> BodyClip(const char* name, float period, float bob, float lean, float swing,
                                        float gunKick) {
    auto clip = std::make_shared<AnimationClip>(name, AnimationClip::WrapMode::Loop);
    clip->AddTrack("", Property::Position, Blend::Add, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, {0, 0, 0, 0})
        .AddKey(period / 4.f, {0, bob, 0, 0})
        .AddKey(period / 2.f, {0, 0, 0, 0})
        .AddKey(period * 3.f / 4.f, {0, bob, 0, 0})
        .AddKey(period, {0, 0, 0, 0});
    clip->AddTrack("", Property::Rotation, Blend::Add, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, Euler(lean, -swing, 0))
        .AddKey(period / 2.f, Euler(lean, swing, 0))
        .AddKey(period, Euler(lean, -swing, 0));
    clip->AddTrack("Hips/Gun", Property::Position, Blend::Add)
        .AddKey(0.f, {0, 0, 0, 0})
        .AddKey(period * 0.1f, {0, 0, -gunKick, 0})
        .AddKey(period * 0.6f, {0, 0, 0, 0})
        .AddKey(period, {0, 0, 0, 0});
    return clip;
}

// A look from side to side with the head, the body still.
std::shared_ptr<AnimationClip> DistractedClip() {
    auto clip = std::make_shared<AnimationClip>("Distracted", AnimationClip::WrapMode::Loop);
    clip->AddTrack("HeadBone", Property::Rotation, Blend::Add, AnimationClip::Interpolation::Smooth)
        .AddKey(0.f, Euler(10, 0, 0))
        .AddKey(0.5f, Euler(10, 40, 0))
        .AddKey(1.5f, Euler(10, -40, 0))
        .AddKey(2.f, Euler(10, 0, 0));
    return clip;
}

// The states by the flags the enemy sets, one of which holds at a time:
// attacking before distracted before running before walking; idle with none.
std::shared_ptr<const engine::AnimatorController> EnemyController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using Mode = engine::AnimatorController::Condition::Mode;
        using Type = engine::AnimatorController::ParameterType;
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* id : {"Idle_ID", "Walk_ID", "Run_ID", "Attack_ID", "Distracted_ID"})
            c->AddParameter(id, Type::Float);
        const char* flags[] = {"IsAttacking", "IsDistracting", "IsRunning", "IsWalking"};
        for (const char* flag : flags) c->AddParameter(flag, Type::Bool);
        c->AddState("Idle", BodyClip("Idle", 2.4f, 0.03f, 0.f, 3.f, 0.f));
        c->AddState("Attacking", BodyClip("Attacking", 0.3f, 0.f, -6.f, 0.f, 0.15f));
        c->AddState("Distracted", DistractedClip());
        c->AddState("Run", BodyClip("Run", 0.4f, 0.16f, 14.f, 7.f, 0.f));
        c->AddState("Walk", BodyClip("Walk", 0.8f, 0.07f, 4.f, 5.f, 0.f));
        const char* states[] = {"Attacking", "Distracted", "Run", "Walk", "Idle"};
        for (int to = 0; to < 5; ++to) {
            std::vector<engine::AnimatorController::Condition> conditions;
            for (int f = 0; f < 4; ++f)
                if (f <= to) conditions.push_back({flags[f], f == to ? Mode::If : Mode::IfNot});
            for (int from = 0; from < 5; ++from)
                if (from != to) c->AddTransition(states[from], states[to], conditions, 0.12f);
        }
        c->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

engine::ParticleSystem* Burst(GameObject& parent, const char* name, glm::vec3 at, glm::vec4 colour, int count,
                              float speed) {
    GameObject& point = AddPoint(parent, name, at);
    auto* effect = point.AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->looping = false;
    effect->duration = 0.2f;
    effect->rateOverTime = 0.f;
    effect->bursts = {{0.f, count}};
    effect->shapeAngle = 20.f;
    effect->startLifetime = {0.1f, 0.3f};
    effect->startSpeed = {speed * 0.5f, speed};
    effect->startSize = {0.08f, 0.18f};
    effect->startColor = colour;
    effect->colorOverLifetimeEnd = {1.f, 1.f, 1.f, 0.f};
    return effect;
}

void BuildEnemy(GameObject& root, const EnemyKind& kind) {
    root.SetTag("EnemyCreature");
    auto& enemy = *root.AddComponent<game::EnemyCreature>();
    enemy.creatureCharacter = kind.character;
    enemy.coinsCount = kind.coinsCount;
    enemy.killReward = kind.killReward;
    enemy.myVolume = AddCapsule(root, kEnemyLayer, kind.bodyWidth / 2, kind.bodyHeight + 0.45f,
                                {0, (kind.bodyHeight + 0.45f) / 2, 0});
    enemy.radiusSphere = 1.5f;
    enemy.hitInRadiusMask = (1 << kShotLayer) | (1 << kHostageLayer) | (1 << kRagdollLayer);
    enemy._effectedObjectLayers = (1 << kGlassLayer) | (1 << kObjectLayer) | (1 << kEnemyLayer);
    // The cone is drawn see-through: a warm yellow that reads on every floor
    // at rest, red with a target.
    enemy.notDetectedColor = {1.f, 0.86f, 0.25f, 0.42f};
    enemy.DetectedColor = {1.f, 0.1f, 0.05f, 0.5f};
    enemy.enemyDeadColor = {0.35f, 0.35f, 0.38f, 1.f};
    enemy.sfx_die = engine::AudioClips::Get("Enemy_Die");
    enemy.sfx_Huh = {engine::AudioClips::Get("Enemy_Huh")};
    enemy.shotSFX = {engine::AudioClips::Get("Enemy_Shot_1"), engine::AudioClips::Get("Enemy_Shot_2")};

    // The animated body over kinematic ragdoll bones; the bones are tagged as
    // the enemy so that a living enemy recognises a fallen body (they reach
    // the ragdoll layer, which sight and the close circle query, at death).
    GameObject& body = AddPoint(root, "Body", {0, 0, 0});
    // Drawn a third larger than the body's volume, so a guard reads at a glance on a phone.
    body.transform().SetLocalScale(glm::vec3(1.3f));
    enemy.animController = body.AddComponent<engine::Animator>();
    enemy.animController->SetController(EnemyController());
    GameObject& hips = AddPoint(body, "Hips", {0, kind.bodyHeight / 2, 0});
    GameObject& headBone = AddPoint(body, "HeadBone", {0, kind.bodyHeight + 0.2f, 0});
    for (GameObject* bone : {&hips, &headBone}) bone->SetTag("EnemyCreature");
    AddCapsule(hips, kBoneLayer, kind.bodyWidth / 2, kind.bodyHeight, {0, 0, 0});
    AddSphere(headBone, kBoneLayer, 0.25f, {0, 0, 0});
    const glm::vec3 torso{kind.bodyWidth, kind.bodyHeight, kind.bodyWidth * 0.8f};
    engine::MeshRenderer* torsoRenderer = AddPart(hips, "Torso", Shape::Capsule, torso, {0, 0, 0}, kind.bodyMaterial);
    enemy._EnemyCharRender = torsoRenderer;
    // A fallen guard is ringed in gold, so a body reads among the props.
    enemy.myOutLine = AddOutline(*torsoRenderer, "Enemy_Outline", {1.f, 0.85f, 0.2f, 1.f}, 0.1f, false);
    // The gun is held at the chest, on the centre line with the muzzle.
    AddPart(hips, "Gun", Shape::Box, {0.14f, 0.14f, 0.8f}, {0, kind.bodyHeight * 0.15f, 0.35f}, "Prop_Dark");
    AddPart(headBone, "Head", Shape::Sphere, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, "Enemy_Skin");
    AddPart(headBone, "Visor", Shape::Box, {0.4f, 0.12f, 0.1f}, {0, 0.05f, 0.22f}, "Prop_Dark");

    auto& ragdoll = AddRagdoll(root, hips, headBone, enemy.animController, 12.f, 5.f, -0.25f, kRagdollLayer);
    enemy.interactiveTemp = AddMoodMarker(root, {0.f, kind.bodyHeight + 1.f, 0.f});
    enemy.characterRagdollManager = &ragdoll;

    // Shots leave along the body's facing, so the muzzle sits on its centre
    // line: once the enemy faces a target its fire passes through it.
    GameObject& muzzle = AddPoint(root, "AttackPoint", {0, 1.5f, 0.8f});
    enemy.attackPoint = &muzzle.transform();
    enemy.vfx_attack = Burst(muzzle, "MuzzleFlash", {0, 0, 0}, {1.f, 0.8f, 0.3f, 1.f}, 10, 4.f);
    enemy.vfx_Huh = Burst(root, "Huh", {0, kind.bodyHeight + 0.7f, 0}, {1.f, 1.f, 0.6f, 1.f}, 14, 2.f);
    enemy.DestroyObjectsAround_Obj = &AddPoint(root, "Reach", {0, 0.5f, 0}).transform();

    // What only the living show: the close-detection ring.
    GameObject& alive = AddPoint(root, "AliveOnly", {0, 0, 0});
    enemy.ObjectsDisActiveOnDeath = &alive;
    GameObject& ring = AddPoint(alive, "DetectionRing", {0, 0.04f, 0});
    ring.AddComponent<engine::MeshFilter>(engine::Primitives::Ring(enemy.radiusSphere - 0.08f, enemy.radiusSphere, 40));
    enemy.radiusRenderer = ring.AddComponent<engine::MeshRenderer>();
    enemy.radiusRenderer->SetSharedMaterial(engine::Materials::Get("Sight_Cone"));

    GameObject& coneObject = AddPoint(root, "SightCone", {0, 0, 0});
    coneObject.AddComponent<engine::MeshFilter>();
    auto& cone = *coneObject.AddComponent<game::EnemySightCone>();
    cone.enemyConeRenderer = coneObject.AddComponent<engine::MeshRenderer>();
    cone.enemyConeRenderer->SetSharedMaterial(engine::Materials::Get("Sight_Cone"));
    cone.viewRadius = kind.character.MinPovCone;
    cone.targetMask = (1 << kShotLayer) | (1 << kHostageLayer) | (1 << kRagdollLayer);
    cone.obstacleMask = (1 << kWallLayer) | (1 << kDoorLayer);
    enemy.enemySightCone = &cone;
}

}  // namespace

std::span<const EnemyKind> EnemyKinds() { return kKinds; }

void RegisterEnemyTemplates() {
    RegisterEnemyShotTemplates();
    for (const EnemyKind& kind : kKinds)
        engine::Templates::Register(kind.templateName, [&kind](engine::GameObject& root) { BuildEnemy(root, kind); });
}

}  // namespace content
