/*
 * Keeps a node's own layout wishes as a component and marks the layout dirty whenever one of them
 * changes.
 */
#include "engine/canvas/layout_item.h"

#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(LayoutItem) {
    type.AddProperty("grow", &LayoutItem::SetGrow);
    type.AddProperty("ignoreLayout", &LayoutItem::SetIgnoreLayout);
    type.AddProperty("fit", &LayoutItem::SetFit);
    type.AddProperty("keepShape", &LayoutItem::SetKeepShape);
    type.ImpliedBy({"grow", "ignoreLayout", "fit", "keepShape"});
}

// Repeated calls return the same item, so settings made earlier are kept.
Ref<LayoutItem> LayoutItem::Of(Node& node) {
    const Ref<LayoutItem> item = node.GetComponent<LayoutItem>();
    return item ? item : node.AddComponent<LayoutItem>();
}

void LayoutItem::SetGrow(float share) {
    grow = share;
    node->MarkLayoutDirty();
}

void LayoutItem::SetIgnoreLayout(bool ignores) {
    ignoresLayout = ignores;
    node->MarkLayoutDirty();
}

void LayoutItem::SetFit(Fit axes) {
    fit = axes;
    // Clears both axes whatever the new fit covers, so no size arranged under the old one lingers.
    node->SetArrangedSize({Node::kNotArranged, Node::kNotArranged});
    node->MarkLayoutDirty();
}

void LayoutItem::SetKeepShape(KeepShape how) {
    keepShape = how;
    node->SetArrangedSize({Node::kNotArranged, Node::kNotArranged});
    // Resets the scale too, so the new setting starts from the node's plain size.
    node->SetScale(1);
    node->MarkLayoutDirty();
}

}  // namespace asteron
