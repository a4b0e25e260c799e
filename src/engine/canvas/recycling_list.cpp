/*
 * Shows a long list through a few reused cells. A reload or a new breadth makes the measuring
 * stale; measuring works out the lanes and the start of each line, and from these the content's
 * length and every cell's rectangle follow. Each late update scrolls first, then measures if
 * needed, then swaps cells in and out for the new offset. Filling runs the caller's code, so
 * `isFilling` keeps that code from starting a second measuring or showing pass inside the first.
 */
#include "engine/canvas/recycling_list.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/layout_item.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

/// Keeps a cell without a length from putting every item in view.
constexpr float kShortestCell = 8;

}  // namespace

DESCRIBE(RecyclingList) {
    FIELDS(cellPrefab);
    PROPERTIES(gap, padding, lanes, measuresCells);
}

void RecyclingList::Reload(size_t count) {
    itemCount = static_cast<int>(count);
    isMeasured = false;
    needsRefill = true;
    // While inactive or inside a fill, only the marks above are set, and a later update does the
    // work.
    if (node->IsActive() && !isFilling) {
        const Range limits = Limits();
        // A drag or glide in progress keeps its offset, since it brings the content back within
        // the limits itself.
        if (!IsMoving()) {
            MoveContent(std::clamp(Offset(), limits.min, limits.max));
        }
        ShowCellsInView();
    }
}

void RecyclingList::JumpTo(int index) {
    MeasureIfStale();
    // Subtracting the first start leaves the leading padding visible above the item, and gives
    // item 0 the offset 0.
    SetOffset(lineStarts[std::clamp(index, 0, std::max(itemCount - 1, 0)) / laneCount] - lineStarts.front());
    ShowCellsInView();
}

Ref<Node> RecyclingList::CellOf(int index) const {
    const auto found = shownCells.find(index);
    return found != shownCells.end() ? found->second : nullptr;
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    MeasureIfStale();
    ShowCellsInView();
}

ScrollView::Range RecyclingList::Limits() {
    // The base reads the content's size, which the measuring sets.
    MeasureIfStale();
    return ScrollView::Limits();
}

void RecyclingList::MeasureIfStale() {
    Arrangement::Rebuild(Content());
    const Axis along = ScrollAxis();
    const float breadth = node->Size().*Across(along);
    if (isFilling || (isMeasured && breadth == measuredBreadth)) {
        return;
    }
    // Set before any cell is filled, so that a `Reload` from within a fill can clear it and cause
    // another measuring.
    isMeasured = true;
    measuredBreadth = breadth;

    const Ref<Node> sample = TakeCell();
    MeasureLanes(*sample);
    float length = LengthOf(*sample);
    // Holds one entry more than there are lines. With a top padding of 10, a gap of 5 and three
    // lines of 40, it becomes 10, 55, 100, 145.
    lineStarts = {along == kVertical ? padding.top : padding.left};
    for (int first = 0; first < itemCount; first += laneCount) {
        if (measuresCells) {
            Fill(*sample, first);
            length = LengthOf(*sample);
        }
        lineStarts.push_back(lineStarts.back() + std::max(length + gap.*along, kShortestCell));
    }
    PutAway(sample);

    Vector2 size;
    // The last entry includes a gap that no line follows, so it is taken off again: 145 - 5 plus a
    // bottom padding of 10 gives 150.
    size.*along = lineStarts.back() - gap.*along + (along == kVertical ? padding.bottom : padding.right);
    Content()->SetSizeDelta(size);
    for (const auto& [index, cell] : shownCells) {
        // Cells past a reduced count have no line any more; `ShowCellsInView` puts them away.
        if (index < itemCount) {
            Arrangement::Place(*cell, RectOf(index));
        }
    }
}

// A cell with a breadth of its own keeps it, and the lanes are centred; other cells share the list's.
void RecyclingList::MeasureLanes(const Node& sample) {
    const bool isVertical = ScrollAxis() == kVertical;
    const Axis across = Across(ScrollAxis());
    const float lead = isVertical ? padding.left : padding.top;
    // One extra gap is added so that each lane can count as a cell plus a gap. A breadth of 320
    // with paddings of 10, a gap of 10 and cells of 90 gives a room of 310, a pitch of 100 and 3
    // lanes, the first starting at 10 + (310 - 300) / 2 = 15.
    const float room = measuredBreadth - lead - (isVertical ? padding.right : padding.bottom) + gap.*across;
    const bool hasOwnBreadth = Arrangement::HasOwnSize(sample, across);
    const float ownPitch = sample.SizeDelta().*across + gap.*across;

    laneCount = std::max(lanes <= 0 && hasOwnBreadth ? static_cast<int>(room / ownPitch) : lanes, 1);
    const float pitch = hasOwnBreadth ? ownPitch : room / static_cast<float>(laneCount);
    cellBreadth = pitch - gap.*across;
    firstLaneStart = lead + (room - pitch * static_cast<float>(laneCount)) / 2;
}

