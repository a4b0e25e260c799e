/*
 * Lays out a node's active children in cells of one size and reports the size of the whole grid.
 * The size queries and Arrange share ShapeOf, which settles cell size, columns and rows from the
 * settings, the members and the width at hand. Span turns a count of cells into a length. Nothing
 * is cached, so each call measures the members afresh.
 */
#include "engine/canvas/grid_group.h"

#include <algorithm>
#include <ranges>

#include "engine/layout/describe.h"

namespace asteron {
namespace {

/// Keeps a rounding error from pushing the last column into the next row.
constexpr float kSlack = 0.01f;

// Rounds up: 7 members in 3 columns give (7 + 2) / 3 = 3 rows. The divisor must not be zero.
int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

using namespace Arrangement;

DESCRIBE(GridGroup) {
    type.SetName("Grid");
    PROPERTIES(cellSize, columns, rows);
}

void GridGroup::SetCellSize(Vector2 size) {
    cellSize = size;
    node->MarkLayoutDirty();
}

void GridGroup::SetColumns(int count) {
    columns = count;
    node->MarkLayoutDirty();
}

float GridGroup::ContentWidth() const {
    // With no width to fit into, a grid that sets neither columns nor rows counts as one long row.
    const Shape shape = ShapeOf(Members(), std::nullopt);
    return Span(shape.columns, shape.cell.x, kHorizontal) + PaddingSize().x;
}

float GridGroup::ContentHeight(float width) const {
    const Shape shape = ShapeOf(Members(), width - PaddingSize().x);
    return Span(shape.rows, shape.cell.y, kVertical) + PaddingSize().y;
}

void GridGroup::Arrange() {
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    const Rect inner = InnerRect();
    const Shape shape = ShapeOf(members, inner.Size().x);
    const float spareHeight = inner.Size().y - Span(shape.rows, shape.cell.y, kVertical);
    // Y grows upwards and rows are counted down from here. Without an alignment, all spare height
    // stays below.
    const float top = inner.max.y - spareHeight * (1 - Alignment(kVertical).value_or(1));
    const float alignment = Alignment(kHorizontal).value_or(FillsByColumn() ? 0 : 0.5f);

    for (int index = 0; index < count; ++index) {
        const int column = FillsByColumn() ? index / shape.rows : index % shape.columns;
        const int row = FillsByColumn() ? index % shape.rows : index / shape.columns;
        // A written alignment moves a short last row too; by default it stays under the first columns.
        const bool alignsEachRow = Alignment(kHorizontal) && !FillsByColumn();
        const int inRow = alignsEachRow ? std::min(shape.columns, count - row * shape.columns) : shape.columns;
        const float left = inner.min.x + (inner.Size().x - Span(inRow, shape.cell.x, kHorizontal)) * alignment;
        const Vector2 corner{left + static_cast<float>(column) * (shape.cell.x + gap.x),
                             top - static_cast<float>(row) * (shape.cell.y + gap.y) - shape.cell.y};
        Place(*members[index], {corner, corner + shape.cell});
    }
}

GridGroup::Shape GridGroup::ShapeOf(const std::vector<Node*>& members, std::optional<float> innerWidth) const {
    const int count = static_cast<int>(members.size());
    if (count == 0) {
        return {};
    }
    const auto largest = [&](auto measure) { return std::ranges::max(members | std::views::transform(measure)); };
    Shape shape{cellSize, columns};
    // A given column count shares out the width: 320 with a gap of 10 and 3 columns makes cells of
    // 330 / 3 - 10 = 100.
    if (shape.cell.x <= 0 && columns > 0 && innerWidth && !HasOwnSize(*members.front(), kHorizontal)) {
        shape.cell.x = (*innerWidth + gap.x) / static_cast<float>(columns) - gap.x;
    } else if (shape.cell.x <= 0) {
        shape.cell.x = largest([](const Node* member) { return PreferredWidth(*member); });
    }
    // Must follow the width, since the preferred height is asked for at that cell width.
    if (shape.cell.y <= 0) {
        shape.cell.y = largest([&](const Node* member) { return PreferredHeight(*member, shape.cell.x); });
    }

    if (FillsByColumn()) {
        shape.columns = DivideUp(count, rows);
    } else if (columns <= 0 && innerWidth && shape.cell.x + gap.x > 0) {
        // The last column has no gap after it, so one gap is added first: (320 + 10) / 110 fits 3
        // cells of 100. The minimum of 1 keeps the division for the rows valid.
        shape.columns = std::max(static_cast<int>((*innerWidth + gap.x + kSlack) / (shape.cell.x + gap.x)), 1);
    } else if (columns <= 0) {
        shape.columns = count;
    }
    shape.rows = FillsByColumn() ? rows : DivideUp(count, shape.columns);
    return shape;
}

float GridGroup::Span(int count, float cellLength, Axis axis) const {
    // Three cells of 100 with a gap of 10 span 3 * 110 - 10 = 320.
    return count > 0 ? static_cast<float>(count) * (cellLength + gap.*axis) - gap.*axis : 0;
}

}  // namespace asteron
