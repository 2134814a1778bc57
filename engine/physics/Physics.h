#pragma once
// The physics queries of the active scene (Scene::Active()), and the
// project-wide table of which layers collide.
//
// Each query forwards to the PhysicsWorld of the active scene; with no active
// scene or no world in it, a query logs an error once per scene and finds
// nothing. PhysicsWorld documents the queries.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <span>
#include <vector>

#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // --- layer collision table: every pair of layers collides until told otherwise.
    // It decides which solid colliders touch in the simulation and which
    // trigger overlaps are reported; queries use only their own mask.
    // Layers outside 0..31 are refused with an error.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Bit i is set when `layer` collides with layer i; 0 for a layer outside 0..31.
    static uint32_t LayerCollisionMask(int layer);
    // Changes whenever the table changes, so worlds know to refilter.
    static uint64_t layerTableRevision();

    // --- queries on the active scene's world
    static int OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(glm::vec3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat orientation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                             int layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(glm::vec3 position, float radius, int layerMask = AllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                        int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                              int layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = AllLayers,
                               QueryTriggers triggers = QueryTriggers::Collide);
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = AllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
    static int SphereCastFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions,
                             std::span<RaycastHit> hits, float maxDistance = Infinity, int layerMask = AllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide);
    static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask = AllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);

private:
    static PhysicsWorld* ActiveWorld();
};

}  // namespace engine
