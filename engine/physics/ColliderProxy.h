#pragma once
// A collider's Bullet state while it is in a world. Physics sources only.
#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/LayerIndex.h"

namespace engine {

class Rigidbody;

struct ColliderProxy {
    std::unique_ptr<btCollisionShape> shape;
    // Its own collision object (static solids and every trigger); null while
    // the collider is a solid part of a body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* body = nullptr;    // the body it moves with, if any
    int part = -1;                // index among the body's solid parts
    glm::vec3 shapeScale{1.f};    // world scale the shape was made for
    uint64_t stamp = 0;           // for a part: the transform's changeStamp() last taken in
    size_t slot = SIZE_MAX;       // index in the world's list of colliders with their own object
    int layer = 0;                // layer of the object's broadphase filter
    bool dirty = false;           // a setting changed: rebuild at the next sync
    bool moved = true;            // appeared, moved or changed since the last trigger pass
    LayerIndex::Entry indexed;    // its own object's place in the world's layer index
    LayerIndex::Entry trigger;    // a trigger's place in the world's index of triggers
};

}  // namespace engine
