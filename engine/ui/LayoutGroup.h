#pragma once
// Base of the components that place their children's rectangles: the active
// children with a RectTransform, in sibling order, inside the padding. The
// layout pass calls Arrange before it visits the children; children's anchors,
// positions and (for controlled sizes) sizes are overwritten each time.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    virtual void Arrange() = 0;

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    // Anchors the child at the parent's top-left corner and places its
    // top-left corner `topLeft` units right of and below that corner.
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
