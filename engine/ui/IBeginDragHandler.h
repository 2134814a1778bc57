#pragma once
// Called by the EventSystem when a pointer that went down on the object first
// moves beyond the drag threshold. An event goes to the nearest object with an
// enabled handler, from the raycast target that was hit up through its
// ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
