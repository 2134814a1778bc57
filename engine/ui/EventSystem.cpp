/*
 * Turns touches into pointer events on interface objects. Each frame it lays out the canvases,
 * finds what lies under each touch, and runs the touch through Press, Move and Release. A Pointer
 * kept per finger between frames remembers which object took the press and which one would take a
 * drag. Handlers receive its event data, which Sync has to bring up to date whenever the press or
 * drag state changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(GameObject& object) {
    std::vector<Handler*> out;
    for (const auto& c : object.components())
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->alive() && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

// The hit object or its nearest ancestor with a handler of this kind.
template <class Handler>
GameObject* HandlerObject(GameObject* hit) {
    // The walk upwards lets a touch on a button's label reach the button. A null hit gives null.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

template <class Handler>
void Execute(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!target || !target->alive()) return;
    // The list is built before the first call, so handlers added during the event don't receive
    // it.
    for (Handler* h : HandlersOn<Handler>(*target)) {
        // An earlier handler in the list may have destroyed this one.
        if (!dynamic_cast<Component*>(h)->alive()) continue;
        // An exception is logged and goes no further, so the other handlers and touches still get
        // their events.
        try {
            (h->*method)(data);
        } catch (...) {
            Log::Exception("EventSystem > pointer handler of " + target->name() + " failed", std::current_exception());
        }
    }
}

// No threshold when any drag handler of the object follows the pointer at once.
float ThresholdOf(GameObject& object, float threshold) {
    for (IDragHandler* h : HandlersOn<IDragHandler>(object))
        if (!h->usesDragThreshold()) return 0.f;
    return threshold;
}

// Searches front to back: children before their parent and the last child first, as later ones are
// drawn on top. An inactive object hides its whole subtree.
GameObject* RaycastIn(GameObject& object, glm::vec2 point, bool blocked) {
    if (!object.activeInHierarchy()) return nullptr;
    // A group that ignores its parents replaces the inherited state instead of adding to it, so it
    // can take hits again inside a blocked subtree.
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->enabled()) blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (blocked || !g->blocksRaycasts());
    // Outside the mask the children can't be hit either, even where their own rectangles contain
    // the point.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled() && !RectTransform::Of(object).Contains(point))
        return nullptr;
    const auto& children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = RaycastIn((*it)->gameObject(), point, blocked)) return hit;
    // Tested only after the children, since one of them may have lifted the block.
    if (blocked) return nullptr;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget() && g->rectTransform().Contains(point)) return &object;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Of(const Scene& scene) { return scene.GetSystem<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* object) { selected_ = object; }

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
    std::vector<Canvas*> canvases = Canvas::RootCanvases(scene_);
    // Root canvases come back to front, so walking them in reverse tries the topmost first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = RaycastIn((*it)->gameObject(), screenPoint, false)) return hit;
    return nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // A negative id asks about any pointer.
    if (pointerId < 0) return std::any_of(overUi_.begin(), overUi_.end(), [](const auto& e) { return e.second; });
    auto it = overUi_.find(pointerId);
    return it != overUi_.end() && it->second;
}

void EventSystem::BeginFrame() {
    // Hit tests read the rectangles, so the layout has to be current before the first raycast.
    Canvas::UpdateAllLayouts(scene_);
    overUi_.clear();
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        GameObject* hit = Raycast(touch.position);
        overUi_[touch.fingerId] = hit != nullptr;
        if (touch.phase == TouchPhase::Began) {
            Press(touch, hit);
            continue;
        }
        auto it = pointers_.find(touch.fingerId);
        if (it == pointers_.end()) continue;  // went down before the event system ran
        // Also runs for the touch's last frame, so the final movement and hit are in the data
        // before the release.
        Move(it->second, touch, hit);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(it->second, hit, touch.phase == TouchPhase::Canceled);
            pointers_.erase(touch.fingerId);
        }
    }
}

void EventSystem::Refresh(Pointer& p, glm::vec2 position, GameObject* hit) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.pointerCurrentRaycast = hit;
    Sync(p);
}

void EventSystem::Sync(Pointer& p) {
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
    p.data.dragging = p.dragging;
}

void EventSystem::Press(const Touch& touch, GameObject* hit) {
    Pointer& p = pointers_[touch.fingerId];
    // Finger ids can be used again, so nothing may remain from an earlier touch.
    p = Pointer();
    p.data.pointerId = touch.fingerId;
    p.data.position = p.data.pressPosition = touch.position;
    // An object that handles the press itself comes first. One that only handles clicks is the
    // fallback, so that it can still be clicked.
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    p.press = press;
    p.drag = HandlerObject<IDragHandler>(hit);
    // The position was already set above, so the first delta is zero.
    Refresh(p, touch.position, hit);
    // Touching anything without a press handler clears the selection. It is set before the
    // handlers run, so they can still change it.
    SetSelectedGameObject(press);
    Execute<IPointerDownHandler>(press, p.data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(Pointer& p, const Touch& touch, GameObject* hit) {
    Refresh(p, touch.position, hit);
    // A finger that rests sends no drag events.
    if (p.data.delta == glm::vec2(0.f)) return;
    // Measures the distance from the press point, not this frame's step, so slow drags count too.
    // With a threshold of 10, being 6 pixels away does nothing and 12 starts the drag. A threshold
    // of 0 starts it on the first movement.
    if (!p.dragging && p.drag && glm::length(touch.position - p.data.pressPosition) >= ThresholdOf(*p.drag, dragThreshold_)) {
        p.dragging = true;
        Sync(p);
        Execute<IBeginDragHandler>(p.drag.get(), p.data, &IBeginDragHandler::OnBeginDrag);
        // A drag taken by another object (a list under a button) ends the press without a click.
        if (p.press && p.press.get() != p.drag.get()) {
            Execute<IPointerUpHandler>(p.press.get(), p.data, &IPointerUpHandler::OnPointerUp);
            // With no press left, Release sends neither a second pointer up nor a click.
            p.press.reset();
            Sync(p);
        }
    }
    if (p.dragging) Execute<IDragHandler>(p.drag.get(), p.data, &IDragHandler::OnDrag);
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool canceled) {
    Sync(p);
    if (GameObject* press = p.press.get()) {
        Execute<IPointerUpHandler>(press, p.data, &IPointerUpHandler::OnPointerUp);
        // A click needs the finger to lift over the object that was pressed, or over a child that
        // leads to it. The press is tested again because the pointer up handlers may have
        // destroyed it. A canceled touch gets its pointer up but no click.
        if (!canceled && p.press && HandlerObject<IPointerClickHandler>(hit) == press)
            Execute<IPointerClickHandler>(press, p.data, &IPointerClickHandler::OnPointerClick);
    }
    if (p.dragging) {
        // Cleared first, so handlers of the drag's end already see it as over. Canceled touches
        // end their drag here as well.
        p.data.dragging = false;
        Execute<IEndDragHandler>(p.drag.get(), p.data, &IEndDragHandler::OnEndDrag);
    }
}

}  // namespace engine
