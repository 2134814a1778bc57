#pragma once
// A value between a minimum and a maximum set by pressing or dragging along
// the widget. Its fill rectangle is stretched to the value and its handle
// anchored at it; the pointer is measured against the handle's parent (the
// fill's parent without a handle, the slider itself without either).
#include "engine/core/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); calls
    // onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    void SetFillRect(RectTransform* r) { fill_ = r; }
    void SetHandleRect(RectTransform* r) { handle_ = r; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    bool usesDragThreshold() const override { return false; }
    void LateUpdate() override;

private:
    float Constrain(float v) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
