#pragma once

#include "engine/canvas/layout_group.h"

namespace asteron {

/// Children in cells of one size, row by row; with `rows` given, column by column. `Grid` in layouts.
class GridGroup : public LayoutGroup {
    COMPONENT(GridGroup, LayoutGroup);

public:
    /// Zero on an axis takes the size from the children.
    void SetCellSize(Vector2 size);

    /// Zero is as many as fit.
    void SetColumns(int count);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

private:
    struct Shape {
        Vector2 cell;
        int columns = 0;
        int rows = 0;
    };

    /// Without a width, the shape that it would like.
    Shape ShapeOf(const std::vector<Node*>& members, std::optional<float> innerWidth) const;
    float Span(int count, float cellLength, Axis axis) const;
    bool FillsByColumn() const { return rows > 0 && columns <= 0; }

    Vector2 cellSize;
    int columns = 0;
    int rows = 0;
};

}  // namespace asteron
