/*
 * Detects targets inside a view angle and draws that view as a flat fan cut off at obstacles. The
 * two halves work separately: the enemy calls DetectTargets when it wants a scan, while LateUpdate
 * rebuilds the mesh, and they agree because both read the same angle, radius, cast radius and
 * obstacle mask. isSightConeActive switches both off. Awake must run first, since it creates the
 * mesh and sizes the buffers that the scan and the fan fill.
 */
#include "game/enemies/EnemySightCone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {

glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0.f) : v / length;
}

// A zero vector gives 0, so a target exactly at the eye passes the angle test. The clamp is needed
// because rounding can push the dot product just past 1, where acos returns NaN.
float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    a = NormalisedOrZero(a);
    b = NormalisedOrZero(b);
    if (a == glm::vec3(0.f) || b == glm::vec3(0.f)) return 0.f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)));
}

}  // namespace

void EnemySightCone::Awake() {
    glm::vec3 p = transform().position();
    // A slightly different height for each cone, so overlapping fans seldom lie in the same plane.
    p.y = engine::Random::Range(0.5f, 0.6f);
    transform().SetPosition(p);

    meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshFilter) meshFilter = gameObject().AddComponent<engine::MeshFilter>();
    visionMesh = std::make_shared<engine::Mesh>("SightConeMesh");
    visionMesh->MarkDynamic();
    meshFilter->SetMesh(visionMesh);

    targetBuffer.assign(static_cast<size_t>(std::max(targetBufferSize, 0)), nullptr);
    visibleTargets.assign(targetBuffer.size(), nullptr);
    detected_.reserve(targetBuffer.size());
    // A fan of n triangles needs n + 1 rim points, plus the apex: 30 steps give 31 rays, 32
    // vertices and 90 indices. The sizes are fixed here, so meshSteps must not change afterwards.
    worldPoints.assign(static_cast<size_t>(std::max(meshSteps, 0)) + 1, glm::vec3(0.f));
    rayDirections_.assign(worldPoints.size(), glm::vec3(0.f));
    rayHits_.assign(worldPoints.size(), engine::RaycastHit{});
    meshVerts.reserve(worldPoints.size() + 1);
    meshTris.reserve(3 * static_cast<size_t>(std::max(meshSteps, 0)));
}

void EnemySightCone::SetActivation(bool enabled) {
    isSightConeActive = enabled;
    if (!enabled) ClearFan();
}

// Angle 0 points along +z and 90 along +x; global adds the cone's own yaw, which makes the angle
// relative to its facing.
glm::vec3 EnemySightCone::DirFromAngle(float angle, bool global) const {
    if (global) angle += engine::EulerAngles(transform().rotation()).y;
    const float a = glm::radians(angle);
    return {std::sin(a), 0.f, std::cos(a)};
}

// Returns null when switched off and an empty list when nothing is seen. The list belongs to the
// cone and is refilled by the next call, so callers must not keep it.
const std::vector<engine::Collider*>* EnemySightCone::DetectTargets() {
    if (!isSightConeActive) return nullptr;
    const glm::vec3 position = transform().position();
    // detectHeight is a height in the world, independent of the one picked in Awake.
    const glm::vec3 eye{position.x, detectHeight, position.z};
    visibleCount = 0;
    detected_.clear();
    const int found = engine::Physics::OverlapSphereNonAlloc(eye, viewRadius, targetBuffer, targetMask,
                                                             engine::QueryTriggers::Collide);
    const glm::vec3 forward = transform().forward();
    // A target exactly on the edge of the angle counts as inside it.
    const float halfAngle = viewAngle / 2.f + 1e-3f;
    for (int i = 0; i < found; ++i) {
        engine::Collider* target = targetBuffer[i];
        if (!target) continue;
        const glm::vec3 toTarget = target->transform().position() - eye;
        const glm::vec3 direction = NormalisedOrZero(toTarget);
        // Judged by the target's position, not its outline, so a volume that only reaches into the
        // cone with its edge is not seen.
        if (AngleDegrees(forward, direction) > halfAngle) continue;
        engine::RaycastHit hit;
        // The cast ends at the target, so obstacles behind it do not hide it.
        if (engine::Physics::SphereCast(eye, castRadius, direction, hit, glm::length(toTarget), obstacleMask,
                                        engine::QueryTriggers::Collide))
            continue;
        detected_.push_back(target);
        visibleTargets[visibleCount++] = &target->transform();
        if (visibleCount >= static_cast<int>(visibleTargets.size())) break;
    }
    return &detected_;
}

void EnemySightCone::LateUpdate() {
    if (!isSightConeActive)
        ClearFan();
    else
        BuildFan();
}

void EnemySightCone::ClearFan() {
    if (visionMesh) visionMesh->Clear();
    visibleCount = 0;
}

glm::vec3 EnemySightCone::RayDirection(int i) const {
    return DirFromAngle(RayAngle(i), true);
}

float EnemySightCone::RayAngle(int i) const {
    // With a viewAngle of 60 and 30 steps, ray 0 is at -30 degrees, ray 15 at 0 and ray 30 at +30.
    return -viewAngle / 2.f + static_cast<float>(i) * viewAngle / static_cast<float>(meshSteps);
}

void EnemySightCone::CastRays() {
    const glm::vec3 origin = transform().position();
    // RayDirection for every ray, with the facing read once for the fan.
    const float yaw = engine::EulerAngles(transform().rotation()).y;
    for (size_t i = 0; i < rayDirections_.size(); ++i)
        rayDirections_[i] = DirFromAngle(RayAngle(static_cast<int>(i)) + yaw, false);
    // One fan cast: the obstacles near the cone are gathered once for all its rays.
    engine::Physics::SphereCastFan(origin, castRadius, rayDirections_, rayHits_, viewRadius, obstacleMask,
                                   engine::QueryTriggers::Collide);
    // A blocked ray ends at its hit point and a free one at the full radius, which gives the fan
    // its cut-out shape.
    for (size_t i = 0; i < worldPoints.size(); ++i)
        worldPoints[i] = rayHits_[i].collider ? rayHits_[i].point : origin + rayDirections_[i] * viewRadius;
}

void EnemySightCone::BuildFan() {
    // Also keeps RayAngle from dividing by zero steps.
    if (!visionMesh || meshSteps <= 0) return;
    CastRays();
    meshVerts.clear();
    meshTris.clear();
    meshVerts.push_back(glm::vec3(0.f));
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    // Mesh vertices are relative to the cone, while the casts work in world space; the apex is
    // simply the local origin.
    for (glm::vec3 point : worldPoints) meshVerts.push_back(glm::vec3(toLocal * glm::vec4(point, 1.f)));
    for (int i = 0; i < meshSteps; ++i) {
        // Each triangle joins the apex to two neighbouring rim points: 0, 1, 2, then 0, 2, 3, and
        // with 30 steps finally 0, 30, 31.
        meshTris.push_back(0);
        meshTris.push_back(static_cast<uint32_t>(i + 1));
        meshTris.push_back(static_cast<uint32_t>(i + 2));
    }
    visionMesh->Clear();
    visionMesh->SetVertices(meshVerts);
    visionMesh->SetTriangles(meshTris);
    visionMesh->RecalculateBounds();
}

}  // namespace game
