#pragma once
// Preferred sizes of interface objects for layout groups and size fitters.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    // The largest preferred size (axis 0 width, 1 height) of the object's
    // enabled layout elements; its current size when it has none.
    static float GetPreferredSize(const RectTransform& rect, int axis);
};

}  // namespace engine
