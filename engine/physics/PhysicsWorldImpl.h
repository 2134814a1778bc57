#pragma once
// The Bullet side of PhysicsWorld: Bullet's world, the registered colliders,
// bodies and joints, and the current trigger overlaps. Physics sources only.
//
// Split by concern: PhysicsWorld.cpp (set-up, sync, step),
// PhysicsWorld_Bodies.cpp (colliders, bodies, joints entering and leaving),
// PhysicsWorld_Triggers.cpp, PhysicsWorld_Queries.cpp, PhysicsWorld_Fans.cpp
// (fans of sphere casts), PhysicsWorld_Debug.cpp.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TransformJournal.h"
#include "engine/physics/LayerIndex.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class Transform;

struct PhysicsWorld::Impl {
    // btCollisionObject::getUserIndex() of what the world adds.
    static constexpr int kColliderObject = 1;  // user pointer is the Collider
    static constexpr int kBodyObject = 2;      // user pointer is the Rigidbody

    // A trigger overlap; a is the collider with the lower instanceId.
    struct TriggerPair {
        Collider* a;
        Collider* b;
        bool operator<(const TriggerPair& other) const;
    };
    struct TriggerEvent {
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter;
    };
    // A query result; key is the distance in 1e-4 units, for a strict order.
    struct Found {
        int64_t key;
        uint64_t id;
        RaycastHit hit;
    };

    // A collider with its own collision object, with the transform stamp
    // last taken in; kept side by side so the walk before each step is cheap.
    struct OwnObject {
        Collider* collider;
        const Transform* transform;
        uint64_t stamp;
    };
    // A stamp no transform has: the next Sync rebuilds the object.
    static constexpr uint64_t kResync = UINT64_MAX;
    // A Bullet object a cast may strike, and where the cast enters its box (0..1).
    struct Candidate {
        float entry;
        const btCollisionObject* object;
    };
    struct Box {
        btVector3 min, max;
    };

    Impl();
    ~Impl();

    // --- PhysicsWorld_Bodies.cpp: membership. Add and Remove are called
    // from the components' OnEnable and OnDisable.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Remakes the Bullet body after its parts, kind or mass changed; keeps its velocity.
    void RebuildBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    // Remakes the joint's constraint after its settings changed.
    void RebuildJoint(Joint& joint);

    // --- PhysicsWorld.cpp
    // Takes in what the game changed since the last call: moved transforms,
    // changed settings and, before a step, changed layers. Before a step it
    // walks everything it holds; between steps (before each query) it visits
    // only what the journal lists, in the same order as the walk would.
    void Sync(bool beforeStep);
    // Sync between steps: only what hangs on the transforms the journal lists.
    void SyncListed();
    void Step(float dt);

    // --- PhysicsWorld_Triggers.cpp
    // Compares the overlaps of everything that moved with the known pairs.
    std::vector<TriggerEvent> FindTriggerChanges();
    // Adds the trigger pairs that `object` (of `collider`, or a body's when
    // null) touches or overlaps now.
    void FindOverlaps(const btCollisionObject& object, Collider* collider, std::set<TriggerPair>& found);
    void Deliver(const std::vector<TriggerEvent>& events);
    // Forgets the collider's pairs and tells the other sides at once.
    void ExitAll(Collider& collider);

