/*
 * Forwards queries to the active scene's world and keeps the table of layer pairs that collide.
 * The table has one 32-bit row per layer and is shared by all worlds. IgnoreLayerCollision writes
 * it and raises a revision number, which a PhysicsWorld compares with its own copy before a step
 * to decide whether to refilter its objects. Each query asks ActiveWorld first; with no world it
 * returns false, zero or an empty vector.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bit j of row i is set while layers i and j collide. The rows start as all ones, so a layer also
// collides with itself.
std::array<uint32_t, 32> g_collides = [] {
    std::array<uint32_t, 32> all;
    all.fill(~0u);
    return all;
}();
uint64_t g_revision = 0;

bool ValidLayers(int a, int b, const char* operation) {
    // Checked before either value serves as an index or a shift count, where one outside 0..31
    // would be undefined behaviour.
    if (a >= 0 && a < 32 && b >= 0 && b < 32) return true;
    Log::Error(fmt::format("Physics > {} > layers must be between 0 and 31, got {} and {}", operation, a, b));
    return false;
}

}  // namespace

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayers(layerA, layerB, "IgnoreLayerCollision")) return;
    if (ignore) {
        // Both rows change together to keep the table symmetric: ignoring 2 and 5 clears bit 5 of
        // row 2 and bit 2 of row 5, so either argument order reads back the same.
        g_collides[static_cast<size_t>(layerA)] &= ~(1u << layerB);
        g_collides[static_cast<size_t>(layerB)] &= ~(1u << layerA);
    } else {
        g_collides[static_cast<size_t>(layerA)] |= 1u << layerB;
        g_collides[static_cast<size_t>(layerB)] |= 1u << layerA;
    }
    // Raised even when no bit changed. Several calls between two steps still cost a world one
    // refilter, as it compares only the latest number.
    ++g_revision;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayers(layerA, layerB, "GetIgnoreLayerCollision")) return false;
    return !(g_collides[static_cast<size_t>(layerA)] & (1u << layerB));
}

uint32_t Physics::LayerCollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? g_collides[static_cast<size_t>(layer)] : 0u;
}

uint64_t Physics::layerTableRevision() { return g_revision; }

PhysicsWorld* Physics::ActiveWorld() {
    Scene* scene = Scene::Active();
    if (scene) return PhysicsWorld::Of(*scene);
    // One report per run, so that queries made every frame do not fill the log.
    static bool reported = false;
    if (!reported) {
        reported = true;
        Log::Error("Physics > there is no active scene to query");
    }
    return nullptr;
}

int Physics::OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggers triggers) {
    if (PhysicsWorld* world = ActiveWorld())
        return world->OverlapSphereNonAlloc(position, radius, results, layerMask, triggers);
    // Clears the whole span so that colliders from an earlier call are not taken for results.
    for (Collider*& slot : results) slot = nullptr;
    return 0;
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 position, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->OverlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                           int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->OverlapBox(center, halfExtents, orientation, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(glm::vec3 position, float radius, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world && world->CheckSphere(position, radius, layerMask, triggers);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                      QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    // Without a world hit stays as the caller had it, so read it only after a true result.
    return world && world->Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

int Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggers triggers) {
    if (PhysicsWorld* world = ActiveWorld())
        return world->RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
    for (RaycastHit& slot : results) slot = RaycastHit{};
    return 0;
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world && world->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

int Physics::SphereCastFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions,
                           std::span<RaycastHit> hits, float maxDistance, int layerMask, QueryTriggers triggers) {
    if (PhysicsWorld* world = ActiveWorld())
        return world->SphereCastFan(origin, radius, directions, hits, maxDistance, layerMask, triggers);
    // Every slot is reset, so a caller that reads them without checking the count finds no old
    // hits.
    for (RaycastHit& slot : hits) slot = RaycastHit{};
    return 0;
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = ActiveWorld();
    return world && world->Linecast(start, end, hit, layerMask, triggers);
}

}  // namespace engine
