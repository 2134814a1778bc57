#pragma once
// The Bullet world of one scene: colliders, bodies and joints, the fixed-step
// simulation, trigger events and the queries.
//
// Whoever composes the scene adds it before creating objects with physics
// components: scene.AddSystem<PhysicsWorld>(). Components find it with
// PhysicsWorld::Of(scene) when they are enabled.
//
// Each fixed step (after the components' FixedUpdate): the world takes in the
// objects the game moved, steps 0.02 s, writes the moving bodies' poses back
// to their transforms, and then delivers the trigger enters and exits found
// in the step. An exit caused by a collider leaving the world (disabled,
// deactivated, destroyed) is delivered at once, while that collider still
// exists.
//
// Trigger rule: every overlap between a trigger and another collider
// (triggers included) is reported whatever bodies the two have, static ones
// included, unless the layer table (Physics::IgnoreLayerCollision) keeps the
// layers apart or both colliders hang on the same Rigidbody. An overlap is
// found when one side appears, moves (the game set its transform, or its
// body moved in the step) or changes shape. The messages go to every live
// component of each side's object, and of the object of its Rigidbody when
// that is another object; disabled components get them too.
//
// Queries see the objects as the game left them, moved in this frame
// included, and never return a collider that is disabled, on an inactive
// object, or destroyed (alive() false). Results come nearest first, ties by
// creation order (Object::instanceId()). For overlaps, "nearest" is the
// distance from the query's centre to the collider's surface (0 inside); for
// casts, the distance along the cast. Casts ignore colliders that already
// contain the ray's origin or overlap the cast sphere at its start. A query
// with a non-positive radius or size, or a zero direction, finds nothing.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsDebugLine.h"

namespace engine {

class Scene;

class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world; null, after an error logged once per scene, when it has none.
    static PhysicsWorld* Of(const Scene& scene);

    void FixedStep(float dt) override;

    // (0, -9.81, 0) until set.
    glm::vec3 gravity() const;
    void SetGravity(glm::vec3 gravity);

    // --- queries. NonAlloc forms fill at most the buffer's size with the first
    // results, clear the slots after them, and return how many they wrote.
    int OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results,
                              int layerMask = Physics::AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapSphere(glm::vec3 position, float radius, int layerMask = Physics::AllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // A box of halfExtents turned by orientation.
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                      glm::quat orientation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                      int layerMask = Physics::AllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    bool CheckSphere(glm::vec3 position, float radius, int layerMask = Physics::AllLayers,
                     QueryTriggers triggers = QueryTriggers::Collide);
    // direction need not be unit length; maxDistance may be Physics::Infinity.
    // False, with hit untouched, when nothing is struck.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                 int layerMask = Physics::AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the ray crosses, once each.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Physics::Infinity,
                                       int layerMask = Physics::AllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                        float maxDistance = Physics::Infinity, int layerMask = Physics::AllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Sweeps a sphere of `radius` from origin; hit.distance is how far it travelled.
    bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                    float maxDistance = Physics::Infinity, int layerMask = Physics::AllLayers,
                    QueryTriggers triggers = QueryTriggers::Collide);
    // The sphere casts of a fan of rays from one origin, each as SphereCast
    // would make it alone (the same hits), but with the colliders near the
    // fan gathered once for all its rays. hits[i] gets ray i's hit, or a
    // cleared hit (collider null) when it strikes nothing. Only as many rays
    // as hits has slots are cast; slots past the rays are cleared. Returns
    // how many rays struck.
    int SphereCastFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions,
                      std::span<RaycastHit> hits, float maxDistance = Physics::Infinity,
                      int layerMask = Physics::AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // A ray from start that stops at end.
    bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask = Physics::AllLayers,
                  QueryTriggers triggers = QueryTriggers::Collide);

    // Outlines of every collider and joint, for a debug overlay. Builds the
    // whole list on each call: meant for when the overlay is on.
    std::vector<PhysicsDebugLine> DebugLines();

    // The Bullet side, known only to the physics sources.
    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
