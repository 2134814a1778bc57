/*
 * Computes rectangles from anchors, pivot and offsets, and writes the resulting positions into the
 * Transform. Sizes are not cached: rect() asks the parent for its size, which climbs the chain of
 * parents on each call. Positions are stored, so world-space queries go through localToWorld,
 * which first applies the layout from the topmost rectangle down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    return *object->AddComponent<RectTransform>();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 change = v - offsetMin();
    // Size and position change together so that the opposite corner stays fixed. With a centred
    // pivot, raising offsetMin by 10 shrinks the size by 10 and moves the position by 5, leaving
    // offsetMax as it was.
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.f) - pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
}

void RectTransform::Stretch() {
    anchorMin_ = glm::vec2(0.f);
    anchorMax_ = glm::vec2(1.f);
    anchoredPosition_ = glm::vec2(0.f);
    sizeDelta_ = glm::vec2(0.f);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->size()[axis] : 0.f;
    // Removes the part the anchors already span: a size of 150 with anchors 0 to 1 in a parent of
    // 200 gives a sizeDelta of -50.
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.f);
    const glm::vec2 s = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::ApplyOwnLayout() {
    const RectTransform* parent = parentRect();
    if (!parent) {
        // Without a parent rectangle there are no anchors to resolve, so only a canvas is
        // positioned here.
        if (auto* canvas = GetComponent<Canvas>()) canvas->PlaceOnScreen();
        return;
    }
    const Rect p = parent->rect();
    const glm::vec2 refMin = p.min() + anchorMin_ * p.size();
    const glm::vec2 refMax = p.min() + anchorMax_ * p.size();
    // The pivot picks the reference point between the anchors, in the parent's pivot-relative
    // space.
    const glm::vec2 pos = refMin + (refMax - refMin) * pivot_ + anchoredPosition_;
    const glm::vec3 current = transform().localPosition();
    // Writes only on a real change and keeps the local z.
    if (current.x != pos.x || current.y != pos.y) transform().SetLocalPosition({pos.x, pos.y, current.z});
}

void RectTransform::ApplyLayout() {
    if (RectTransform* parent = parentRect()) parent->ApplyLayout();
    ApplyOwnLayout();
}

const glm::mat4& RectTransform::localToWorld() {
    ApplyLayout();
    return transform().localToWorldMatrix();
}

void RectTransform::GetLocalCorners(glm::vec3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.x, r.y, 0.f};
    corners[1] = {r.x, r.y + r.height, 0.f};
    corners[2] = {r.x + r.width, r.y + r.height, 0.f};
    corners[3] = {r.x + r.width, r.y, 0.f};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) {
    const glm::mat4& m = localToWorld();
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(corners[i], 1.f));
}

bool RectTransform::Contains(glm::vec2 screenPoint) {
    glm::vec2 local;
    // The local point is tested only if the conversion succeeded.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*this, screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
