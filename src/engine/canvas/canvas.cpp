/*
 * Fits the top canvases to the screen and works out the order of nested ones. The fit runs on
 * enabling, on a resize and when the matched side is set. `CanvasLayers` keeps a running order, so
 * its calls must follow the tree.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/layout/describe.h"
#include "engine/screen.h"

namespace asteron {

DESCRIBE(Canvas) {
    PROPERTIES(order);
}

void Canvas::SetMatchesHeight(bool matches) {
    matchesHeight = matches;
    FitToScreen();
}

bool Canvas::IsNested() const {
    const Ref<Node> parent = node->Parent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    ListenWhileEnabled(Screen::resized, &Canvas::FitToScreen);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (IsNested()) {
        return;
    }
    const Vector2 view = Screen::WorldRect().Size();
    const float unit = matchesHeight ? view.y / kReferenceSize.y : view.x / kReferenceSize.x;
    node->SetScale(unit);
    // For a view of 16 by 10 matched by height, the unit is 10 / 1080 and the size 1728 by 1080.
    node->SetSize(view / unit);
}

int CanvasLayers::Enter(const Canvas& canvas, int tree) {
    if (tree == 0) {
        order = canvas.order;
        return ++trees;
    }
    // Inside a tree at 5, a canvas of 2 changes nothing, and one of 7 lifts the rest to 7.
    order = std::max(order, canvas.order);
    return tree;
}

DESCRIBE(CanvasGroup) {
    PROPERTIES(alpha, blocksTaps);
    type.ImpliedBy({"alpha", "blocksTaps"});
}

DESCRIBE(Mask) {}

}  // namespace asteron
