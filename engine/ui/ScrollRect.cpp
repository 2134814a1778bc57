/*
 * Moves the content inside the viewport and keeps it from leaving gaps. Positions are compared in
 * the viewport's local space, where ContentBounds measures the content, and changes are applied
 * through MoveContent. The drag handlers place the content relative to where the drag began.
 * LateUpdate then applies inertia, clamps, samples the velocity while dragging and reports a
 * changed position, in that order.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return *v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v;
    GameObject& object = viewport().gameObject();
    if (!object.GetComponent<RectMask>()) object.AddComponent<RectMask>();
}

// Runs the setter even for a null viewport, so that the scroll view's own object gets its mask.
void ScrollRect::Awake() { SetViewport(viewport_.get()); }

// Returns the box enclosing the four transformed corners, so rotated content is measured by its
// extent along the viewport's axes.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    if (!c) return {};
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    const glm::mat4 toView = glm::inverse(viewport().localToWorld());
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& w : corners) {
        const glm::vec2 p(toView * glm::vec4(w, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

float ScrollRect::NormalizedAxis(int axis) const {
    const Rect view = viewport().rect();
    const Rect content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // Nothing is hidden, so there is no range to divide by; the result only tells whether the
    // content starts below the viewport's lower edge.
    if (hidden <= 0.f) return view.min()[axis] > content.min()[axis] + 0.001f ? 1.f : 0.f;
    // With a viewport from 0 to 100 and content from -50 to 250, 200 units are hidden and the
    // result is 50 / 200 = 0.25.
    return (view.min()[axis] - content.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    LayOutContent();
    const Rect view = viewport().rect();
    const Rect content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= 0.f) return;
    glm::vec2 delta(0.f);
    delta[axis] = (view.min()[axis] - std::clamp(value, 0.f, 1.f) * hidden) - content.min()[axis];
    MoveContent(delta);
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0.f;
}

glm::vec2 ScrollRect::normalizedPosition() {
    LayOutContent();
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::LayOutContent() {
    if (RectTransform* c = content_.get()) LayoutPass::Run(*c);
}

void ScrollRect::MoveContent(glm::vec2 viewportDelta) {
    RectTransform* c = content_.get();
    if (!c || viewportDelta == glm::vec2(0.f)) return;
    // The delta in the space of the content's parent, where its anchored position lives.
    const glm::mat4& view = viewport().localToWorld();
    // The zero w makes this a direction: rotation and scale apply, translation does not.
    glm::vec3 world = glm::vec3(view * glm::vec4(viewportDelta, 0.f, 0.f));
    if (RectTransform* parent = c->parentRect()) world = glm::vec3(glm::inverse(parent->localToWorld()) * glm::vec4(world, 0.f));
    c->SetAnchoredPosition(c->anchoredPosition() + glm::vec2(world));
    // Applied at once, because callers such as OnDrag measure the content again right after the
    // move.
    c->ApplyLayout();
}

glm::vec2 ScrollRect::ClampOffset() const {
    const RectTransform* c = content_.get();
    if (!c) return glm::vec2(0.f);
    const Rect view = viewport().rect();
    const Rect bounds = ContentBounds();
    glm::vec2 offset(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float min = bounds.min()[axis], size = bounds.size()[axis];
        const float viewSize = view.size()[axis];
        // Example: content 60 high with pivot 1 in a viewport from 0 to 100. If its lower edge is
        // at 30, the box starts at 30 - 40 = -10 and ends at 90, so the offset is +10 and the
        // content comes to rest against the top.
        if (size < viewSize) {
            // Treated as a box the size of the view, standing where the pivot holds the content.
            min -= (viewSize - size) * c->pivot()[axis];
            size = viewSize;
        }
        const float max = min + size;
        if (min > view.min()[axis] + 0.001f)
            offset[axis] = view.min()[axis] - min;
        else if (max < view.max()[axis] - 0.001f)
            offset[axis] = view.max()[axis] - max;
    }
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content_) return;
    glm::vec2 local;
    // From where the finger went down, so the content stays under it.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.pressPosition, local)) return;
    pointerStart_ = local;
    contentStart_ = ContentBounds().min();
    velocity_ = glm::vec2(0.f);
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content_) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), eventData.position, local)) return;
    // Measured from the start of the drag, not from the last event. A pointer that goes 30 units
    // past the limit must come back those 30 before the content moves again.
    glm::vec2 target = contentStart_ + (local - pointerStart_);
    const glm::vec2 current = ContentBounds().min();
    if (!horizontal_) target.x = current.x;
    if (!vertical_) target.y = current.y;
    MoveContent(target - current);
    MoveContent(ClampOffset());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!content_) return;
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_ && inertia_ && velocity_ != glm::vec2(0.f) && dt > 0.f) {
        // The exponent makes the decay independent of frame rate: at a rate of 0.135, two frames
        // of half a second keep as much as one full second.
        velocity_ *= std::pow(deceleration_, dt);
        if (glm::length(velocity_) < 1.f) velocity_ = glm::vec2(0.f);
        MoveContent(velocity_ * dt);
    }
    const glm::vec2 offset = ClampOffset();
    MoveContent(offset);
    // An axis stopped by an edge loses its speed, so it doesn't keep pushing against it.
    for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] != 0.f) velocity_[axis] = 0.f;
    const glm::vec2 position = ContentBounds().min();
    if (dragging_ && inertia_ && dt > 0.f) {
        const glm::vec2 frameVelocity = (position - previousPosition_) / dt;
        // Blends towards this frame's speed to smooth out jitter: a frame of 0.02 s contributes
        // 20%. Holding the pointer still lets the velocity fade before release.
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(1.f, dt * 10.f));
    }
    previousPosition_ = position;
    const glm::vec2 normalized(NormalizedAxis(0), NormalizedAxis(1));
    if (normalized != lastNormalized_) {
        // The stored position starts at -1, so the first pass records it without calling
        // listeners.
        if (lastNormalized_.x >= 0.f) onValueChanged.Invoke(normalized);
        lastNormalized_ = normalized;
    }
}

}  // namespace engine
