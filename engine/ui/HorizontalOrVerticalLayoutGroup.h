#pragma once
// Places the children one after another along an axis with spacing, aligned
// by childAlignment. With control of child size on an axis a child gets its
// preferred size there (LayoutUtility), otherwise it keeps its own; force
// expand shares the spare room among the children (their sizes when
// controlled, their slots otherwise) and, across the axis, stretches them to
// the padding.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height) {
        control_[0] = width;
        control_[1] = height;
    }
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpand(bool width, bool height) {
        expand_[0] = width;
        expand_[1] = height;
    }

    void Arrange() override;
    float preferredWidth() const override { return PreferredAlong(0); }
    float preferredHeight() const override { return PreferredAlong(1); }

protected:
    // 0: children run left to right; 1: top to bottom.
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : main_(mainAxis) {}

private:
    float ChildSize(const RectTransform& child, int axis) const;
    float PreferredAlong(int axis) const;

    int main_;
    float spacing_ = 0.f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

}  // namespace engine
