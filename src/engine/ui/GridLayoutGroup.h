#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridAxis { Horizontal, Vertical };

// Children in cells of one size, filled row by row (or column by column) from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }
    // Columns and rows the current size gives.
    int Columns() const;
    int Rows() const;

private:
    void SetCells(int axis);
};

} // namespace Engine::UI
