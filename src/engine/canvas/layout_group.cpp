/*
 * Measures and places a node's children in a row or a column, and holds the gap, padding and
 * alignment that other groups share. LineGroup does the work for both directions: `along` names
 * the axis on which members follow one another, and the other axis is "across". Measuring fills a
 * list of slots with preferred sizes, FitInto adjusts them to the room on one axis, and Arrange
 * turns them into rectangles. Widths must be settled before heights, and both before placing.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <stdexcept>

#include "base/strings.h"
#include "engine/layout/describe.h"

namespace asteron {

using namespace Arrangement;

DESCRIBE(LayoutGroup) {
    PROPERTIES(gap, padding);
    // One value can set two fields, so it goes through a parser of its own.
    type.AddParsedProperty("align", &LayoutGroup::ParseAlign);
}

std::function<void(Component&)> LayoutGroup::ParseAlign(std::string_view text) {
    std::optional<float> x;
    std::optional<float> y;
    for (const std::string& word : SplitWords(Replace(text, "-", " "))) {
        if (word == "left" || word == "right") {
            x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            y = word == "bottom" ? 0 : 1;
        } else if (word == "middle") {
            y = 0.5f;
        } else if (word == "center") {
            x = x.value_or(0.5f);
            y = y.value_or(0.5f);
        } else {
            throw std::invalid_argument("expected left, right, top, bottom, middle, center or a pair like top-left");
        }
    }
    // Wrong words have already thrown by now. The cast is unchecked, so the component must be a
    // LayoutGroup.
    return [x, y](Component& component) {
        static_cast<LayoutGroup&>(component).alignX = x;
        static_cast<LayoutGroup&>(component).alignY = y;
    };
}

void LayoutGroup::SetGap(Vector2 newGap) {
    gap = newGap;
    node->MarkLayoutDirty();
}

void LayoutGroup::SetPadding(Insets newPadding) {
    padding = newPadding;
    node->MarkLayoutDirty();
}

// The pointers own nothing and are meant for use at once, while the children stay as they are.
std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (const auto& child : node->ChildNodes()) {
        if (child->IsActiveSelf() && JoinsGroup(*child)) {
            members.push_back(child.get());
        }
    }
    return members;
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = node->LocalRect();
    return {rect.min + Vector2{padding.left, padding.bottom}, rect.max - Vector2{padding.right, padding.top}};
}

DESCRIBE(LineGroup) {
    PROPERTIES(stretch, spread);
}

DESCRIBE(RowGroup) {
    type.SetName("Row");
}

DESCRIBE(ColumnGroup) {
    type.SetName("Column");
}

float LineGroup::ContentWidth() const {
    return Extent(MeasureWidths(), kHorizontal) + PaddingSize().x;
}

float LineGroup::ContentHeight(float width) const {
    return Extent(MeasureIn(width - PaddingSize().x), kVertical) + PaddingSize().y;
}

void LineGroup::Arrange() {
    const Rect inner = InnerRect();
    const Axis across = Across(along);
    std::vector<Slot> slots = MeasureIn(inner.Size().x);
    // Fits the heights: across for a row, along for a column.
    FitInto(slots, kVertical, inner.Size().y);

    float spare = inner.Size().*along - Gaps(slots.size());
    for (const Slot& slot : slots) {
        spare -= slot.size.*along;
    }
    // Spreading needs spare room and at least two members; otherwise the alignment decides.
    const bool spreads = spread && spare > 0 && slots.size() > 1;
    // Three members of 100 in a room of 400 with a gap of 10 leave 80 spare, so spreading steps by
    // 10 + 40 and the last one ends exactly at 400.
    const float step = gap.*along + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);
    const bool isRow = along == kHorizontal;
    // A row's distance runs from the left but a column's from the top, while alignment counts from
    // the bottom, hence the reversal.
    const float lead = isRow ? Alignment(along).value_or(0) : 1 - Alignment(along).value_or(1);

    float distance = spreads ? 0 : spare * lead;
    for (const Slot& slot : slots) {
        Vector2 corner;
        corner.*along = isRow ? inner.min.x + distance : inner.max.y - distance - slot.size.y;
        corner.*across = inner.min.*across + (inner.Size() - slot.size).*across * AlignmentAcross(*slot.node);
        Place(*slot.node, {corner, corner + slot.size});
        distance += slot.size.*along + step;
    }
}

std::vector<LineGroup::Slot> LineGroup::MeasureWidths() const {
    std::vector<Slot> slots;
    for (Node* member : Members()) {
        slots.push_back({member, GrowOf(*member), {PreferredWidth(*member), 0}});
    }
    return slots;
}

// Widths come first, because a text is taller when it is narrower.
std::vector<LineGroup::Slot> LineGroup::MeasureIn(float innerWidth) const {
    std::vector<Slot> slots = MeasureWidths();
    FitInto(slots, kHorizontal, innerWidth);
    for (Slot& slot : slots) {
        slot.size.y = PreferredHeight(*slot.node, slot.size.x);
    }
    return slots;
}

// Across, the largest member decides. Along, growing members need a total at which each still gets
// its preferred size. With grow 1 at 100 wide and grow 2 at 120, the largest size per share is
// 100, so 3 shares ask for 300.
float LineGroup::Extent(const std::vector<Slot>& slots, Axis axis) const {
    float fixed = 0;
    float shares = 0;
    float largestShare = 0;
    for (const Slot& slot : slots) {
        if (axis != along) {
            fixed = std::max(fixed, slot.size.*axis);
        } else if (slot.grow > 0) {
            shares += slot.grow;
            largestShare = std::max(largestShare, slot.size.*axis / slot.grow);
        } else {
            fixed += slot.size.*axis;
        }
    }
    return fixed + shares * largestShare + (axis == along ? Gaps(slots.size()) : 0);
}

void LineGroup::FitInto(std::vector<Slot>& slots, Axis axis, float room) const {
    if (axis == along) {
        ShareAlong(slots, room - Gaps(slots.size()));
        return;
    }
    for (Slot& slot : slots) {
        if (StretchesAcross(slot)) {
            slot.size.*axis = room;
        } else if (!HasOwnSize(*slot.node, axis)) {
            slot.size.*axis = std::min(slot.size.*axis, room);
        }
    }
}

// Spare room goes to the growing members. When room is short, those that took their size from a text give way.
void LineGroup::ShareAlong(std::vector<Slot>& slots, float room) const {
    // In a column, a member with children keeps its height.
    const auto givesWay = [&](const Slot& slot) {
        return !HasOwnSize(*slot.node, along) && (along == kHorizontal || slot.node->ChildCount() == 0);
    };
    float spare = room;
    float shares = 0;
    float yielding = 0;
    for (const Slot& slot : slots) {
        shares += slot.grow;
        // Growing members are left out: their preferred size is replaced below, not added to.
        if (slot.grow == 0) {
            spare -= slot.size.*along;
            yielding += givesWay(slot) ? slot.size.*along : 0;
        }
    }
    for (Slot& slot : slots) {
        if (slot.grow > 0) {
            slot.size.*along = std::max(spare, 0.0f) * slot.grow / shares;
        } else if (spare < 0 && yielding > 0 && givesWay(slot)) {
            // In a room of 300, a fixed 200 and a text of 150 are 50 too long, so the text shrinks
            // to 150 * (1 - 50 / 150) = 100. The lower bound stops at zero when even that is not
            // enough.
            slot.size.*along *= std::max(1 + spare / yielding, 0.0f);
        }
    }
}

bool LineGroup::StretchesAcross(const Slot& slot) const {
    const Axis across = Across(along);
    // The order of the tests is the order of precedence: these win over the member's own size,
    // which in turn wins over the group's defaults.
    if (IsStretched(*slot.node, across) || slot.size.*across == 0 || stretch.value_or(false)) {
        return true;
    }
    if (HasOwnSize(*slot.node, across) || stretch.has_value() || slot.node->AnchorMin().*across != 0.5f) {
        return false;
    }
    const Ref<LineGroup> inner = slot.node->GetComponent<LineGroup>();
    const auto grows = [](const Node* member) { return GrowOf(*member) > 0; };
    // A nested line that runs across this one can use the extra room if it spreads or has a
    // growing member. It therefore gets the full room even when this group sets an alignment.
    const bool wantsRoom =
        inner && inner->along == across && (inner->spread || std::ranges::any_of(inner->Members(), grows));
    return wantsRoom || !Alignment(across);
}

float LineGroup::AlignmentAcross(const Node& member) const {
    const float anchor = member.AnchorMin().*Across(along);
    // An anchor of exactly 0.5 counts as no wish, and the group's alignment applies, or else the
    // centre.
    return anchor != 0.5f ? anchor : Alignment(Across(along)).value_or(0.5f);
}

}  // namespace asteron
