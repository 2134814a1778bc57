#pragma once
// A scroll view: its content rectangle moves inside a viewport (itself when
// none is set) that clips it, dragged by the pointer on the enabled axes and
// carried on by inertia after release. Movement is clamped: the content never
// leaves a gap at the viewport's edges (content smaller than the viewport
// stays at the edge its pivot names). Normalized positions run from 0 (left,
// bottom) to 1 (right, top). Runs in real time, unaffected by time scale.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    UiEvent<glm::vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport gets a RectMask; null uses the scroll view's own rectangle.
    RectTransform& viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Fraction of the velocity kept after one second.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.f); }

    // Lays the content out first, so rows added this frame count.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Awake() override;
    void LateUpdate() override;

private:
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);
    // Moves the content by a vector in viewport units.
    void MoveContent(glm::vec2 viewportDelta);
    // The move that removes gaps at the viewport's edges.
    glm::vec2 ClampOffset() const;
    void LayOutContent();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false, vertical_ = true;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    glm::vec2 velocity_{0.f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.f};
    glm::vec2 contentStart_{0.f};  // content position in viewport units when the drag began
    glm::vec2 previousPosition_{0.f};
    glm::vec2 lastNormalized_{-1.f};
};

}  // namespace engine
