/*
 * Lays children out in equal cells, reporting the size the grid needs and then placing each child
 * one axis at a time. Columns and Rows turn the constraint into counts that both steps use. In the
 * flexible case they read the current width, so the width must be settled before the height is
 * calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounded up so that a partly filled column counts: 7 children in 3 rows need 3 columns.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    // Each column brings one spacing and the last one is taken back: 3 cells of 100 with spacing
    // 10 make 320 plus padding.
    auto width = [&](int cols) {
        return padding.Horizontal() + (cellSize.x + spacing.x) * cols - (cols > 0 ? spacing.x : 0);
    };
    SetTotals(0, width(minColumns), width(preferredColumns), -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int rows = Rows();
    float h = padding.Vertical() + (cellSize.y + spacing.y) * rows - (rows > 0 ? spacing.y : 0);
    SetTotals(1, h, h, -1);
}

int GridLayoutGroup::Columns() const {
    int n = static_cast<int>(Children().size());
    if (constraint == GridConstraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedRowCount)
        return std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)))));
    RectTransform* r = Rectangle();
    float width = r ? r->Width() : 0;
    // One spacing is added because n cells have only n - 1 gaps: 320 wide without padding, with
    // cells of 100 and spacing 10, gives 330 / 110 = 3. The small 0.001 keeps rounding from
    // dropping a column that fits exactly.
    return std::max(1, static_cast<int>(
                           std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

int GridLayoutGroup::Rows() const {
    int n = static_cast<int>(Children().size());
    if (constraint == GridConstraint::FixedRowCount) return std::max(1, constraintCount);
    return static_cast<int>(std::ceil(n / static_cast<float>(Columns())));
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& children = Children();
    int n = static_cast<int>(children.size());
    // Without children Rows can be 0, and perLine is a divisor below.
    if (n == 0) return;
    int columns = Columns(), rows = Rows();
    // Cells along the start axis per line.
    int perLine = startAxis == GridAxis::Horizontal ? columns : rows;
    // Counts the columns really occupied, so that alignment moves the visible block and not empty
    // cells: 2 children in a 5-column grid take 2 columns.
    int actualColumns = startAxis == GridAxis::Horizontal
                            ? std::min(columns, n)
                            : static_cast<int>(std::ceil(n / static_cast<float>(perLine)));
    int actualRows = startAxis == GridAxis::Horizontal ? static_cast<int>(std::ceil(n / static_cast<float>(perLine)))
                                                       : std::min(rows, n);
    float requiredX = actualColumns * cellSize.x + (actualColumns - 1) * spacing.x;
    float requiredY = actualRows * cellSize.y + (actualRows - 1) * spacing.y;
    float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        // With 3 cells per line, child 5 lands in column 2, row 1 when filling by rows, and in
        // column 1, row 2 when filling by columns.
        int col = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int row = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * col, cellSize.x);
        else
            SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

} // namespace Engine::UI
