#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/arrangement.h"
#include "engine/component.h"
#include "engine/layout/layout_value.h"

namespace asteron {

/// Places its node's active children; docs/layouts.md gives the rules. Disabled, it leaves them where they are.
class LayoutGroup : public Component {
    COMPONENT(LayoutGroup, Component);

public:
    /// The room between neighbours, horizontally and vertically; it may be negative.
    void SetGap(Vector2 newGap);
    void SetGap(float both) { SetGap(Vector2{both, both}); }
    void SetPadding(Insets newPadding);

    /// Where the layout put the children on an axis, from 0 (left, bottom) to 1; none when it did not say.
    std::optional<float> Alignment(Axis axis) const { return axis == kHorizontal ? alignX : alignY; }

    /// The size of the children with gaps and padding.
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

    /// For the pass; other code calls `Arrangement::Rebuild`.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override { node->MarkLayoutDirty(); }

    std::vector<Node*> Members() const;
    Vector2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    Rect InnerRect() const;

    Vector2 gap;

private:
    static std::function<void(Component&)> ParseAlign(std::string_view text);

    Insets padding;
    std::optional<float> alignX;
    std::optional<float> alignY;
};

/// What rows and columns share.
class LineGroup : public LayoutGroup {
    COMPONENT(LineGroup, LayoutGroup);

public:
    explicit LineGroup(Axis along) : along(along) {}

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

private:
    struct Slot {
        Node* node;
        float grow;
        Vector2 size;
    };

    /// The members with their preferred widths, or with the widths and preferred heights they have in `innerWidth`.
    std::vector<Slot> MeasureWidths() const;
    std::vector<Slot> MeasureIn(float innerWidth) const;

    float Extent(const std::vector<Slot>& slots, Axis axis) const;
    void FitInto(std::vector<Slot>& slots, Axis axis, float room) const;
    void ShareAlong(std::vector<Slot>& slots, float room) const;
    bool StretchesAcross(const Slot& slot) const;
    float AlignmentAcross(const Node& member) const;
    float Gaps(size_t count) const { return count > 1 ? gap.*along * static_cast<float>(count - 1) : 0; }

    Axis along;
    std::optional<bool> stretch;
    bool spread = false;
};

/// Children from left to right; `Row` in layouts.
class RowGroup : public LineGroup {
    COMPONENT(RowGroup, LineGroup);

public:
    RowGroup() : LineGroup(kHorizontal) {}
};

/// Children from top to bottom; `Column` in layouts.
class ColumnGroup : public LineGroup {
    COMPONENT(ColumnGroup, LineGroup);

public:
    ColumnGroup() : LineGroup(kVertical) {}
};

}  // namespace asteron
