/*
 * Asks an object's live, enabled layout elements for their preferred size along one axis.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    bool found = false;
    float best = 0.f;
    for (const auto& c : rect.gameObject().components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* element = dynamic_cast<const ILayoutElement*>(c.get())) {
            best = std::max(best, axis == 0 ? element->preferredWidth() : element->preferredHeight());
            found = true;
        }
    }
    // The flag separates an element that wants zero, which is honoured, from having no element at
    // all.
    return found ? best : rect.size()[axis];
}

}  // namespace engine
