#pragma once
// A Rigidbody's Bullet state while it is in a world. Physics sources only.
#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/LayerIndex.h"

namespace engine {

class Collider;

struct BodyProxy {
    // The shape of a body of no part or of several; a body of one part uses
    // that part's shape directly, centred on the body, so that Bullet's
    // continuous collision detection (convex shapes only) works for it.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts;     // solid colliders, in compound child order
    std::vector<Collider*> triggers;  // triggers that move with it, on their own objects
    // Centre of mass and principal axes in the object's (unscaled) frame:
    // body pose = object pose x principal.
    btTransform principal = btTransform::getIdentity();
    uint64_t stamp = 0;  // the transform's changeStamp() last taken in or written
    size_t slot = SIZE_MAX;
    int layer = 0;
    bool moved = true;
    LayerIndex::Entry indexed;  // the body's place in the world's layer index
    std::optional<glm::vec3> movePosition;  // MovePosition / MoveRotation for the next step
    std::optional<glm::quat> moveRotation;

    // Pose of a part in the body's frame.
    btTransform PartPose(int part) const {
        return compound ? compound->getChildTransform(part) : btTransform::getIdentity();
    }
};

}  // namespace engine
