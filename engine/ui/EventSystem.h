#pragma once
// Delivers pointer events to the interface. A scene system: add it after the
// InputSystem, so it reads the frame's touches (the mouse is finger 0),
//     scene.AddSystem<InputSystem>();
//     scene.AddSystem<EventSystem>(scene);
// Each frame, at the start, it lays out the canvases, finds for every touch
// the top-most raycast target under it (canvases by sort order, then the
// latest drawn; inactive objects, objects under a CanvasGroup that does not
// block raycasts and points outside a RectMask are never hit) and sends the
// pointer events (see the I*Handler interfaces). A press selects the object
// that took it (or nothing).
#include <glm/glm.hpp>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Scene;
struct Touch;

class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    // The scene's event system, or null.
    static EventSystem* Of(const Scene& scene);

    void BeginFrame() override;

    // The top-most raycast target under a screen point, or null.
    GameObject* Raycast(glm::vec2 screenPoint) const;
    // Whether the pointer (a finger id; -1 for any) was over a raycast target
    // in this frame's touches.
    bool IsPointerOverUI(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    // Pixels a pointer must move from its press before a drag begins.
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press;  // took the press; cleared when another object takes the drag
        Ref<GameObject> drag;
        bool dragging = false;
    };
    void Press(const Touch& touch, GameObject* hit);
    void Move(Pointer& pointer, const Touch& touch, GameObject* hit);
    void Release(Pointer& pointer, GameObject* hit, bool canceled);
    // New position, delta and hit, then Sync.
    void Refresh(Pointer& pointer, glm::vec2 position, GameObject* hit);
    // The event data's object fields from the pointer's references.
    void Sync(Pointer& pointer);

    Scene& scene_;
    std::unordered_map<int, Pointer> pointers_;
    std::unordered_map<int, bool> overUi_;
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.f;
};

}  // namespace engine
