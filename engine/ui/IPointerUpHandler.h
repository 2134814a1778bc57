#pragma once
// Called by the EventSystem when the pointer that went down on the object is
// released, wherever it is then. An event goes to the nearest object with an
// enabled handler, from the raycast target that was hit up through its
// ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
