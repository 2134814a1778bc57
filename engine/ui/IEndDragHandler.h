#pragma once
// Called by the EventSystem when that pointer is released after its drag
// began. An event goes to the nearest object with an enabled handler, from the
// raycast target that was hit up through its ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
