#pragma once
// The rectangle of an interface object, laid out inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its
// own size) and offsets in interface units. It sits beside the object's
// Transform and owns the x and y of its local position: they are rewritten
// from the layout whenever the rectangle is read, so move interface objects
// through anchoredPosition. Rotation, scale and local z stay the Transform's
// (animations use them).
//
// World space of a screen canvas is screen pixels, origin bottom-left, y up.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // A new active interface object under `parent` (a root when null).
    static RectTransform& Create(std::string name, Transform* parent);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    // Size minus the size the anchors span.
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Corners relative to the anchors: bottom-left and top-right.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.f) - pivot_); }

    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(glm::vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    // Sets the size along one axis (0 x, 1 y) keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(glm::vec3 corners[4]);
    void GetLocalCorners(glm::vec3 corners[4]) const;
    const glm::mat4& localToWorld();
    // Whether a screen point falls inside the rectangle as drawn.
    bool Contains(glm::vec2 screenPoint);

    // Writes the layout position into the local position of this object and
    // of every ancestor interface object (the root canvas places itself).
    void ApplyLayout();

private:
    friend class LayoutPass;
    void ApplyOwnLayout();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.f};
    glm::vec2 sizeDelta_{100.f};
};

}  // namespace engine
