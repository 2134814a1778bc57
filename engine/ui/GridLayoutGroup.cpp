/*
 * Works out how many columns and rows a grid has, places each child in its cell and reports the
 * size the grid would like. Arrange gets its counts from CellCounts, trims them to the cells in
 * use and aligns that block inside the padding. The preferred sizes count lines their own way, and
 * a flexible height depends on the current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up, for a of 0 or more and b of at least 1: 7 children in lines of 3 give 9 / 3 = 3
// lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
    if (constraint_ == Constraint::FixedColumnCount) return {constraintCount_, std::max(1, CeilDiv(n, constraintCount_))};
    if (constraint_ == Constraint::FixedRowCount) return {std::max(1, CeilDiv(n, constraintCount_)), constraintCount_};
    const glm::vec2 size = rectTransform().size();
    const RectOffset pad = padding();
    const auto fit = [](float available, float cell, float space) {
        // n cells need only n - 1 gaps, so one gap is added to the space: 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit,
        // and the first test avoids dividing by zero.
        return cell + space <= 0.f ? 1 : std::max(1, static_cast<int>(std::floor((available + space + 0.001f) / (cell + space))));
    };
    return {fit(size.x - pad.horizontal(), cellSize_.x, spacing_.x), fit(size.y - pad.vertical(), cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 counts = CellCounts(n);
    const bool rowsFirst = startAxis_ == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? counts.x : counts.y);
    glm::ivec2 used;
    if (rowsFirst) {
        // Two children in a grid three wide use two columns, so the block is aligned by its real
        // width. The early return keeps n at 1 or more, as clamp needs.
        used.x = std::clamp(counts.x, 1, n);
        used.y = std::clamp(counts.y, 1, CeilDiv(n, perLine));
    } else {
        used.y = std::clamp(counts.y, 1, n);
        used.x = std::clamp(counts.x, 1, CeilDiv(n, perLine));
    }
    const glm::vec2 required = glm::vec2(used) * cellSize_ + glm::vec2(used - 1) * spacing_;
    const RectOffset pad = padding();
    const glm::vec2 available = rectTransform().size() - glm::vec2(pad.horizontal(), pad.vertical());
    const glm::vec2 align = AnchorFractions(childAlignment());
    const glm::vec2 start = glm::vec2(pad.left, pad.top) + (available - required) * align;
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands in column 2 of row 1 when rows fill first. Starting from
        // the right then mirrors column 2 to 0.
        glm::ivec2 cell = rowsFirst ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        if (fromRight) cell.x = used.x - 1 - cell.x;
        if (fromBottom) cell.y = used.y - 1 - cell.y;
        PlaceChild(*children[static_cast<size_t>(i)], start + glm::vec2(cell) * (cellSize_ + spacing_), cellSize_);
    }
}

float GridLayoutGroup::preferredWidth() const {
    const int n = static_cast<int>(rectChildren().size());
    if (n == 0) return padding().horizontal();
    int columns;
    if (constraint_ == Constraint::FixedColumnCount)
        columns = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        columns = std::max(1, CeilDiv(n, constraintCount_));
    else
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    return padding().horizontal() + static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
}

float GridLayoutGroup::preferredHeight() const {
    const int n = static_cast<int>(rectChildren().size());
    if (n == 0) return padding().vertical();
    int rows;
    if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = std::max(1, CeilDiv(n, CellCounts(n).x));
    return padding().vertical() + static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
}

}  // namespace engine
