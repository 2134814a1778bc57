#pragma once
// Called by the EventSystem when a pointer goes down on the object. An event
// goes to the nearest object with an enabled handler, from the raycast target
// that was hit up through its ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
