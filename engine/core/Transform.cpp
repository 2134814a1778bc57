/*
 * Stores position, rotation and scale relative to the parent and derives world values from them.
 * Setters for world values convert to local ones and end in the local setters, which call
 * MarkDirty. That invalidates the cached matrix of the whole subtree, and localToWorldMatrix
 * rebuilds it on the next read. Any code that changes a local value or the parent must therefore
 * mark the transform dirty.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TransformJournal.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {
// Shared by all transforms, so a higher stamp means a later change, whichever transform it belongs
// to.
uint64_t g_stampCounter = 0;
}

Transform::~Transform() {
    if (journal_) journal_->Drop(*this);
}

glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat r) {
    localRotation_ = glm::normalize(r);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    glm::quat r = localRotation_;
    // Each ancestor multiplies from the left, so the local rotation applies first and the root's
    // last. Scale plays no part.
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }

// Multiplies the scales axis by axis up the chain and ignores the rotations in between.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(glm::vec3 p) {
    if (parent_) p = parent_->InverseTransformPoint(p);
    SetLocalPosition(p);
}

void Transform::SetRotation(glm::quat r) {
    if (parent_) r = glm::inverse(parent_->rotation()) * r;
    SetLocalRotation(r);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
    SetPosition(p);
    SetRotation(r);
}

void Transform::SetForward(glm::vec3 direction) { SetRotation(LookRotation(direction)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Applied to a point from right to left: scale, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.f), localScale_);
        // The parent's matrix is brought up to date first by the same call, up to the nearest
        // clean ancestor.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    // Undo translation, rotation, then scale, avoiding a full matrix inverse.
    glm::vec3 local = glm::inverse(rotation()) * (world - position());
    glm::vec3 s = lossyScale();
    // An axis scaled to zero cannot be undone and yields 0 instead of a division by zero. With no
    // rotation, position x 1 and scale 2, world x 5 becomes (5 - 1) / 2 = 2.
    for (int i = 0; i < 3; ++i) local[i] = s[i] != 0.f ? local[i] / s[i] : 0.f;
    return local;
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

glm::vec3 Transform::TransformVector(glm::vec3 local) const {
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.f));
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// Multiplying from the left turns about the world axes, from the right about the transform's own
// axes.
void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    glm::quat q = Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 up) {
    glm::vec3 dir = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A transform cannot become its own descendant.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;
    // World values must be read before detaching, while the old parent chain still defines them.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Dividing by the new parent's scale keeps the world scale: 2 under a parent scaled by 4
        // becomes 0.5 locally. On an axis where the parent's scale is 0, the world value is stored
        // directly.
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0.f ? worldScale[i] / parentScale[i] : worldScale[i];
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
        MarkDirty();
        SetPosition(worldPos);
    } else {
        // The local values stay, but the world matrix now depends on another parent.
        MarkDirty();
    }
    owner_->OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Walks down one name per slash. For "Arm/Hand" it finds the child Arm, leaves "Hand" as the path,
// and then searches Arm's children. The first child with a matching name is taken without trying
// later namesakes; an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts positions among the other siblings. Moving A to 2 in A,
    // B, C leaves B, C and gives B, C, A.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size is one too high once this transform has been removed, and SetSiblingIndex clamps it
    // to the end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::MarkDirty() {
    dirty_ = true;
    stamp_ = ++g_stampCounter;
    if (journal_) journal_->List(*this);
    // Descends even into children that are already dirty, so each descendant gets a new stamp and
    // reaches its journal on every change.
    for (Transform* child : children_) child->MarkDirty();
}

// Leaves the cached matrix alone; the caller must mark the transform dirty afterwards, as
// SetParent does.
void Transform::DetachFromParent() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

}  // namespace engine
