/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Changes
 * pass through SetValueWithoutNotify, which constrains the value and updates the visuals; SetValue
 * adds the event. Pointer input becomes a fraction of the area's length and enters through
 * SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Constrain(float v) const {
    // std::clamp requires ordered limits, so a range given as 10 to 0 is sorted here.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

// Equal limits would divide by zero. A reversed range works: 7.5 in 10 to 0 gives -2.5 / -10 =
// 0.25.
float Slider::normalizedValue() const { return max_ == min_ ? 0.f : std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f); }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handle_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fill_.get()) area = f->parentRect();
    if (!area) area = &RectTransform::Of(gameObject());
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
    const Rect r = area->rect();
    const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (r.size()[axis] <= 0.f) return;
    // In an area from -100 to 100, a local position of 50 gives 150 / 200 = 0.75, or 0.25 when the
    // direction is reversed. Positions outside the area are clamped by SetNormalizedValue.
    float t = (local[axis] - r.min()[axis]) / r.size()[axis];
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        glm::vec2 lo(0.f), hi(1.f);
        // The fill grows from the end where the value is lowest: at t = 0.25 it spans 0 to 0.25,
        // or 0.75 to 1 when reversed.
        if (reversed)
            lo[axis] = 1.f - t;
        else
            hi[axis] = t;
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handle_.get()) {
        glm::vec2 lo(0.f), hi(1.f);
        lo[axis] = hi[axis] = reversed ? 1.f - t : t;
        h->SetAnchors(lo, hi);
    }
}

// SetDirection, SetFillRect and SetHandleRect don't touch the visuals; their effect appears here.
void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

}  // namespace engine
