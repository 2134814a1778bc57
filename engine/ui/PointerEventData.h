#pragma once
// What a pointer handler is told about one pointer (a finger, or the mouse
// as finger 0). Positions are screen pixels, origin bottom-left.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.f};  // where it went down
    // The object that took the press (its down or click handler), or null.
    GameObject* pointerPress = nullptr;
    // The object receiving drag events, or null.
    GameObject* pointerDrag = nullptr;
    // The top-most raycast target under the pointer now, or null.
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
};

}  // namespace engine
