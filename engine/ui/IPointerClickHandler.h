#pragma once
// Called by the EventSystem when the pointer is released over the object that
// took its press, unless another object took a drag of it meanwhile. An event
// goes to the nearest object with an enabled handler, from the raycast target
// that was hit up through its ancestors.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
