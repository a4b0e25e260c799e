#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/layout/layout_value.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// A list or grid of any length that builds only the cells in view, from `cellPrefab`, and reuses them as it scrolls.
///
///     mailList->Show<MailView>(mails.size(), [this](MailView& cell, int index) { cell.Apply(mails[index]); });
class RecyclingList : public ScrollView {
    COMPONENT(RecyclingList, ScrollView);

public:
    /// Shows `count` items from the start. `fill` must set everything that a cell shows, as it gets used cells. `Cell`
    /// is a component of the cell's top node, or `Node`.
    template <class Cell, class Fill>
    void Show(size_t count, Fill fill) {
        fillCell = [fill = std::move(fill)](Node& cell, int index) { fill(*PartOf<Cell>(cell), index); };
        MoveContent(0);
        velocity = 0;
        Reload(count);
    }

    /// Takes a new count and fills the cells in view again, keeping the scroll position.
    void Reload(size_t count);
    void Refresh() { Reload(itemCount); }

    int Count() const { return itemCount; }

    /// Puts an item at the start of the view, as far as the end allows.
    void JumpTo(int index);

    /// The cell that shows an item; none while that is out of view.
    Ref<Node> CellOf(int index) const;

    /// The cells in view, in order.
    template <class Cell>
    std::vector<Ref<Cell>> Cells() const {
        std::vector<Ref<Cell>> found;
        for (const auto& [index, cell] : shownCells) {
            found.push_back(PartOf<Cell>(*cell));
        }
        return found;
    }

protected:
    void LateUpdate() override;

private:
    template <class Cell>
    static Ref<Cell> PartOf(Node& cell) {
        if constexpr (std::is_same_v<Cell, Node>) {
            return cell;
        } else {
            return cell.GetComponent<Cell>();
        }
    }

    Ref<Node> ChooseContent() override { return Node::Create("Content", node); }
    Range Limits() override;

    void MeasureIfStale();
    void MeasureLanes(const Node& sample);
    float LengthOf(const Node& cell) const;
    void ShowCellsInView();
    void Fill(Node& cell, int index);
    Rect RectOf(int index);
    Ref<Node> TakeCell();
    void PutAway(const Ref<Node>& cell);

    Prefab cellPrefab;
    Vector2 gap;
    Insets padding;

    /// Cells side by side: the columns of a vertical list, the rows of a horizontal one. Zero is as many as fit.
    int lanes = 1;

    /// Whether each item is as long as its filled cell, like a chat message. All of them are then measured.
    bool measuresCells = false;

    std::function<void(Node&, int)> fillCell;
    int itemCount = 0;
    std::map<int, Ref<Node>> shownCells;
    std::vector<Ref<Node>> spareCells;

    /// Where each line of cells starts, and where one more would.
    std::vector<float> lineStarts;
    int laneCount = 1;
    float cellBreadth = 0;
    float firstLaneStart = 0;
    float measuredBreadth = 0;
    bool isMeasured = false;
    bool needsRefill = false;
    bool isFilling = false;
};

}  // namespace asteron
