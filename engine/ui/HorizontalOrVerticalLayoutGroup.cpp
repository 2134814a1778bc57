/*
 * Lines children up along one main axis and sizes them on both. ChildSize gives each child's
 * starting size to PreferredAlong, which reports the group's wish, and to Arrange, which shares
 * out spare room and places the children.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A controlled axis takes the child's preferred size; otherwise the child keeps the size it has.
float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    return control_[axis] ? LayoutUtility::GetPreferredSize(child, axis) : child.size()[axis];
}

// Sizes of 50, 70 and 30 with a spacing of 10 give 170 along the main axis but 70 across it, plus
// padding.
float HorizontalOrVerticalLayoutGroup::PreferredAlong(int axis) const {
    const std::vector<RectTransform*> children = rectChildren();
    const RectOffset pad = padding();
    float total = axis == 0 ? pad.horizontal() : pad.vertical();
    float sum = 0.f, widest = 0.f;
    for (const RectTransform* child : children) {
        const float s = ChildSize(*child, axis);
        sum += s;
        widest = std::max(widest, s);
    }
    if (axis == main_) {
        total += sum;
        if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
    } else {
        total += widest;
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = rectChildren();
    if (children.empty()) return;
    const int cross = 1 - main_;
    const RectOffset pad = padding();
    const glm::vec2 available = rectTransform().size() - glm::vec2(pad.horizontal(), pad.vertical());
    const glm::vec2 align = AnchorFractions(childAlignment());
    const float count = static_cast<float>(children.size());

    std::vector<glm::vec2> sizes;
    float used = spacing_ * (count - 1.f);
    for (const RectTransform* child : children) {
        glm::vec2 s(ChildSize(*child, 0), ChildSize(*child, 1));
        if (control_[cross] && expand_[cross]) s[cross] = available[cross];
        sizes.push_back(s);
        used += s[main_];
    }
    // When this is negative nothing shrinks: children start at the padding and run past the far
    // end.
    const float spare = available[main_] - used;
    float slotExtra = 0.f;
    float pos = 0.f;
    // With 60 spare, three controlled children grow by 20 each. Uncontrolled ones keep their size
    // in slots 20 longer, and the alignment places each within its slot.
    if (spare > 0.f && expand_[main_]) {
        if (control_[main_])
            for (glm::vec2& s : sizes) s[main_] += spare / count;
        else
            slotExtra = spare / count;
    } else if (spare > 0.f) {
        pos = spare * align[main_];
    }
    const glm::vec2 origin(pad.left, pad.top);
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft = origin;
        topLeft[main_] += pos + slotExtra * align[main_];
        topLeft[cross] += (available[cross] - sizes[i][cross]) * align[cross];
        PlaceChild(*children[i], topLeft, sizes[i]);
        pos += sizes[i][main_] + slotExtra + spacing_;
    }
}

}  // namespace engine
