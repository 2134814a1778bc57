#pragma once
// Places the children in a grid of equal cells, filled row by row (or column
// by column) from a start corner; the block of used cells is aligned inside
// the padding by childAlignment. The number of columns (or rows) is fixed by
// the constraint or, when flexible, is what fits the rectangle.
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 s) { cellSize_ = s; }
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 s) { spacing_ = s; }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void Arrange() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    // Cells per row and per column for n children in the current rectangle.
    glm::ivec2 CellCounts(int n) const;

    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