// The height depends on `cellBreadth`, so `MeasureLanes` has to run first.
float RecyclingList::LengthOf(const Node& cell) const {
    return ScrollAxis() == kVertical ? Arrangement::PreferredHeight(cell, cellBreadth)
                                     : Arrangement::PreferredWidth(cell);
}

// A cell keeps its item for as long as that is in view, so that a held button survives a refresh.
void RecyclingList::ShowCellsInView() {
    if (isFilling || !node->IsActive()) {
        return;
    }
    // Turns a line into its first item. The clamp covers a last line that is only partly filled.
    const auto firstAtLine = [&](auto line) {
        return std::clamp(static_cast<int>(line - lineStarts.begin()) * laneCount, 0, itemCount);
    };
    const int first = firstAtLine(std::max(std::ranges::upper_bound(lineStarts, Offset()), lineStarts.begin() + 1) - 1);
    const int end = firstAtLine(std::ranges::lower_bound(lineStarts, Offset() + ViewLength()));
    // Cells that left the view go back before new ones are taken, so the loop below can reuse
    // them.
    std::erase_if(shownCells, [&](const auto& shown) {
        const bool isOut = shown.first < first || shown.first >= end;
        if (isOut) {
            PutAway(shown.second);
        }
        return isOut;
    });

    // Cleared before the loop, so that a `Reload` from within a fill leaves it set for the next
    // pass.
    const bool refills = std::exchange(needsRefill, false);
    // Such a `Reload` also clears `isMeasured`, which ends the loop, as `end` belongs to the old
    // count.
    for (int index = first; index < end && isMeasured; ++index) {
        const bool isNew = !shownCells.contains(index);
        if (isNew) {
            const Ref<Node> cell = shownCells[index] = TakeCell();
            // Keeps the siblings in item order, ahead of the spare cells that `PutAway` moves to
            // the end.
            cell->SetSiblingIndex(index - first);
            Arrangement::Place(*cell, RectOf(index));
        }
        if (isNew || refills) {
            Fill(*shownCells[index], index);
        }
    }
}

void RecyclingList::Fill(Node& cell, int index) {
    cell.SetActive(true);
    isFilling = true;
    Guarded([&] { fillCell(cell, index); });
    isFilling = false;
}

// Needs a current measuring and an index below the count, as it reads the start of the following
// line too.
Rect RecyclingList::RectOf(int index) {
    const Axis along = ScrollAxis();
    const Axis across = Across(along);
    const int line = index / laneCount;
    Vector2 fromTopLeft;
    fromTopLeft.*along = lineStarts[line];
    fromTopLeft.*across = firstLaneStart + static_cast<float>(index % laneCount) * (cellBreadth + gap.*across);
    Vector2 size;
    size.*along = lineStarts[line + 1] - lineStarts[line] - gap.*along;
    size.*across = cellBreadth;

    const Rect content = Content()->LocalRect();
    // Lines are measured downwards from the top while y grows upwards, hence the subtraction from
    // the upper edge.
    const Vector2 corner{content.min.x + fromTopLeft.x, content.max.y - fromTopLeft.y - size.y};
    return {corner, corner + size};
}

// Hands out an inactive cell, new or used; `Fill` activates it.
Ref<Node> RecyclingList::TakeCell() {
    if (spareCells.empty()) {
        const Ref<Node> cell = cellPrefab.InstantiateInactive(Content());
        LayoutItem::Of(*cell)->isPlacedByCode = true;
        return cell;
    }
    const Ref<Node> cell = spareCells.back();
    spareCells.pop_back();
    return cell;
}

void RecyclingList::PutAway(const Ref<Node>& cell) {
    cell->SetActive(false);
    cell->SetAsLastSibling();
    spareCells.push_back(cell);
}

}  // namespace asteron
