#pragma once

// GridLayoutGroup: children in cells of cellSize, spacing apart, filled along startAxis from
// startCorner.

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/LayoutGroup.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

// The number of cells along the fill axis: constraintCount columns (FixedColumnCount) or rows
// (FixedRowCount), else as many as fit the inner width (Horizontal) or height (Vertical), at least 1.
// The block of cells is placed in the inner space by childAlignment. Every child is sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // values below 1 count as 1

    void SetLayout() override;
    glm::vec2 PreferredSize() const override;

    // Columns and rows for n children at the current size.
    glm::ivec2 CellCounts(int childCount) const;

    static void DescribeFields(engine::ComponentTypeBuilder<GridLayoutGroup>& f);
};

}  // namespace platform::ui
