/*
 * Registers the joint with its scene's PhysicsWorld when enabled and asks for a rebuild when a
 * setting changes. Setters store their values before calling SettingsChanged, because the
 * constraint is built from the stored fields.
 */
#include "engine/physics/Joint.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::OnEnable() {
    world_ = PhysicsWorld::Of(scene());
    if (world_) world_->impl_->AddJoint(*this);
}

void Joint::OnDisable() {
    if (world_) world_->impl_->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    hasConnectedBody_ = body != nullptr;
    connectedFrameKnown_ = false;
    SettingsChanged();
}

void Joint::SetAnchor(glm::vec3 anchor) {
    anchor_ = anchor;
    connectedFrameKnown_ = false;
    SettingsChanged();
}

void Joint::SetAxis(glm::vec3 axis) {
    // Negated so that a NaN axis is refused too; the test is on squared length, so lengths up to
    // about 1e-6 count as zero.
    if (!(glm::dot(axis, axis) > 1e-12f)) {
        Log::Error(fmt::format("{} > SetAxis > the axis must not be zero on '{}'", typeName(), gameObject().name()));
        return;
    }
    axis_ = axis;
    connectedFrameKnown_ = false;
    SettingsChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    SettingsChanged();
}

glm::vec3 Joint::frameUp() const { return glm::vec3(0.f, 1.f, 0.f); }

void Joint::SettingsChanged() {
    // Before the joint has found a world, a change is only stored.
    if (world_) world_->impl_->RebuildJoint(*this);
}

}  // namespace engine