    // --- PhysicsWorld_Queries.cpp
    void OverlapSphere(glm::vec3 center, float radius, int mask, QueryTriggers triggers);
    void OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, int mask,
                    QueryTriggers triggers);
    void Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, int mask, QueryTriggers triggers, bool all);
    void Sweep(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, int mask,
               QueryTriggers triggers);
    // The objects whose boxes touch [min, max] and that may report, appended
    // to `out`, with their boxes appended to `boxes` when given.
    void GatherBox(const btVector3& min, const btVector3& max, int mask, QueryTriggers triggers,
                   std::vector<Candidate>& out, std::vector<Box>* boxes = nullptr);
    // How far a sphere cast from origin reaches: maxDistance, or to the world's edge when shorter.
    float SweepLength(glm::vec3 origin, float radius, float maxDistance);
    // Sweeps a sphere of `radius` from `from` to `to` (`length` apart) against
    // `candidates`, which it sorts by entry and tests nearest first; the hits go to `found`, unsorted.
    void CastAgainst(btScalar radius, const btVector3& from, const btVector3& to, float length, int mask,
                     QueryTriggers triggers);
    // Sorts `found` nearest first, ties by creation order, one entry per collider.
    void SortFound();
    // The collider behind a Bullet object (and compound part index), or null.
    static Collider* Resolve(const btCollisionObject* object, int part);
    static bool Accepts(const Collider* collider, int mask, QueryTriggers triggers);
    static bool MayReport(const btCollisionObject* object, int mask, QueryTriggers triggers);
    // Files a collider's own object or a body in the layer index under the
    // layers of what it carries, which it also keeps in the Bullet object's
    // user index 2 so that MayReport rejects other layers without reading
    // colliders. `moved`: its box changed too. Called whenever a sync visits
    // it; a layer change lists the object's transform, so the sync before
    // the next query visits it.
    void Reindex(Collider& collider, bool moved);
    void Reindex(Rigidbody& body, bool moved);

    // --- PhysicsWorld_Fans.cpp
    int SweepFan(glm::vec3 origin, float radius, std::span<const glm::vec3> directions, std::span<RaycastHit> hits,
                 float maxDistance, int mask, QueryTriggers triggers);

    void SetGravity(glm::vec3 gravity);

    // --- pose helpers
    // Where Bullet has the collider's volume now.
    static btTransform BulletPose(const Collider& collider);
    // Whether the collider appeared, moved or changed since the last trigger pass.
    static bool Moved(const Collider& collider);
    static btTransform ObjectPose(const Transform& transform);
    // Pose of a collider's volume: its object's pose moved to the centre.
    static btTransform VolumePose(const Collider& collider);
    static glm::vec3 WorldScale(const Transform& transform);

    // --- helpers of the membership code
    void GiveOwnObject(Collider& collider);
    void DropOwnObject(Collider& collider);
    void AddOwnObjectToWorld(Collider& collider);
    // Makes the btRigidBody from the body's parts and adds it to the world.
    void BuildBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body);
    void ConnectJoints();
    void DisconnectJoints(const Rigidbody& body);
    void DisconnectJoint(Joint& joint);
    void SyncOwnObject(OwnObject& own);
    // Called when a collider's settings changed; the next Sync applies them.
    void SettingsChanged(Collider& collider);
    void SyncBody(Rigidbody& body);
    void Refilter(btCollisionObject& object, int layer, bool trigger);
    void ApplyMoves(std::vector<Rigidbody*>& moved);
    void WriteBack(std::vector<Rigidbody*>& moved);

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    // Watches the transform of every collider and body in the world.
    TransformJournal journal;
    // Scratch of SyncListed: what the journal listed, and the slots in
    // ownObjects and bodies to visit.
    std::vector<Transform*> changed;
    std::vector<size_t> ownSlots;
    std::vector<size_t> bodySlots;
    std::vector<OwnObject> ownObjects;
    std::vector<Rigidbody*> bodies;
    std::vector<Joint*> joints;
    std::set<TriggerPair> pairs;
    LayerIndex index;  // what box queries search, by layer
    LayerIndex triggerIndex;  // the triggers alone: what a moving solid may enter
    uint64_t layerTableRevision;
    // Scratch of the running query; queries never call game code, so one suffices.
    std::vector<Found> found;
    std::vector<Candidate> candidates;
    std::vector<Candidate> fanCandidates;  // what a fan's rays may strike, gathered once per fan
    std::vector<Box> fanBoxes;  // fanCandidates' boxes grown by the fan's radius
    btCollisionObject queryObject;  // carries the box of a box query
};

}  // namespace engine
