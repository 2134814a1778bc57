#pragma once
// Called by the EventSystem each time that pointer moves while dragging. An
// event goes to the nearest object with an enabled handler, from the raycast
// target that was hit up through its ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    // False for widgets that follow the pointer from its first movement (a
    // slider) instead of after the event system's drag threshold.
    virtual bool usesDragThreshold() const { return true; }
};

}  // namespace engine
